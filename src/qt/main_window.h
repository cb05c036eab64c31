// The game's one window: a widget for every control a player acts on or reads, kept in
// step with its record.
#pragma once

#include <QWidget>
#include <map>
#include <optional>
#include <string>

#include "game/front_end.h"
#include "game/keys.h"

namespace quorbel::qt {

class Notice;

class MainWindow : public QWidget, public FrontEnd {
    Q_OBJECT
  public:
    // Shows the game. Where the game was given no services, the rating comes in a message
    // box and Exit quits the application.
    explicit MainWindow(Quorbel& game);

    QWidget* widgetFor(ControlId id) const;

    void mirror() override;

  protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void focus(ControlId id) override;
    void say(const std::string& words) override;
    void afterPaint(std::function<void()> show) override;
    void showMessage(const std::string& text) override;
    void exitProgram() override;

  private:
    struct Binding {
        QWidget* widget = nullptr;
        std::optional<Control> shown;  // what the widget shows now; none before the first mirror
    };

    void addKeys();
    void pressed(const KeyBinding& key);
    void build();
    ControlId idOf(const QWidget* widget) const;

    std::map<ControlId, Binding> bindings_;
    QAction* quit_ = nullptr;   // also a key of the key list
    Notice* notice_ = nullptr;  // speaks each event's result
};

}  // namespace quorbel::qt

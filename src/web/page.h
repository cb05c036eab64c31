// The game's one window as a page: an element of the page's own for every control a player
// presses or reads, kept in step with its record, and the page's events turned into the
// game's.
#pragma once

#include <emscripten/val.h>
#include <map>
#include <optional>
#include <string>

#include "game/front_end.h"

namespace quorbel::web {

class Page : public FrontEnd {
  public:
    // Starts the game in the page's element `window`.
    Page(Quorbel& game, emscripten::val window);

    // Every event the page listens for comes here: presses, clicks and keys.
    void handle(const emscripten::val& event);
    // The frame after an event's end has been drawn, where the rating waits.
    void painted();

    void mirror() override;

  protected:
    void focus(ControlId id) override;
    void say(const std::string& words) override;
    void afterPaint(std::function<void()> show) override;
    void showMessage(const std::string& text) override;
    void exitProgram() override;

  private:
    struct Binding {
        emscripten::val element;
        std::optional<Control> shown;   // what the element shows now; none before the first mirror
        std::string name, description;  // what a reader hears of it now
        int tabIndex = 0;
    };

    void build();
    void present(Binding& binding, const Control& control);
    void pointerDown(const emscripten::val& event);
    void clicked(const emscripten::val& event);
    void keyDown(const emscripten::val& event);
    void showKeys();
    ControlId idOf(const emscripten::val& element) const;

    emscripten::val window_;
    emscripten::val notice_ = emscripten::val::null();  // speaks each event's result
    emscripten::val message_ = emscripten::val::null();
    emscripten::val keys_ = emscripten::val::null();
    std::map<ControlId, Binding> bindings_;
    std::map<std::string, ControlId, std::less<>> ids_;  // by element id
    std::function<void()> afterPaint_;
};

}  // namespace quorbel::web

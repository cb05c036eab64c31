// The game's keys as actions of the window, one for each key of the game's table, and the
// table as the list F1 shows.
#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "game/keys.h"
#include "qt/look.h"
#include "qt/main_window.h"

namespace quorbel::qt {

namespace {

// A table that a screen reader reads from its current row on: Qt tells a reader of a new
// row only while the table has the focus, and of the table itself after the row. So the
// row is told again once the focus has settled.
class KeyTable : public QTreeWidget {
  public:
    using QTreeWidget::QTreeWidget;

  protected:
    void focusInEvent(QFocusEvent* event) override {
        QTreeWidget::focusInEvent(event);
        QTimer::singleShot(0, this, [this] {
            const QModelIndex row =
                currentIndex().isValid() ? currentIndex() : model()->index(0, 0);
            setCurrentIndex({});
            setCurrentIndex(row);
        });
    }
};

// A table of every key and what it does, one row a key, read row by row by a screen reader;
// Escape or Close shuts it.
QDialog* keyList(QWidget* parent) {
    auto* list = new QDialog(parent);
    list->setWindowTitle(toQString(kKeyListTitle));
    withoutMaximise(*list);
    auto* table = new KeyTable(list);
    table->setColumnCount(2);
    table->setHeaderLabels({toQString(kKeyColumn), toQString(kDoesColumn)});
    table->setRootIsDecorated(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setAccessibleName(toQString(kKeyListName));
    for (const GameKey& key : gameKeys())
        new QTreeWidgetItem(table, {toQString(key.keys), toQString(key.does)});
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, list);
    QObject::connect(close, &QDialogButtonBox::rejected, list, &QDialog::reject);
    auto* layout = new QVBoxLayout(list);
    layout->addWidget(table);
    layout->addWidget(close);
    // Every row and both columns on view at once, with no scroll bar.
    table->resizeColumnToContents(0);
    table->resizeColumnToContents(1);
    const int frame = 2 * table->frameWidth();
    table->setMinimumSize(table->columnWidth(0) + table->columnWidth(1) + frame,
                          table->header()->sizeHint().height() +
                              table->topLevelItemCount() * table->sizeHintForRow(0) + frame);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setFocus();
    return list;
}

}  // namespace

// An action for each key of the game, which acts once a press, or for an arrow on while
// held, with any modifier.
void MainWindow::addKeys() {
    for (const GameKey& row : gameKeys())
        for (const KeyBinding& key : row.bindings) {
            const QKeySequence named = QKeySequence::fromString(toQString(key.name));
            QList<QKeySequence> keys{named};
            for (int held = 1; key.walks() && held < 16; ++held)  // Shift, Ctrl, Alt, Meta
                keys << QKeyCombination(Qt::KeyboardModifiers(held << 25), named[0].key());
            auto* action = new QAction(this);
            action->setShortcuts(keys);
            action->setAutoRepeat(key.walks());
            connect(action, &QAction::triggered, this, [this, row = &key] { pressed(*row); });
            addAction(action);
            if (key.command == KeyCommand::Quit) quit_ = action;
        }
}

void MainWindow::pressed(const KeyBinding& key) {
    const ControlId from = idOf(focusWidget());
    KeyEffect effect = KeyEffect::None;
    dispatch([&](Quorbel& game) { effect = pressKey(game, key, from); });
    if (effect == KeyEffect::Quit) close();
    if (effect != KeyEffect::ShowKeys) return;
    QDialog* list = keyList(this);
    list->setAttribute(Qt::WA_DeleteOnClose);
    list->addAction(quit_);  // Ctrl+Q quits from the list too
    list->open();
}

}  // namespace quorbel::qt

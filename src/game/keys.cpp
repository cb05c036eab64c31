/*
 * Builds the game's key list once and uses it to answer two questions: which binding a named press
 * is, and what a binding does to the game and the focus. A front end looks up a press with
 * findKey, then hands the binding and the focused control to pressKey.
 */
#include "game/keys.h"

#include <algorithm>

#include "dice/dice.h"
#include "game/categories.h"
#include "game/focus.h"
#include "game/front_end.h"

namespace quorbel {

namespace {

std::vector<GameKey> makeKeys() {
    using enum KeyCommand;
    std::vector<GameKey> keys;
    // One row for all the dice, with bindings named "1" up to kDieCount, each carrying its die
    // number as the argument.
    GameKey dice{"1 to 6", "Hold or let go die 1 to 6", {}};
    for (int die = 1; die <= kDieCount; ++die)
        dice.bindings.push_back({std::to_string(die), HoldDie, die});
    keys.push_back(std::move(dice));
    keys.push_back({"R or Ctrl+R", "Roll", {{"R", Roll}, {"Ctrl+R", Roll}}});

    // A letter goes to the next open category whose name it starts, with Shift the one
    // before: "T: Go to Twos or Threes".
    const auto letters = std::ssize(keys);
    for (const Category& category : kCategories) {
        const std::string key(1, category.key);
        // Only the letter rows, from index letters on, are searched. A later category with the
        // same letter adds its name to the first one's row and no bindings, since those bindings
        // already carry that letter.
        const auto same = std::find_if(keys.begin() + letters, keys.end(),
                                       [&](const GameKey& row) { return row.keys == key; });
        if (same != keys.end()) {
            same->does.append(", ").append(category.name);
            continue;
        }
        keys.push_back({key,
                        "Go to " + std::string(category.name),
                        {{key, NextCategory, category.key},
                         {"Shift+" + key, PreviousCategory, category.key}}});
    }
    // Turns the last separator into " or ", so "Go to Twos, Threes" reads "Go to Twos or Threes",
    // and three names give "A, B or C".
    for (auto row = keys.begin() + letters; row != keys.end(); ++row)
        if (const auto last = row->does.rfind(", "); last != std::string::npos)
            row->does.replace(last, 2, " or ");
    keys.push_back({"Shift with a letter", "Go back to the one before", {}});

    // Rows with no bindings are only listed; the toolkit's own keys do their work.
    keys.push_back(
        {"Space or Enter", "Press what has the focus: roll, hold a die, enter the dice", {}});
    keys.push_back({"Tab, Shift+Tab", "Move between the controls you can use now", {}});
    keys.push_back({"Arrow keys",
                    "Move over the dice and along the whole sheet",
                    {{"Left", Walk, static_cast<int>(Arrow::Left)},
                     {"Right", Walk, static_cast<int>(Arrow::Right)},
                     {"Up", Walk, static_cast<int>(Arrow::Up)},
                     {"Down", Walk, static_cast<int>(Arrow::Down)}}});
    keys.push_back({"W", "Say the last result again", {{"W", SayAgain}}});
    keys.push_back({"D", "Say the dice", {{"D", SayDice}}});
    keys.push_back({"O", "Say the totals and the way to the bonus", {{"O", SayTotals}}});
    keys.push_back({"F1", "Show this list; Escape closes it", {{"F1", ShowKeys}}});
    keys.push_back({"Ctrl+Q", "Quit", {{"Ctrl+Q", Quit}}});
    return keys;
}

// Where an arrow or a letter may move the focus: a row of the sheet, or a die while the game
// is on (blank at its end, the dice take no keys).
bool reachable(const Quorbel& game, ControlId id) {
    const Element kind = elementOf(id);
    return kind == Element::Die ? !game.isOver()
                                : kind == Element::Category || kind == Element::Total;
}

}  // namespace

const std::vector<GameKey>& gameKeys() {
    // Built on the first call and kept for the program's life, so the bindings that findKey
    // returns point into it.
    static const std::vector<GameKey> keys = makeKeys();
    return keys;
}

const KeyBinding* findKey(std::string_view name, bool keypad, bool repeat) {
    // With no '+', rfind gives npos and npos + 1 wraps to 0, so "Left" stays whole; "Shift+Left"
    // gives "Left".
    const std::string_view key = name.substr(name.rfind('+') + 1);  // past the modifiers
    for (const GameKey& row : gameKeys())
        for (const KeyBinding& binding : row.bindings) {
            // An arrow matches on its key alone, so any modifier, the keypad and a held key all
            // walk. Any other binding needs the exact name, a main-block key and a fresh press.
            // The first match in list order wins.
            if (binding.walks() ? binding.name == key : binding.name == name && !keypad && !repeat)
                return &binding;
        }
    return nullptr;
}

KeyEffect pressKey(Quorbel& game, const KeyBinding& key, ControlId focused) {
    // Only the letter and arrow commands change to; every other command leaves the focus where it
    // was.
    ControlId to = focused;
    switch (key.command) {
        using enum KeyCommand;
        case HoldDie:
            game.dieKey(key.argument);
            break;
        case Roll:
            game.click(game.form.press.id);
            break;
        case NextCategory:
        case PreviousCategory:
            to = categoryByKey(game.form, focused, static_cast<char>(key.argument),
                               key.command == PreviousCategory);
            break;
        case Walk:
            to = arrowNeighbour(focused, static_cast<Arrow>(key.argument));
            break;
        case SayAgain:
            game.sayAgain();
            break;
        case SayDice:
            game.sayDice();
            break;
        case SayTotals:
            game.sayTotals();
            break;
        case ShowKeys:
            // These return at once, so no focus request is made.
            return KeyEffect::ShowKeys;
        case Quit:
            return KeyEffect::Quit;
    }
    // A move to a heading, a button or, once the game is over, a die is dropped, and the focus
    // stays put.
    if (to != focused && reachable(game, to)) game.focusRequest = to;
    return KeyEffect::None;
}

}  // namespace quorbel

// The game's keys, said once for every front end: each row of the key list with the keys
// it stands for, named as no toolkit names them ("R", "Ctrl+R", "Shift+K", "Left", "F1"),
// and what each key does. Besides Ctrl+R and Ctrl+Q the keys are plain keys of the main
// block, so that the desktop's (with Ctrl, Alt or the logo key) and the screen reader's
// (with Insert or Caps Lock, and the keypad) stay theirs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/quorbel.h"

namespace quorbel {

enum class KeyCommand : std::uint8_t {
    HoldDie,           // holds or lets go the die numbered by the argument
    Roll,              // as Roll does
    NextCategory,      // to the next open category whose letter is the argument
    PreviousCategory,  // to the one before
    Walk,              // one step the way the argument, an Arrow, points
    SayAgain,
    SayDice,
    SayTotals,
    ShowKeys,  // the front end lists this table
    Quit,      // as closing the window does
};

struct KeyBinding {
    std::string name;  // modifiers first, in the order Ctrl, Alt, Shift, Meta: "Ctrl+R"
    KeyCommand command{};
    int argument = 0;
    // The arrows walk on while held, with any modifier and on the keypad too; every other
    // key acts once a press.
    bool walks() const { return command == KeyCommand::Walk; }
};

// One row of the key list: the keys as a player reads them, what they do, and the keys
// themselves; none where the toolkit's own keys do it (Tab, Space on a button).
struct GameKey {
    std::string keys, does;
    std::vector<KeyBinding> bindings;
};

// The key list's title, its name for a reader, and its two columns' headings.
inline constexpr std::string_view kKeyListTitle = "Quorbel keys";
inline constexpr std::string_view kKeyListName = "Keys";
inline constexpr std::string_view kKeyColumn = "Key";
inline constexpr std::string_view kDoesColumn = "What it does";

// Every row of the key list, in the order it shows them.
const std::vector<GameKey>& gameKeys();

// The game's key for a press, if it is one: `name` as a binding names it, from the keypad
// or not, repeated by a key held down or not.
const KeyBinding* findKey(std::string_view name, bool keypad, bool repeat);

// What a key leaves to the front end: its list of keys, or the end of the program.
enum class KeyEffect : std::uint8_t { None, ShowKeys, Quit };

// Does what a key says, on the game or on the focus, which is on `focused` now: where an
// arrow or a letter leads, if a key may go there, is left in game.focusRequest.
KeyEffect pressKey(Quorbel& game, const KeyBinding& key, ControlId focused);

}  // namespace quorbel

// Where keyboard focus goes: the Tab order, the arrow keys, and where the game sends it.
#include <gtest/gtest.h>

#include "game/focus.h"
#include "game/front_end.h"
#include "game/keys.h"
#include "harness.h"

namespace quorbel::test {
namespace {

using enum ControlName;

// Each step's target shows the dice two to a row (1 Down reaches 3, 4 Down reaches 6, 5 Up reaches
// 3), and an arrow with nowhere to go leaves the focus where it is, as Rect 2 Right and Rect 6
// Down do; Left from Rect 1 leaves the grid for numbers 1.
TEST(Focus, ArrowsStepThroughTheDiceGridAndAlongTheWholeSheet) {
    struct Step {
        ControlId from;
        Arrow arrow;
        ControlId to;
    };
    const Step steps[] = {
        {{Rect, 1}, Arrow::Right, {Rect, 2}},      {{Rect, 2}, Arrow::Right, {Rect, 2}},
        {{Rect, 2}, Arrow::Left, {Rect, 1}},       {{Rect, 1}, Arrow::Left, {numbers, 1}},
        {{Rect, 1}, Arrow::Down, {Rect, 3}},       {{Rect, 4}, Arrow::Down, {Rect, 6}},
        {{Rect, 6}, Arrow::Down, {Rect, 6}},       {{Rect, 5}, Arrow::Up, {Rect, 3}},
        {{Rect, 2}, Arrow::Up, {Rect, 2}},         {{numbers, 1}, Arrow::Up, {numbers, 1}},
        {{numbers, 1}, Arrow::Down, {numbers, 2}}, {{numbers, 6}, Arrow::Down, {totu, 0}},
        {{thpair, 0}, Arrow::Left, {totu, 0}},     {{sxkind, 0}, Arrow::Right, {chance, 0}},
        {{chance, 0}, Arrow::Down, {totl, 0}},     {{press, 0}, Arrow::Down, {press, 0}},
        {{tott, 0}, Arrow::Up, {totl, 0}},         {{tott, 0}, Arrow::Down, {tott, 0}},
        {{restart, 0}, Arrow::Left, {numbers, 1}}, {{exitgame, 0}, Arrow::Up, {exitgame, 0}},
    };
    // All steps share one expectation, so the streamed name and arrow number tell which step
    // failed.
    for (const Step& s : steps)
        EXPECT_EQ(arrowNeighbour(s.from, s.arrow), s.to)
            << nameOf(s.from) << " arrow " << static_cast<int>(s.arrow);
}

TEST(Focus, ALetterGoesToTheNextOpenCategoryOfItsName) {
    Harness h;
    // Scores ttkind first, so one category is closed while the letters search.
    h.enter({1, 2, 3, 4, 5, 6}, {ttkind});
    struct Step {
        ControlId from;
        char key;
        bool backwards;
        ControlId to;
    };
    // A letter with no other open match stays put (chance C, totu X, numbers 1 A, Rect 2 R);
    // forwards from fvkind, K wraps round to thrkind.
    const Step steps[] = {
        {{press}, 'K', false, {thrkind}},   {{press}, 'K', true, {fvkind}},
        {{thrkind}, 'K', false, {frkind}},  {{fvkind}, 'K', false, {thrkind}},
        {{thrkind}, 'K', true, {fvkind}},   {{numbers, 3}, 'T', false, {numbers, 2}},
        {{numbers, 6}, 'S', false, {sstr}}, {{Rect, 4}, 'C', true, {chance}},
        {{chance}, 'C', false, {chance}},   {{totu}, 'X', false, {totu}},
        {{Rect, 2}, 'R', false, {Rect, 2}}, {{numbers, 1}, 'A', false, {numbers, 1}},
    };
    for (const Step& s : steps)
        EXPECT_EQ(categoryByKey(h.game.form, s.from, s.key, s.backwards), s.to)
            << nameOf(s.from) << " " << s.key << (s.backwards ? " backwards" : "");
}

// Any open category is at most two letters away from anywhere, forwards or backwards.
TEST(Focus, EveryCategoryIsTwoLettersAwayAtMost) {
    // A fresh game: every category is open.
    const Form form = Harness().game.form;
    for (ControlId from : focusChain())
        for (const Category& c : kCategories) {
            // 99 stands above any count the search below can reach, so a category never reached
            // fails the expectation.
            int fewest = from == c.label ? 0 : 99;
            for (bool backwards : {false, true}) {
                // Each direction starts again from `from` and presses the same letter repeatedly.
                ControlId at = from;
                // The search stops at the fewest presses found so far; the cap of 4 lets a count
                // of 3 or 4 be reported rather than only a failure.
                for (int keys = 1; keys <= 4 && keys < fewest; ++keys)
                    if ((at = categoryByKey(form, at, c.key, backwards)) == c.label) fewest = keys;
            }
            EXPECT_LE(fewest, 2) << nameOf(c.label) << " from " << nameOf(from);
        }
}

// And where Tab stops on the way: Roll while it can roll, the dice while the game is on, a
// category while it can be claimed, Restart and Exit at the end.
TEST(Focus, TheGameSendsFocusToRollDieOneAndRestart) {
    Harness h;
    // One character per control, in this fixed order, '1' where Tab stops: "110000" means Roll and
    // die one only.
    const auto stops = [&h] {
        std::string out;
        for (ControlId id : {ControlId{press}, {Rect, 1}, {chance}, {restart}, {exitgame}, {tott}})
            out += tabStop(h.game, id) ? '1' : '0';
        return out;
    };
    EXPECT_EQ(h.game.focusRequest, (ControlId{press, 0})) << "at start-up";
    EXPECT_EQ(stops(), "110000");
    h.game.focusRequest.reset();
    // Four rolls leave Roll able to roll, so the game asks for no focus move; the fifth spends it.
    for (int roll = 1; roll <= 4; ++roll) h.rollTo({1, 2, 3, 4, 5, 6});
    EXPECT_FALSE(h.game.focusRequest) << "Roll keeps the focus while it can roll";
    h.rollTo({1, 2, 3, 4, 5, 6});
    EXPECT_EQ(h.game.focusRequest, (ControlId{Rect, 1})) << "Roll is spent";
    EXPECT_EQ(stops(), "011000");
    // Claiming chance starts a new turn.
    h.game.click({chance, 0});
    EXPECT_EQ(h.game.focusRequest, (ControlId{press, 0})) << "a new turn";
    h.rollTo({1, 2, 3, 4, 5, 6});
    // Chance, now closed, reads 0 in the third place.
    EXPECT_EQ(stops(), "110000") << "a closed category takes no Tab";
    // Chance is already scored, so entering every other category finishes the game.
    for (ControlId id : categoryLabels())
        if (!(id == ControlId{chance, 0})) h.enter({1, 1, 2, 2, 3, 5}, id);
    EXPECT_EQ(h.game.focusRequest, (ControlId{restart, 0})) << "the end of the game";
    // Only Restart and Exit take Tab once the game is over.
    EXPECT_EQ(stops(), "000110");
    h.game.click({restart, 0});
    EXPECT_EQ(h.game.focusRequest, (ControlId{press, 0})) << "a new game";
}

// A press names a key of the table only as a plain key of the main block, but for the
// arrows, which walk with any modifier, on the keypad and while held.
TEST(Focus, APressNamesAGameKeyOnlyAsTheTableNamesIt) {
    struct Row {
        std::string_view name;
        bool keypad, repeat;
        std::optional<KeyCommand> command;
    };
    using enum KeyCommand;
    // The pairs contrast one change each: Ctrl+R still rolls but Alt+R does not, a held R does
    // nothing, 3 holds a die only off the keypad, and an arrow walks whatever modifiers, keypad or
    // repeat come with it.
    const Row rows[] = {
        {"R", false, false, Roll},
        {"Ctrl+R", false, false, Roll},
        {"R", false, true, {}},
        {"Alt+R", false, false, {}},
        {"3", true, false, {}},
        {"3", false, false, HoldDie},
        {"Shift+K", false, false, PreviousCategory},
        {"Ctrl+Alt+Left", true, true, Walk},
        {"Meta+Down", false, false, Walk},
        {"Ctrl+Q", false, false, Quit},
        {"F1", false, false, ShowKeys},
        {"Shift+F1", false, false, {}},
    };
    for (const Row& row : rows) {
        const KeyBinding* key = findKey(row.name, row.keypad, row.repeat);
        // A missing binding compares as nullopt, so a row without a command expects findKey to
        // return null.
        EXPECT_EQ(key ? std::optional(key->command) : std::nullopt, row.command) << row.name;
    }
    Harness h;  // an arrow onto the sheet, a letter to its category
    // A walk reports no effect; its move shows only as the game's focus request.
    EXPECT_EQ(pressKey(h.game, *findKey("Left", false, false), {Rect, 1}), KeyEffect::None);
    EXPECT_EQ(h.game.focusRequest, (ControlId{numbers, 1}));
    // Shift+K from Roll steps backwards, landing on fvkind as the letter table does.
    pressKey(h.game, *findKey("Shift+K", false, false), {press, 0});
    EXPECT_EQ(h.game.focusRequest, (ControlId{fvkind, 0}));
}

}  // namespace
}  // namespace quorbel::test

// What a front end does for a game, and in which order: after every event it mirrors the
// records, moves the focus where the game asked, says the event's news, and only then shows
// the rating. The desktop window and the page both derive from it, so neither can get the
// order wrong.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/quorbel.h"

namespace quorbel {

// What a front end makes for a control: a heading; a row of the sheet that the arrow keys
// reach, a category (a button) or a total (read only); a push button; a die, a check box
// that paints its HOLD picture and pips; or nothing, for those pictures and pips.
enum class Element : std::uint8_t { Heading, Category, Total, Button, Die, PaintedByDie };
Element elementOf(ControlId id);

// A category takes clicks, Tab and Space while it can be claimed: open, in a turn. Closed
// or between turns, it reads as unavailable, and the arrows still reach it.
inline bool claimable(const Control& label) {
    return label.enabled && !isClosed(label);
}

// Whether Tab stops at a control now: Roll, Restart and Exit while on view and enabled, the
// dice while the game is on (blank at its end, they take no stop), a claimable category.
bool tabStop(const Quorbel& game, ControlId id);

class FrontEnd {
  public:
    // While the front end lives, the game's rating and Exit come to it; they go on to the
    // services the game was given, or, where it was given none, to the front end's own.
    explicit FrontEnd(Quorbel& game);
    virtual ~FrontEnd();  // the game gets its own services back
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;

    // Every event comes in here: the handler works on the game, then the front end follows.
    template <class Handler>
    void dispatch(Handler&& handler) {
        handler(game_);
        settle();
    }

  protected:
    // What follows an event: the records on view, the focus, the news once the focus has
    // moved (so that the move does not cut it short), then the rating, once the window shows
    // the event's end behind it.
    void settle();

    // Brings every element in line with its record, touching only what changed.
    virtual void mirror() = 0;
    // Moves the keyboard focus to a control, where it takes keys now.
    virtual void focus(ControlId id) = 0;
    // Says words to a screen reader at once, wherever the focus is.
    virtual void say(const std::string& words) = 0;
    // Runs `show` once the event has returned and what was mirrored is on view.
    virtual void afterPaint(std::function<void()> show) = 0;
    // The front end's own modal message with one OK, and its own way to end the program.
    virtual void showMessage(const std::string& text) = 0;
    virtual void exitProgram() = 0;

    Quorbel& game_;

  private:
    Services given_;
    std::optional<std::string> message_;  // left by the game, shown once the window is in step
};

}  // namespace quorbel

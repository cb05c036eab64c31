/*
 * Sorts control ids into the elements a front end builds and decides where Tab stops. While it
 * lives, FrontEnd stands between the game and its services. settle runs after each dispatched
 * event and acts on what the game left behind.
 */
#include "game/front_end.h"

#include <utility>

namespace quorbel {

// Any name not listed here falls to the default and is made a category row of the sheet.
Element elementOf(ControlId id) {
    switch (id.name) {
        using enum ControlName;
        case upscores:
        case lwscores:
            return Element::Heading;
        case totu:
        case totl:
        case tott:
            return Element::Total;
        case press:
        case restart:
        case exitgame:
            return Element::Button;
        case Rect:
            return Element::Die;
        case hold:
        case pip:
            return Element::PaintedByDie;
        default:
            return Element::Category;
    }
}

// Headings, totals and the pictures and pips a die paints never take a Tab stop.
bool tabStop(const Quorbel& game, ControlId id) {
    const Control& control = game.form.find(id);
    switch (elementOf(id)) {
        case Element::Button:
            return control.visible && control.enabled;
        case Element::Die:
            return !game.isOver();
        case Element::Category:
            return claimable(control);
        default:
            return false;
    }
}

FrontEnd::FrontEnd(Quorbel& game) : game_(game), given_(game.services) {
    // The game's own services stay in given_. While the front end lives, a rating is only stored,
    // to be shown later by settle, and Exit goes to the given service or else to exitProgram.
    game_.services = {
        .showMessage = [this](const std::string& text) { message_ = text; },
        .exitProgram =
            [this] {
                if (given_.exitProgram)
                    given_.exitProgram();
                else
                    exitProgram();
            },
    };
}

FrontEnd::~FrontEnd() {
    game_.services = std::move(given_);
}

void FrontEnd::settle() {
    mirror();
    // Each request is cleared as it is taken, so a later settle does not focus, say or show it
    // twice.
    if (const auto to = std::exchange(game_.focusRequest, std::nullopt)) focus(*to);
    if (const auto news = std::exchange(game_.news, std::nullopt)) say(*news);
    if (auto text = std::exchange(message_, std::nullopt))
        afterPaint([this, text = std::move(*text)] {
            if (given_.showMessage)
                given_.showMessage(text);
            else
                showMessage(text);
        });
}

}  // namespace quorbel

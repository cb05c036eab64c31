// The page's program: one game in the page's window element, and the page's events and
// frames handed to it.
#include <emscripten/bind.h>
#include <optional>

#include "dice/random_source.h"
#include "web/page.h"

namespace {

quorbel::ClockRandom dice;
std::optional<quorbel::Quorbel> game;
std::optional<quorbel::web::Page> page;

void onEvent(const emscripten::val& event) {
    page->handle(event);
}

void onFrame(const emscripten::val& /*time*/) {
    page->painted();
}

}  // namespace

EMSCRIPTEN_BINDINGS(quorbel) {
    emscripten::function("onEvent", &onEvent);
    emscripten::function("onFrame", &onFrame);
}

int main() {
    game.emplace(dice);
    page.emplace(*game, emscripten::val::global("document")
                            .call<emscripten::val>("getElementById", std::string("window")));
}

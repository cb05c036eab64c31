#include "web/page.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "dice/dice.h"
#include "game/focus.h"
#include "game/keys.h"
#include "game/spoken.h"

namespace quorbel::web {

using emscripten::val;

namespace {

val document() {
    return val::global("document");
}

val create(const char* tag, val& parent) {
    val element = document().call<val>("createElement", std::string(tag));
    parent.call<void>("appendChild", element);
    return element;
}

void setAttribute(val& element, const char* name, const std::string& value) {
    element.call<void>("setAttribute", std::string(name), value);
}

void listen(val& target, const char* type) {
    target.call<void>("addEventListener", std::string(type), val::module_property("onEvent"));
}

std::string px(int pixels) {
    return std::to_string(pixels) + "px";
}

// 0x00BBGGRR to the page's #rrggbb.
std::string cssColor(Color color) {
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "#%02x%02x%02x", color & 0xFF, (color >> 8) & 0xFF,
                  (color >> 16) & 0xFF);
    return text.data();
}

// The faces the desktop draws with: Anton for Impact, Liberation Serif, the metric twin of
// Times New Roman, for the rest; design points are meant at 96 dpi.
std::string cssFont(const Font& font) {
    const long pixels = std::lround(font.points * 96.0 / 72.0);
    return std::string(font.bold ? "bold " : "") + std::to_string(pixels) + "px " +
           (font.family == "Impact" ? "Anton" : "'Liberation Serif'");
}

// The die that paints a HOLD picture or a pip; none for the pip template.
int dieOf(ControlId id) {
    return id.name == ControlName::hold ? id.index : (id.index + kPipsPerDie - 1) / kPipsPerDie;
}

// The page's mouse buttons (left, middle, right) as the game numbers them.
int buttonOf(int pageButton) {
    constexpr std::array kButtons{1, 4, 2};
    return pageButton >= 0 && pageButton < 3 ? kButtons.at(static_cast<std::size_t>(pageButton))
                                             : 0;
}

// A modal dialog: a heading, a body element, and one button that closes it.
val dialog(const std::string& id, const std::string& title, const char* body, const char* button) {
    val page = document()["body"];
    val box = create("dialog", page);
    setAttribute(box, "id", id);
    setAttribute(box, "aria-labelledby", id + "-title");
    val heading = create("h2", box);
    setAttribute(heading, "id", id + "-title");
    heading.set("textContent", title);
    create(body, box);
    val form = create("form", box);
    setAttribute(form, "method", "dialog");
    create("button", form).set("textContent", std::string(button));
    return box;
}

// What a dialog holds between its heading and its button.
val bodyOf(const val& box) {
    return box["children"][1];
}

}  // namespace

Page::Page(Quorbel& game, val window) : FrontEnd(game), window_(std::move(window)) {
    game_.Form_Load();
    build();
    for (const char* type : {"pointerdown", "mousedown", "click"}) listen(window_, type);
    val page = document();
    listen(page, "keydown");
    settle();
}

// An element for each control a player acts on or reads, in the Tab chain's order first,
// stacked as the design stacks them; a die holds its HOLD picture and pips, in that order.
void Page::build() {
    val style = window_["style"];
    style.set("width", px(kWindowWidth));
    style.set("height", px(kWindowHeight));
    style.set("background-color", cssColor(kWindowColor));
    setAttribute(window_, "aria-label", std::string(kWindowCaption));
    const auto make = [this](const Control& control) {
        if (bindings_.contains(control.id) || control.id == ControlId{ControlName::pip, 0}) return;
        const std::string name = nameOf(control.id);
        const Element kind = elementOf(control.id);
        val element = val::null();
        switch (kind) {
            case Element::Heading:
                element = create("div", window_);
                break;
            case Element::Total:
                element = create("div", window_);
                setAttribute(element, "role", "note");
                setAttribute(element, "tabindex", "-1");  // the arrows reach it
                break;
            case Element::Category:
            case Element::Button:
                element = create("button", window_);
                setAttribute(element, "type", "button");
                break;
            case Element::Die:
                element = create("button", window_);
                setAttribute(element, "type", "button");
                setAttribute(element, "role", "checkbox");
                setAttribute(element, "aria-checked", "false");
                break;
            case Element::PaintedByDie: {
                val& die = bindings_.at({ControlName::Rect, dieOf(control.id)}).element;
                element = create(control.id.name == ControlName::hold ? "img" : "div", die);
                if (control.id.name == ControlName::hold) {
                    setAttribute(element, "src", "hold.bmp");
                    setAttribute(element, "alt", "");
                    setAttribute(element, "draggable", "false");
                }
                break;
            }
        }
        constexpr std::array<const char*, 6> kClasses{"heading", "category", "total",
                                                      "push",    "die",      "painted"};
        setAttribute(element, "class", kClasses.at(static_cast<std::size_t>(kind)));
        setAttribute(element, "id", name);
        ids_.emplace(name, control.id);
        bindings_.emplace(control.id, Binding{element, std::nullopt, {}, {}, 0});
    };
    for (ControlId id : focusChain()) make(game_.form.find(id));
    game_.form.forEachControl(make);
    int layer = 0;
    game_.form.forEachControl([&](const Control& control) {
        const auto found = bindings_.find(control.id);
        if (found != bindings_.end()) found->second.element["style"].set("z-index", ++layer);
    });
    val body = document()["body"];
    notice_ = create("div", body);
    setAttribute(notice_, "class", "notice");
    setAttribute(notice_, "role", "status");
    message_ = dialog("message", std::string(kApplicationName), "p", "OK");
}

void Page::present(Binding& binding, const Control& control) {
    const std::optional<Control>& shown = binding.shown;
    const auto changed = [&](auto field) { return !shown || (*shown).*field != control.*field; };
    val& element = binding.element;
    val style = element["style"];
    const Element kind = elementOf(control.id);
    if (changed(&Control::geometry)) {
        Geometry g = control.geometry;
        if (kind == Element::PaintedByDie) {  // placed on its die
            const Geometry& die = game_.form.Rect(dieOf(control.id)).geometry;
            g.left -= die.left;
            g.top -= die.top;
        }
        style.set("left", px(g.left));
        style.set("top", px(g.top));
        style.set("width", px(g.width));
        style.set("height", px(g.height));
    }
    if (changed(&Control::caption) && kind != Element::PaintedByDie && kind != Element::Die)
        element.set("textContent", control.caption);
    if (changed(&Control::font) && !control.font.family.empty())
        style.set("font", cssFont(control.font));
    // Buttons keep the page's own colours, so a disabled Roll looks disabled.
    if (changed(&Control::foreColor) && kind != Element::Button)
        style.set("color", cssColor(control.foreColor));
    if (changed(&Control::backColor) && control.backColor && kind != Element::Button)
        style.set("background-color", cssColor(*control.backColor));
    if (kind == Element::Category && (changed(&Control::enabled) || changed(&Control::foreColor)))
        setAttribute(element, "aria-disabled", claimable(control) ? "false" : "true");
    if (kind == Element::Button && changed(&Control::enabled))
        element.set("disabled", !control.enabled);
    if (changed(&Control::visible)) {
        element.set("hidden", !control.visible);
        if (control.id.name == ControlName::hold) {
            val& die = bindings_.at({ControlName::Rect, control.id.index}).element;
            setAttribute(die, "aria-checked", control.visible ? "true" : "false");
        }
    }
}

void Page::mirror() {
    game_.form.forEachControl([this](const Control& control) {
        const auto found = bindings_.find(control.id);
        if (found == bindings_.end()) return;
        Binding& binding = found->second;
        if (binding.shown != control) {
            present(binding, control);
            binding.shown = control;
        }
    });
    // What a reader hears, and where Tab stops, follow from the whole game.
    for (auto& [id, binding] : bindings_) {
        const Element kind = elementOf(id);
        if (kind == Element::PaintedByDie) continue;
        val& element = binding.element;
        std::string name = accessibleName(game_, id);
        std::string description = accessibleDescription(game_, id);
        if (name != binding.name) {
            setAttribute(element, "aria-label", name);
            binding.name = std::move(name);
        }
        if (description != binding.description) {
            setAttribute(element, "aria-description", description);
            // A mouse player gets a reader's words on what entering would bring, as a tool tip.
            if (kind == Element::Category) element.set("title", description);
            binding.description = std::move(description);
        }
        const int tabIndex = tabStop(game_, id) ? 0 : -1;
        if ((kind == Element::Category || kind == Element::Die) && tabIndex != binding.tabIndex) {
            element.set("tabIndex", tabIndex);
            binding.tabIndex = tabIndex;
        }
    }
}

void Page::focus(ControlId id) {
    const auto found = bindings_.find(id);
    if (found != bindings_.end()) found->second.element.call<void>("focus");
}

// Each result is a new line of a live region, so that words said twice are heard twice.
void Page::say(const std::string& words) {
    val line = document().call<val>("createElement", std::string("p"));
    line.set("textContent", words);
    notice_.call<void>("replaceChildren", line);
}

// The rating waits until the frame that shows the event's end.
void Page::afterPaint(std::function<void()> show) {
    afterPaint_ = std::move(show);
    val::global("requestAnimationFrame")(val::module_property("onFrame"));
}

void Page::painted() {
    if (auto show = std::exchange(afterPaint_, nullptr)) show();
}

void Page::showMessage(const std::string& text) {
    bodyOf(message_).set("textContent", text);
    if (!message_["open"].as<bool>()) message_.call<void>("showModal");
}

// A page may close only a window that a script opened: where the browser keeps the tab, the
// page says the game has ended and offers a new one.
void Page::exitProgram() {
    if (window_["hidden"].as<bool>()) return;  // ended already
    val::global("window").call<void>("close");
    window_.set("hidden", true);
    val main = window_["parentNode"];
    val ended = create("p", main);
    setAttribute(ended, "id", "ended");
    ended.set("textContent", std::string("The game has ended."));
    val again = create("button", main);
    setAttribute(again, "id", "new-game");
    again.set("textContent", std::string("New game"));
    listen(again, "click");
    again.call<void>("focus");
}

ControlId Page::idOf(const val& element) const {
    if (element.isNull() || element.isUndefined()) return {};
    const auto found = ids_.find(element["id"].as<std::string>());
    return found == ids_.end() ? ControlId{} : found->second;
}

void Page::handle(const val& event) {
    const auto type = event["type"].as<std::string>();
    // Focus frames show while the player is at the keyboard: from any key to any press.
    if (type == "keydown" || type == "pointerdown")
        window_["classList"].call<void>("toggle", std::string("keys"), type == "keydown");
    if (type == "pointerdown") return pointerDown(event);
    if (type == "keydown") return keyDown(event);
    if (event["target"]["id"].as<std::string>() == "new-game")
        return val::global("location").call<void>("reload");
    // A press does not move the focus to a die or a category, as Tab does.
    if (type == "mousedown") {
        const Element kind = elementOf(idOf(event["target"]));
        if (kind == Element::Die || kind == Element::Category || kind == Element::PaintedByDie)
            event.call<void>("preventDefault");
        return;
    }
    if (type == "click") clicked(event);
}

// Any press on the window goes to Form_MouseDown in window pixels, but for one on a HOLD
// picture that takes clicks: the picture's click is its own.
void Page::pointerDown(const val& event) {
    const ControlId target = idOf(event["target"]);
    if (target.name == ControlName::hold) {
        const Control& hold = game_.form.hold(target.index);
        if (hold.visible && hold.enabled) return;
    }
    const val box = window_.call<val>("getBoundingClientRect");
    const auto x = static_cast<float>(event["clientX"].as<double>() - box["left"].as<double>());
    const auto y = static_cast<float>(event["clientY"].as<double>() - box["top"].as<double>());
    const int button = buttonOf(event["button"].as<int>());
    const int shift = (event["shiftKey"].as<bool>() ? 1 : 0) |
                      (event["ctrlKey"].as<bool>() ? 2 : 0) | (event["altKey"].as<bool>() ? 4 : 0);
    dispatch([&](Quorbel& game) { game.Form_MouseDown(button, shift, x, y); });
}

// A click (a tap, Space, Enter, or a reader's action): a category, a button or a HOLD
// picture takes it as the desktop's do; a die takes one that no press brought, from a key.
void Page::clicked(const val& event) {
    const ControlId id = idOf(event["target"]);
    switch (elementOf(id)) {
        case Element::Category:
        case Element::Button:
            return dispatch([id](Quorbel& game) { game.click(id); });
        case Element::PaintedByDie:
            if (id.name == ControlName::hold)
                return dispatch([id](Quorbel& game) { game.click(id); });
            return;
        case Element::Die:
            if (event["detail"].as<int>() == 0)
                dispatch([id](Quorbel& game) { game.pressDie(id.index); });
            return;
        default:
            return;
    }
}

// A game key, named as the key table names it: modifiers first, then the key ("Shift+K").
void Page::keyDown(const val& event) {
    auto key = event["key"].as<std::string>();
    const bool repeat = event["repeat"].as<bool>();
    if (key == "Enter" && repeat) return event.call<void>("preventDefault");  // one click a press
    if (key.size() == 1) {
        key[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    } else if (key.starts_with("Arrow")) {
        key.erase(0, 5);
    }
    std::string name;
    for (const auto& [flag, words] : {std::pair{"ctrlKey", "Ctrl+"},
                                      {"altKey", "Alt+"},
                                      {"shiftKey", "Shift+"},
                                      {"metaKey", "Meta+"}})
        if (event[flag].as<bool>()) name += words;
    name += key;
    const bool keypad = event["location"].as<int>() == 3;
    const KeyBinding* binding = findKey(name, keypad, repeat);
    // While a dialog is up the window takes no keys, but the key list lets Ctrl+Q quit.
    const bool listOpen = !keys_.isNull() && keys_["open"].as<bool>();
    if (!binding || message_["open"].as<bool>() ||
        (listOpen && binding->command != KeyCommand::Quit))
        return;
    event.call<void>("preventDefault");
    const ControlId from = idOf(document()["activeElement"]);
    KeyEffect effect = KeyEffect::None;
    dispatch([&](Quorbel& game) { effect = pressKey(game, *binding, from); });
    if (effect == KeyEffect::Quit) {
        if (!keys_.isNull()) keys_.call<void>("close");
        dispatch([](Quorbel& game) { game.exitgame_Click(); });
    }
    if (effect == KeyEffect::ShowKeys) showKeys();
}

// A table of every key and what it does, one row a key; Escape or Close shuts it.
void Page::showKeys() {
    if (keys_.isNull()) {
        keys_ = dialog("keys", std::string(kKeyListTitle), "table", "Close");
        val table = bodyOf(keys_);
        setAttribute(table, "aria-label", std::string(kKeyListName));
        const auto row = [&table](std::string_view keys, std::string_view does, bool heading) {
            val line = create("tr", table);
            val first = create("th", line);
            setAttribute(first, "scope", heading ? "col" : "row");
            first.set("textContent", std::string(keys));
            create(heading ? "th" : "td", line).set("textContent", std::string(does));
        };
        row(kKeyColumn, kDoesColumn, true);
        for (const GameKey& key : gameKeys()) row(key.keys, key.does, false);
    }
    keys_.call<void>("showModal");
}

}  // namespace quorbel::web

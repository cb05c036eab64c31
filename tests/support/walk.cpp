/*
 * Drives games with generated events, checks each event through InvariantChecker and
 * firstViolation, and reduces a failing list of events to a short one. EventGenerator builds each
 * Event with six random draws and either a click or a raw mouse press, biased towards the dice's
 * edges and towards boundary draws. Session applies events to a Harness and starts a new one
 * whenever the game asks to exit. replay runs a list on a new Session and reports the first
 * failing index. shrinkFailure cuts the list after that index and shrinks it for as long as replay
 * still fails under the same rule.
 */
#include "walk.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace quorbel::robustness {

namespace {

// %.*g with 9 digits is enough to read a float back exactly, and with 17 digits a double, so a
// printed event gives back the same coordinates and draws.
std::string number(double value, int digits) {
    char text[40];
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    return text;
}

}  // namespace

std::string ruleOf(const std::string& violation) {
    // The rule is the text before the first colon; a text without a colon is returned whole.
    return violation.substr(0, violation.find(':'));
}

std::string describe(const Event& event) {
    if (event.kind == Event::Kind::MouseDown)
        return "mouse down, button " + std::to_string(event.button) + ", shift " +
               std::to_string(event.shift) + ", at (" + number(event.x, 9) + ", " +
               number(event.y, 9) + ")";
    std::string text = "click " + nameOf(event.target);
    if (event.target.name == ControlName::press) {
        text += ", draws";
        for (double r : event.draws) text += " " + number(r, 17);
    }
    return text;
}

const std::vector<ControlId>& allControls() {
    static const std::vector<ControlId> ids = [] {
        std::vector<ControlId> all;
        // Every control id of a started game in stacking order, including headings, pips and the
        // template, so the last band of clicks can hit controls a player never reaches.
        freshGame().form.forEachControl([&](const Control& c) { all.push_back(c.id); });
        return all;
    }();
    return ids;
}

double drawFor(int face, double within) {
    // within picks a spot inside the face's sixth of [0, 1). Face 3 with 0.5 gives 2.5/6, about
    // 0.4167, and int(2.5) + 1 is 3. With 1.0, r is exactly 0.5, which belongs to face 4, so the
    // check fails and the largest double below 0.5 is used instead.
    const double r = (face - 1 + std::clamp(within, 0.0, 1.0)) / 6.0;
    if (static_cast<int>(r * 6) + 1 == face && r < 1.0) return r;
    return std::nextafter(face / 6.0, 0.0);  // the last draw that still gives the face
}

void Session::start() {
    program_ = std::make_unique<test::Harness>();
    // The replaced checker's counters are added to the session totals before a new checker starts;
    // on the first start there is none.
    if (checker_) {
        finishedGames_ += checker_->gamesCompleted();
        restarts_ += checker_->restarts();
        sixes_ += checker_->sixOfAKindScores();
    }
    checker_ = std::make_unique<InvariantChecker>(program_->game);
}

std::string Session::apply(const Event& event) {
    ++events_;
    program_->random.restart(event.draws);
    Quorbel& game = program_->game;
    if (event.kind == Event::Kind::Click)
        game.click(event.target);
    else
        game.Form_MouseDown(event.button, event.shift, event.x, event.y);
    // A rating is the event's last act: the sheet is final, and only Restart and Exit are left.
    std::string broken;
    // The recorded rating is counted and cleared. It is valid only over a finished game whose
    // sheet has no violation; when it is not valid, observe is skipped for this event.
    if (!program_->messages.empty()) {
        ++messages_;
        program_->messages.clear();
        if (!game.isOver())
            broken = "message: rating shown while the game goes on";
        else if (auto wrong = firstViolation(game); !wrong.empty())
            broken = "message: rating shown over a broken sheet: " + wrong;
    }
    if (broken.empty()) broken = checker_->observe(game);
    // An exit replaces the program with a new started Harness and checker, and the new game must
    // itself be sound; the event that caused the exit was already checked on the old game.
    if (program_->exits > 0) {
        ++exits_;
        start();
        if (broken.empty()) broken = firstViolation(program_->game);
    }
    return broken;
}

std::optional<Failure> replay(const std::vector<Event>& events) {
    // Each replay starts from a new Session, so a candidate's result depends only on its own
    // events and their draws.
    Session session;
    for (std::size_t i = 0; i < events.size(); ++i)
        if (std::string broken = session.apply(events[i]); !broken.empty())
            return Failure{i, broken};
    return std::nullopt;
}

std::vector<Event> shrink(std::vector<Event> events,
                          const std::function<bool(const std::vector<Event>&)>& fails) {
    // Works in the manner of delta debugging. parts is the number of chunks the list is cut into,
    // each ceil(size / parts) events long. Example: 10 events with parts 2 give chunks [0, 5) and
    // [5, 10); each is tried alone first, then each is removed.
    std::size_t parts = 2;
    while (events.size() >= 2) {
        const std::size_t size = events.size();
        const std::size_t chunk = (size + parts - 1) / parts;
        bool reduced = false;
        // First try each part alone, then the walk without each part.
        for (int pass = 0; pass < 2 && !reduced; ++pass) {
            for (std::size_t start = 0; start < size && !reduced; start += chunk) {
                const std::size_t end = std::min(size, start + chunk);
                std::vector<Event> candidate;
                if (pass == 0) {
                    candidate.assign(events.begin() + static_cast<std::ptrdiff_t>(start),
                                     events.begin() + static_cast<std::ptrdiff_t>(end));
                } else {
                    candidate.assign(events.begin(),
                                     events.begin() + static_cast<std::ptrdiff_t>(start));
                    candidate.insert(candidate.end(),
                                     events.begin() + static_cast<std::ptrdiff_t>(end),
                                     events.end());
                }
                // A candidate is kept only if it is shorter, not empty and still failing. Keeping
                // a lone chunk starts again at two parts; keeping a list with a chunk removed
                // lowers parts by one, but not below two.
                if (candidate.size() < size && !candidate.empty() && fails(candidate)) {
                    events = std::move(candidate);
                    parts = pass == 0 ? 2 : std::max<std::size_t>(parts - 1, 2);
                    reduced = true;
                }
            }
        }
        // With no reduction at this granularity the chunks are halved, down to single events. Once
        // parts reaches the size and no event can be dropped, the list is returned; lists shorter
        // than two events are returned unchanged.
        if (!reduced) {
            if (parts >= size) break;
            parts = std::min(parts * 2, size);
        }
    }
    return events;
}

std::vector<Event> shrinkFailure(const std::vector<Event>& events, const Failure& failure) {
    // The prefix ends at the failing event, so later events never enter a candidate. A candidate
    // counts as failing if any of its events breaks the same rule, at whatever index and with
    // whatever details.
    const std::string rule = ruleOf(failure.rule);
    std::vector<Event> prefix(events.begin(),
                              events.begin() + static_cast<std::ptrdiff_t>(failure.index + 1));
    return shrink(std::move(prefix), [&](const std::vector<Event>& candidate) {
        const auto again = replay(candidate);
        return again && ruleOf(again->rule) == rule;
    });
}

std::array<double, 6> EventGenerator::draws() {
    std::array<double, 6> r{};
    // The kind sets the pattern: 55% plain uniform draws, 15% one face for all six, 10% a shuffled
    // 1..6, 10% a few faces, and 10% boundary values.
    const double kind = test::uniform01(engine_);
    if (kind < 0.55) {
        for (double& d : r) d = test::uniform01(engine_);
    } else if (kind < 0.70) {  // six of a kind, if nothing is held
        const int face = pick(6) + 1;
        for (double& d : r) d = drawFor(face, test::uniform01(engine_));
    } else if (kind < 0.80) {  // a giant straight in some order
        std::array<int, 6> faces = {1, 2, 3, 4, 5, 6};
        std::shuffle(faces.begin(), faces.end(), engine_);
        for (std::size_t i = 0; i < 6; ++i) r[i] = drawFor(faces[i], test::uniform01(engine_));
    } else if (kind < 0.90) {  // few faces: pairs, triples, fours
        // The faces are drawn independently, so they may coincide and give fewer kinds than asked
        // for.
        const int kinds = pick(2) + 2;
        std::array<int, 3> faces = {pick(6) + 1, pick(6) + 1, pick(6) + 1};
        for (double& d : r)
            d = drawFor(faces[static_cast<std::size_t>(pick(kinds))], test::uniform01(engine_));
    } else {  // the very edges of each face's share of [0, 1)
        for (double& d : r) {
            const int k = pick(6);
            // k / 6 is the lowest draw in a face's share, and the value just below (k + 1) / 6 is
            // the highest.
            d = chance(0.5) ? k / 6.0 : std::nextafter((k + 1) / 6.0, 0.0);
        }
    }
    return r;
}

float EventGenerator::coordinate(bool horizontal) {
    // The dice squares' edges, the same numbers the edge test of the window tests loops over: two
    // columns and three rows of squares, with gaps between them.
    static constexpr std::array<float, 4> kColumnEdges = {264, 324, 328, 388};
    static constexpr std::array<float, 6> kRowEdges = {8, 68, 72, 132, 136, 196};
    const double kind = test::uniform01(engine_);
    // Horizontal values span -20 to 415 and vertical values -20 to 405.
    if (kind < 0.30)  // anywhere on the window, a little beyond it too
        return static_cast<float>(-20 + test::uniform01(engine_) * (horizontal ? 435 : 425));
    if (kind < 0.60)  // a whole pixel in or around the dice
        return horizontal ? static_cast<float>(258 + pick(136)) : static_cast<float>(2 + pick(200));
    if (kind < 0.90) {  // on a square's edge, or a hair either side of it
        const float edge =
            horizontal ? test::oneOf(kColumnEdges, engine_) : test::oneOf(kRowEdges, engine_);
        switch (pick(6)) {
            case 0:
                return std::nextafter(edge, -1e9f);
            case 1:
                return std::nextafter(edge, 1e9f);
            case 2:
                return edge + 0.5f;
            case 3:
                return edge - 0.5f;
            default:
                return edge;
        }
    }
    if (kind < 0.97)  // in a gap between squares
        return horizontal ? static_cast<float>(325 + pick(3))
                          : static_cast<float>((pick(2) == 0 ? 69 : 133) + pick(3));
    static constexpr std::array<float, 7> kOdd = {
        std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
        -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::max(),
        -std::numeric_limits<float>::max(),      -0.0f,
        std::numeric_limits<float>::denorm_min()};
    // Not-a-number, the infinities, the largest magnitudes, negative zero and the smallest
    // denormal check how Form_MouseDown copes with coordinates no window would send.
    return test::oneOf(kOdd, engine_);
}

Event EventGenerator::next(const Quorbel& game) {
    Event event;
    // Draws are made for every event, whatever kind it becomes, so the engine advances the same
    // way on every branch.
    event.draws = draws();
    const double kind = test::uniform01(engine_);
    const auto click = [&](ControlId id) {
        event.kind = Event::Kind::Click;
        event.target = id;
    };
    // The bands give Roll 27%, a category 25%, a raw press 20%, a HOLD picture 5%, Restart 4%,
    // Exit 0.5%, and any control for the rest.
    if (kind < 0.27) {
        click({ControlName::press, 0});
    } else if (kind < 0.52) {
        // Half the time an open category, so that games get to their end.
        const std::vector<ControlId> open =
            chance(0.5) ? test::openCategories(game.form) : std::vector<ControlId>{};
        click(open.empty() ? test::oneOf(test::categoryLabels(), engine_)
                           : test::oneOf(open, engine_));
    } else if (kind < 0.72) {
        event.kind = Event::Kind::MouseDown;
        // Left appears twice so that it is the most common button; 0, -1 and, one time in ten, a
        // raw engine value check buttons outside the usual bits.
        static constexpr std::array<int, 8> kButtons = {1, 1, 2, 4, 8, 16, 0, -1};
        event.button = chance(0.9) ? test::oneOf(kButtons, engine_) : static_cast<int>(engine_());
        event.shift = chance(0.8) ? pick(8) : static_cast<int>(engine_());
        event.x = coordinate(true);
        event.y = coordinate(false);
    } else if (kind < 0.77) {
        click({ControlName::hold, pick(6) + 1});
    } else if (kind < 0.81) {
        click({ControlName::restart, 0});
    } else if (kind < 0.815) {
        click({ControlName::exitgame, 0});
    } else {
        click(test::oneOf(allControls(), engine_));
    }
    return event;
}

}  // namespace quorbel::robustness

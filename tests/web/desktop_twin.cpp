// The desktop window in the state a page test reached, for the test to hold the page against:
// it replays the test's steps on scripted dice under Qt's offscreen platform, and writes the
// window's pixels and every control's words where asked. A step is one argument:
//   roll=4,3,5,2,5,1  Roll, the dice that are not held showing these faces
//   press=3           a press in the middle of die 3
//   click=chance      a click on a control, by the name the page gives its element
//   shot=FILE.png     the window as it is now
//   words=FILE.tsv    each control's element name, accessible name, description and state (hidden,
//   checked, disabled)
// Each rating the game gave is written out at the end, a line each.
#include <QApplication>
#include <QFile>
#include <QTextStream>
#include <cstdio>
#include <map>
#include <sstream>

#include "game/front_end.h"
#include "game/spoken.h"
#include "harness.h"
#include "qt/main_window.h"

using namespace quorbel;

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorbel"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    test::Harness h(test::Harness::Start::ByTheWindow);
    qt::MainWindow window(h.game);
    window.show();
    std::map<std::string, ControlId> byName;
    h.game.form.forEachControl([&](const Control& c) { byName[nameOf(c.id)] = c.id; });

    for (int i = 1; i < argc; ++i) {
        const std::string step = argv[i];
        const auto equals = step.find('=');
        const std::string verb = step.substr(0, equals);
        const std::string what = equals == std::string::npos ? "" : step.substr(equals + 1);
        QCoreApplication::processEvents();
        if (verb == "roll") {
            std::vector<int> faces;
            std::istringstream list(what);
            for (std::string face; std::getline(list, face, ',');) faces.push_back(std::stoi(face));
            h.random.queueFaces(faces);
            window.dispatch([](Quorbel& game) { game.click({ControlName::press}); });
        } else if (verb == "press") {
            window.dispatch([&](Quorbel&) { h.press(std::stoi(what)); });
        } else if (verb == "click" && byName.contains(what)) {
            window.dispatch([id = byName[what]](Quorbel& game) { game.click(id); });
        } else if (verb == "shot") {
            window.repaint();
            if (!window.grab().save(QString::fromStdString(what))) return 1;
        } else if (verb == "words") {
            QFile file(QString::fromStdString(what));
            if (!file.open(QIODevice::WriteOnly)) return 1;
            QTextStream out(&file);
            for (const auto& [name, id] : byName) {
                if (elementOf(id) == Element::PaintedByDie) continue;
                const Control& control = h.game.form.find(id);
                const bool checked = id.name == ControlName::Rect && h.held(id.index);
                const bool disabled =
                    elementOf(id) == Element::Category ? !claimable(control) : !control.enabled;
                out << QString::fromStdString(name) << '\t'
                    << QString::fromStdString(accessibleName(h.game, id)) << '\t'
                    << QString::fromStdString(accessibleDescription(h.game, id)) << '\t'
                    << (!control.visible ? "hidden"
                        : checked        ? "checked"
                        : disabled       ? "disabled"
                                         : "")
                    << '\n';
            }
        } else {
            std::fprintf(stderr, "desktop_twin: no such step: %s\n", step.c_str());
            return 2;
        }
    }
    for (const std::string& message : h.messages) std::printf("%s\n", message.c_str());
    return 0;
}

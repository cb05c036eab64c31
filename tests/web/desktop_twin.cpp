// The desktop window, offscreen, after a page test's steps on the same dice, for the test to
// hold the page against. Steps: roll=4,3,5,2,5,1 (the dice not held), press=3 (die 3),
// click=chance, shot=FILE.png (the window's pixels) and words=FILE.tsv (each control's name,
// description and state, hidden, checked or disabled, as a screen reader reads them). The
// ratings are written out at the end, a line each.
#include <QAccessible>
#include <QApplication>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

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
        } else if (verb == "words") {  // as the window's accessible interfaces give them
            std::ofstream out(what);
            for (const auto& [name, id] : byName) {
                QWidget* widget = window.widgetFor(id);
                if (!widget) continue;
                const QAccessibleInterface* ax = QAccessible::queryAccessibleInterface(widget);
                const QAccessible::State state = ax->state();
                out << name << '\t' << ax->text(QAccessible::Name).toStdString() << '\t'
                    << ax->text(QAccessible::Description).toStdString() << '\t'
                    << (!widget->isVisible() ? "hidden"
                        : state.checked      ? "checked"
                        : state.disabled     ? "disabled"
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

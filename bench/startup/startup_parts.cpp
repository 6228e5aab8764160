// What the intro window's construction spends its processor time on, piece by piece, in the
// order the program meets them (the first use of fonts is paid by whichever piece comes first):
//   QT_QPA_PLATFORM=xcb DISPLAY=:N startup_parts
#include <QApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <cstdio>
#include <ctime>

#include "QuietServices.h"
#include "UEntrada.h"
#include "USelecao.h"
#include "UVolume.h"
#include "Widgets.h"

namespace {

// Sums the processor time of all the process's threads, so time spent asleep or waiting for the X
// server does not count. Seconds and nanoseconds are joined into milliseconds: 1 s and 250,000,000
// ns give 1250.0.
double ProcessorMs() {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

// Runs the piece once and prints the difference between two readings. The piece's own locals are
// destroyed before the second reading, so their clean-up is included.
template <typename Piece>
void Time(const char* name, Piece piece) {
    const double before = ProcessorMs();
    piece();
    std::printf("  %-44s %6.1f ms\n", name, ProcessorMs() - before);
}

}  // namespace

int main(int argc, char* argv[]) {
    std::printf("  %-44s %6.1f ms\n", "before main (loading the libraries)", ProcessorMs());
    // Held by pointers so that construction can be timed inside a lambda while the object lives
    // on. Declared before the windows, the application is destroyed after them, as Qt widgets
    // require.
    std::unique_ptr<QApplication> application;
    Time("QApplication", [&] { application = std::make_unique<QApplication>(argc, argv); });
    Time("fonts: first text measured (font database)",
         [] { QFontMetrics(forms::Arial(19, true)).horizontalAdvance(QStringLiteral("Avançar")); });
    Time("title card: SVG read and drawn at 675 x 505", [] {
        QSvgRenderer renderer(QStringLiteral(":/titlecard.svg"));
        QPixmap pixmap(renderer.defaultSize());
        pixmap.fill(Qt::black);
        // Declared after the pixmap, so painting ends before the pixmap is destroyed.
        QPainter painter(&pixmap);
        renderer.render(&painter);
    });
    Time("program icon: SVG drawn at 32 x 32",
         [] { QIcon(QStringLiteral(":/icons/solidos.svg")).pixmap(32, 32); });

    tools::QuietServices quiet;
    forms::Services& services = quiet.services;
    // Destroyed in reverse order, so the intro window outlives the home window that was
    // constructed with a reference to it.
    std::unique_ptr<forms::TFormEntrada> intro;
    std::unique_ptr<forms::TFormSelecao> home;
    std::unique_ptr<forms::TFormVolume> solids;
    Time("intro window (its title card drawn again)",
         [&] { intro = std::make_unique<forms::TFormEntrada>(services); });
    Time("home window", [&] { home = std::make_unique<forms::TFormSelecao>(services, *intro); });
    Time("solids window", [&] { solids = std::make_unique<forms::TFormVolume>(services); });
    Time("intro window shown", [&] {
        intro->show();
        // Handles the events already pending after show(), without waiting for the window to be
        // exposed.
        QCoreApplication::processEvents();
    });
    return 0;
}

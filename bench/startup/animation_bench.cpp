// Times the intro window's loading animation on a real screen:
//   QT_QPA_PLATFORM=xcb DISPLAY=:N animation_bench [repetitions]
// The window is shown and exposed first, as after start-up; then each run of the animation is
// timed with a monotonic clock and printed, followed by the median.
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "QuietServices.h"
#include "UEntrada.h"
#include "Widgets.h"

namespace {

bool WaitUntilExposed(QWidget& window) {
    QElapsedTimer waited;
    waited.start();
    while (!(window.windowHandle() && window.windowHandle()->isExposed())) {
        if (waited.elapsed() > 10000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    QCoreApplication::processEvents();
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    forms::KeepScreenReadersCurrent();
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    tools::QuietServices quiet;
    forms::Services& services = quiet.services;
    forms::TFormEntrada intro(services);
    intro.show();
    if (!WaitUntilExposed(intro)) {
        std::fprintf(stderr, "animation_bench: the intro window was never exposed\n");
        return 1;
    }

    auto* avancar = intro.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
    std::printf("platform=%s\n", qPrintable(QGuiApplication::platformName()));
    std::vector<double> seconds;
    for (int run = 1; run <= repetitions; ++run) {
        const auto start = std::chrono::steady_clock::now();
        // "Avançar" plays the animation; nothing is connected to what follows it.
        avancar->click();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        seconds.push_back(took.count());
        std::printf("run %d: %.3f s (%.1f us a step)\n", run, took.count(),
                    took.count() / 5001 * 1e6);
        std::fflush(stdout);
    }
    std::sort(seconds.begin(), seconds.end());
    std::printf("animation_s median=%.3f min=%.3f max=%.3f runs=%d\n", seconds[seconds.size() / 2],
                seconds.front(), seconds.back(), repetitions);
    return 0;
}

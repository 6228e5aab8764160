// The program's start-up, step by step: the same steps as the program's entry, each followed
// by the time since the process was started (given by startup_probe in STARTUP_PROBE_START_NS,
// else since main) on standard error. Run it under startup_probe --name Quorvane.
#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "Desktop.h"
#include "Dialogs.h"
#include "DisplayModes.h"
#include "Program.h"
#include "Services.h"
#include "TerminationSignals.h"
#include "UFuncao.h"

namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point ProcessStart() {
    const char* given = std::getenv("STARTUP_PROBE_START_NS");
    if (given == nullptr) return Clock::now();
    return Clock::time_point(std::chrono::nanoseconds(std::atoll(given)));
}

// Prints the time since the start and the processor time the process has used so far.
void Mark(const char* step) {
    static const Clock::time_point start = ProcessStart();
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    std::fprintf(stderr, "stage %-26s %8.1f ms, processor %8.1f ms\n", step,
                 std::chrono::duration<double, std::milli>(Clock::now() - start).count(),
                 static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6);
}

// Notes the end of the intro window's first paint.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            QMetaObject::invokeMethod(
                this, [] { Mark("first paint handled"); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool painted_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    Mark("main entered");
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    Mark("QApplication");

    forms::MessageBoxDialogs dialogs;
    const std::unique_ptr<platform::DisplayModes> display = platform::CreateSystemDisplayModes();
    platform::DesktopLinkOpener links;
    forms::Services services{dialogs, *display, links, &app::LaunchCalculator};
    Mark("services");

    app::Program program(services);
    platform::OnTerminationSignal(&program.intro(), [&program] { program.end(); });
    Mark("windows built");

    FirstPaint firstPaint;
    program.intro().installEventFilter(&firstPaint);
    program.start();
    Mark("intro window show()");
    return QApplication::exec();
}

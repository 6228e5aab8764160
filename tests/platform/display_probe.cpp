// Prints what the program's display service says of the display server it is started on:
// "switchable" or "fixed", then the primary display's size, e.g. "fixed 1920x1080".
#include <QGuiApplication>
#include <cstdio>

#include "DisplayModes.h"

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    const auto display = platform::CreateSystemDisplayModes();
    const QSize size = display->currentSize();
    std::printf("%s %dx%d\n", display->canSwitchModes() ? "switchable" : "fixed", size.width(),
                size.height());
    return 0;
}

#include "DisplayModes.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {
namespace {

// Where the program cannot switch modes: it reports the screen Qt knows and touches nothing.
class FixedDisplayModes : public DisplayModes {
public:
    QSize currentSize() override {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->size() : QSize();
    }
    bool ChangeDisplayResolution(quint16, quint16) override { return false; }
};

}  // namespace

std::unique_ptr<DisplayModes> CreateSystemDisplayModes() {
    return std::make_unique<FixedDisplayModes>();
}

}  // namespace platform

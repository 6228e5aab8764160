#include "XRandrDisplayModes.h"

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>
#include <QRect>

#include <algorithm>
#include <optional>
#include <vector>

// Xlib defines macros (None, Status, Bool, Success) that clash with Qt's names: it comes last.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace platform {
namespace {

using ScreenResources = std::unique_ptr<XRRScreenResources, decltype(&XRRFreeScreenResources)>;
using OutputInfo = std::unique_ptr<XRROutputInfo, decltype(&XRRFreeOutputInfo)>;
using CrtcInfo = std::unique_ptr<XRRCrtcInfo, decltype(&XRRFreeCrtcInfo)>;

// What one CRTC shows, and where.
struct CrtcSetting {
    RRCrtc crtc = None;
    int x = 0;
    int y = 0;
    RRMode mode = None;
    Rotation rotation = RR_Rotate_0;
    std::vector<RROutput> outputs;
};

// Xlib hands protocol errors to one process-wide handler whose default ends the program.
// While a trap is set, the first error is recorded instead.
class ErrorTrap {
public:
    explicit ErrorTrap(Display* display) : display_(display) {
        XSync(display_, False);
        firstError_ = Success;
        previous_ = XSetErrorHandler(&Record);
    }
    ~ErrorTrap() {
        XSync(display_, False);
        XSetErrorHandler(previous_);
    }
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;

    // True when a request sent since the trap was set or last cleared has failed.
    bool failed() {
        XSync(display_, False);
        return firstError_ != Success;
    }
    void clear() {
        XSync(display_, False);
        firstError_ = Success;
    }

private:
    static int Record(Display*, XErrorEvent* error) {
        if (firstError_ == Success) firstError_ = error->error_code;
        return 0;
    }

    static inline unsigned char firstError_ = Success;
    Display* display_;
    XErrorHandler previous_;
};

// While it lives, no other client sees the configuration half changed.
class ServerGrab {
public:
    explicit ServerGrab(Display* display) : display_(display) { XGrabServer(display_); }
    ~ServerGrab() {
        XUngrabServer(display_);
        XSync(display_, False);
    }
    ServerGrab(const ServerGrab&) = delete;
    ServerGrab& operator=(const ServerGrab&) = delete;

private:
    Display* display_;
};

bool Sideways(Rotation rotation) {
    return (rotation & (RR_Rotate_90 | RR_Rotate_270)) != 0;
}

class XRandrDisplayModes final : public DisplayModes {
public:
    XRandrDisplayModes(Display* display, bool version13)
        : display_(display),
          root_(DefaultRootWindow(display)),
          version13_(version13),
          programAtom_(XInternAtom(display, "_SOLIDOS_PROGRAM", False)),
          foundSizeAtom_(XInternAtom(display, "_SOLIDOS_FOUND_SIZE", False)),
          marker_(XCreateWindow(display, root_, -1, -1, 1, 1, 0, CopyFromParent, InputOnly,
                                CopyFromParent, 0, nullptr)) {
        standBehindRecord(false);
        XSync(display_, False);
        const int screen = DefaultScreen(display);
        // The pixel density at connection time, kept when the screen is resized.
        if (DisplayWidthMM(display, screen) > 0 && DisplayHeightMM(display, screen) > 0) {
            millimetresPerPixel_ = {
                double(DisplayWidthMM(display, screen)) / DisplayWidth(display, screen),
                double(DisplayHeightMM(display, screen)) / DisplayHeight(display, screen)};
        }
    }
    ~XRandrDisplayModes() override { XCloseDisplay(display_); }
    XRandrDisplayModes(const XRandrDisplayModes&) = delete;
    XRandrDisplayModes& operator=(const XRandrDisplayModes&) = delete;

    QSize currentSize() override {
        if (const ScreenResources resources = readResources()) {
            if (const CrtcInfo crtc = crtcInfo(*resources, primaryCrtc(*resources))) {
                return QSize(int(crtc->width), int(crtc->height));
            }
        }
        return screenSize();
    }

    // Xwayland marks its outputs "RANDR Emulation": a mode set there only scales the asking
    // client's full-screen windows, and the screen keeps its size for everyone.
    bool canSwitchModes() override {
        const Atom emulation = XInternAtom(display_, "RANDR Emulation", True);
        if (emulation == None) return true;
        const ScreenResources resources = readResources();
        for (int i = 0; resources && i < resources->noutput; ++i) {
            int count = 0;
            Atom* properties = XRRListOutputProperties(display_, resources->outputs[i], &count);
            const bool emulated =
                std::find(properties, properties + count, emulation) != properties + count;
            XFree(properties);
            if (emulated) return false;
        }
        return true;
    }

    // Programs sharing the display agree through the server, so that the last one out puts
    // back the size found before the first switched, whatever the order in which they end.
    // The first to switch records the size it found on the root window, and the programs that
    // stand behind that record (the one that switched, and those that took their size to
    // restore from it) say so on a window of their own. The server destroys that window with
    // the program's connection, however the program ends, so a record that no running program
    // stands behind is stale and ignored.
    bool ChangeDisplayResolution(quint16 width, quint16 height) override {
        const ServerGrab grab(display_);
        const QSize to(width, height);
        const QSize found = currentSize();
        const bool othersStandBehind = othersStandBehindRecord();
        std::optional<QSize> record = foundSizeRecord();
        if (!othersStandBehind && !standsBehindRecord_) record.reset();
        const bool puttingBack = record && to == *record;
        if (puttingBack && othersStandBehind) {
            // The last one out puts it back.
            standBehindRecord(false);
            return true;
        }
        if (!switchPrimary(width, height)) return false;
        if (puttingBack || (to == found && !othersStandBehind)) {
            XDeleteProperty(display_, root_, foundSizeAtom_);
            standBehindRecord(false);
        } else if (to != found) {
            if (!record) {
                const long size[] = {found.width(), found.height()};
                XChangeProperty(display_, root_, foundSizeAtom_, XA_CARDINAL, 32, PropModeReplace,
                                reinterpret_cast<const unsigned char*>(size), 2);
            }
            standBehindRecord(true);
        }
        return true;
    }

    QSize sizeToRestore() override {
        const ServerGrab grab(display_);
        if (const std::optional<QSize> record = foundSizeRecord();
            record && othersStandBehindRecord()) {
            standBehindRecord(true);
            return *record;
        }
        return currentSize();
    }

private:
    std::optional<QSize> foundSizeRecord() {
        const std::vector<long> size = cardinals(root_, foundSizeAtom_);
        if (size.size() != 2) return std::nullopt;
        return QSize(int(size[0]), int(size[1]));
    }

    void standBehindRecord(bool standing) {
        const long value = standing ? 1 : 0;
        XChangeProperty(display_, marker_, programAtom_, XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&value), 1);
        standsBehindRecord_ = standing;
    }

    // Whether another running program's window says it stands behind the record. Called with
    // the server grabbed, so that no window goes away in between.
    bool othersStandBehindRecord() {
        Window rootReturn = None, parent = None;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display_, root_, &rootReturn, &parent, &children, &count)) return false;
        bool standing = false;
        for (unsigned int i = 0; i < count && !standing; ++i) {
            standing = children[i] != marker_ &&
                       cardinals(children[i], programAtom_) == std::vector<long>{1};
        }
        if (children) XFree(children);
        return standing;
    }

    // A property of 32-bit cardinals (Xlib hands them over as longs); empty when absent.
    std::vector<long> cardinals(Window window, Atom property) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, remaining = 0;
        unsigned char* data = nullptr;
        std::vector<long> values;
        if (XGetWindowProperty(display_, window, property, 0, 2, False, XA_CARDINAL, &type, &format,
                               &count, &remaining, &data) == Success &&
            type == XA_CARDINAL && format == 32) {
            const auto* items = reinterpret_cast<const long*>(data);
            values.assign(items, items + count);
        }
        if (data) XFree(data);
        return values;
    }

    bool switchPrimary(quint16 width, quint16 height) {
        const ScreenResources resources = readResources();
        if (!resources) return false;
        const RRCrtc crtc = primaryCrtc(*resources);
        const CrtcInfo info = crtcInfo(*resources, crtc);
        if (!info) return false;

        const CrtcSetting before{
            crtc,           info->x,
            info->y,        info->mode,
            info->rotation, std::vector<RROutput>(info->outputs, info->outputs + info->noutput)};
        CrtcSetting after = before;
        after.mode = sizedMode(*resources, *info, Sideways(info->rotation) ? height : width,
                               Sideways(info->rotation) ? width : height);
        if (after.mode == None) return false;

        const QSize screenBefore = screenSize();
        const QSize screenAfter =
            screenAround(*resources, crtc, QRect(info->x, info->y, width, height));
        if (!withinScreenRange(screenAfter)) return false;
        if (after.mode == before.mode && screenAfter == screenBefore) return true;

        ErrorTrap trap(display_);
        if (apply(*resources, after, screenBefore, screenAfter, trap)) return true;
        trap.clear();
        if (const ScreenResources now = readResources()) {
            apply(*now, before, screenSize(), screenBefore, trap);
        }
        return false;
    }

    ScreenResources readResources() {
        return ScreenResources(version13_ ? XRRGetScreenResourcesCurrent(display_, root_)
                                          : XRRGetScreenResources(display_, root_),
                               &XRRFreeScreenResources);
    }

    OutputInfo outputInfo(XRRScreenResources& resources, RROutput output) {
        return OutputInfo(XRRGetOutputInfo(display_, &resources, output), &XRRFreeOutputInfo);
    }

    // Null for no CRTC and for one that is switched off.
    CrtcInfo crtcInfo(XRRScreenResources& resources, RRCrtc crtc) {
        CrtcInfo info(crtc == None ? nullptr : XRRGetCrtcInfo(display_, &resources, crtc),
                      &XRRFreeCrtcInfo);
        if (info && info->mode == None) info.reset();
        return info;
    }

    // The primary output's CRTC, or that of the first connected output when none is primary.
    RRCrtc primaryCrtc(XRRScreenResources& resources) {
        if (version13_) {
            const RROutput primary = XRRGetOutputPrimary(display_, root_);
            if (primary != None) {
                if (const OutputInfo output = outputInfo(resources, primary);
                    output && output->crtc != None) {
                    return output->crtc;
                }
            }
        }
        for (int i = 0; i < resources.noutput; ++i) {
            const OutputInfo output = outputInfo(resources, resources.outputs[i]);
            if (output && output->connection == RR_Connected && output->crtc != None) {
                return output->crtc;
            }
        }
        return None;
    }

    // A progressive mode of exactly that size that every output of the CRTC can show; the
    // mode in force when it has that size.
    RRMode sizedMode(XRRScreenResources& resources, const XRRCrtcInfo& crtc, unsigned width,
                     unsigned height) {
        auto fits = [&](RRMode id) {
            const XRRModeInfo* begin = resources.modes;
            const XRRModeInfo* end = begin + resources.nmode;
            const XRRModeInfo* mode =
                std::find_if(begin, end, [id](const XRRModeInfo& info) { return info.id == id; });
            return mode != end && mode->width == width && mode->height == height &&
                   (mode->modeFlags & RR_Interlace) == 0;
        };
        auto offeredByAll = [&](RRMode id) {
            for (int i = 0; i < crtc.noutput; ++i) {
                const OutputInfo output = outputInfo(resources, crtc.outputs[i]);
                if (!output || std::find(output->modes, output->modes + output->nmode, id) ==
                                   output->modes + output->nmode) {
                    return false;
                }
            }
            return true;
        };
        if (fits(crtc.mode)) return crtc.mode;
        if (crtc.noutput == 0) return None;
        const OutputInfo first = outputInfo(resources, crtc.outputs[0]);
        if (!first) return None;
        for (int i = 0; i < first->nmode; ++i) {
            if (fits(first->modes[i]) && offeredByAll(first->modes[i])) return first->modes[i];
        }
        return None;
    }

    // The smallest screen that holds every lit CRTC, `crtc` taking `area`; other monitors
    // keep their places.
    QSize screenAround(XRRScreenResources& resources, RRCrtc crtc, const QRect& area) {
        QRect bounds = area;
        for (int i = 0; i < resources.ncrtc; ++i) {
            if (resources.crtcs[i] == crtc) continue;
            if (const CrtcInfo other = crtcInfo(resources, resources.crtcs[i])) {
                bounds |= QRect(other->x, other->y, int(other->width), int(other->height));
            }
        }
        return QSize(bounds.right() + 1, bounds.bottom() + 1);
    }

    bool withinScreenRange(const QSize& size) {
        int minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
        if (!XRRGetScreenSizeRange(display_, root_, &minWidth, &minHeight, &maxWidth, &maxHeight)) {
            return false;
        }
        return size.width() >= minWidth && size.height() >= minHeight && size.width() <= maxWidth &&
               size.height() <= maxHeight;
    }

    // The root window's size as the server has it now (Xlib's DisplayWidth is a copy made
    // when the connection opened).
    QSize screenSize() {
        Window root = None;
        int x = 0, y = 0;
        unsigned width = 0, height = 0, border = 0, depth = 0;
        if (!XGetGeometry(display_, root_, &root, &x, &y, &width, &height, &border, &depth)) {
            return {};
        }
        return QSize(int(width), int(height));
    }

    void setScreenSize(const QSize& size) {
        XRRSetScreenSize(display_, root_, size.width(), size.height(),
                         int(size.width() * millimetresPerPixel_.first + 0.5),
                         int(size.height() * millimetresPerPixel_.second + 0.5));
    }

    // The screen grows before the CRTC changes and shrinks after, so that the CRTC always fits.
    bool apply(XRRScreenResources& resources, CrtcSetting setting, const QSize& screenNow,
               const QSize& screenTo, ErrorTrap& trap) {
        const QSize larger = screenNow.expandedTo(screenTo);
        if (larger != screenNow) {
            setScreenSize(larger);
            if (trap.failed()) return false;
        }
        const Status status = XRRSetCrtcConfig(display_, &resources, setting.crtc, CurrentTime,
                                               setting.x, setting.y, setting.mode, setting.rotation,
                                               setting.outputs.data(), int(setting.outputs.size()));
        if (status != RRSetConfigSuccess || trap.failed()) return false;
        if (screenTo != larger) {
            setScreenSize(screenTo);
            if (trap.failed()) return false;
        }
        return true;
    }

    Display* display_;
    Window root_;
    bool version13_;
    Atom programAtom_;
    Atom foundSizeAtom_;
    Window marker_;
    bool standsBehindRecord_ = false;
    std::pair<double, double> millimetresPerPixel_{25.4 / 96, 25.4 / 96};
};

}  // namespace

std::unique_ptr<DisplayModes> CreateXRandrDisplayModes(const QByteArray& displayName) {
    Display* display = XOpenDisplay(displayName.isEmpty() ? nullptr : displayName.constData());
    if (!display) return nullptr;
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XRRQueryExtension(display, &eventBase, &errorBase) ||
        !XRRQueryVersion(display, &major, &minor) || major < 1 || (major == 1 && minor < 2)) {
        XCloseDisplay(display);
        return nullptr;
    }
    return std::make_unique<XRandrDisplayModes>(display, major > 1 || minor >= 3);
}

QByteArray QtX11DisplayName() {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    return display ? QByteArray(DisplayString(display)) : QByteArray();
}

}  // namespace platform

// Watches a program start from outside, as an X client of the same server:
//   startup_probe --name TITLE [--settle-ms N] [--click DX,DY] -- program [arguments]
// It listens on the root window for new top-level windows, then starts the program and prints
// one line of figures:
//   mapped_ms   from just before the program is started to the mapping of its window TITLE
//   painted_ms  to the first non-black pixel at that window's centre (run the server with a
//               black root, -br, so that an unpainted window reads black); -1 when unknown
//   cpu_ms      processor time the program's threads had used when the window was mapped
//   runq_ms     time its main thread had spent ready to run but waiting for a processor: high
//               when the machine is busy with other work, and then mapped_ms is inflated
//   vmhwm_kb    the program's peak resident memory (VmHWM), read after the settling time
//   maxrss_kb   the same peak as the kernel reports it when the program has ended
// With --click, once settled it clicks at DX,DY from the window's top-left corner with xdotool
// and adds:
//   click_ms     from the start of the click to the mapping of a second window titled TITLE
//   xdotool_ms   how long xdotool ran: the click happened within that time
// Events are read as the server sends them; the clock is CLOCK_MONOTONIC. The program finds the
// moment it was started, in nanoseconds of that clock, in STARTUP_PROBE_START_NS.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Options {
    std::string name;
    int settleMs = 1000;
    std::optional<std::pair<int, int>> click;
    std::vector<char*> command;
};

[[noreturn]] void Usage(const char* program) {
    std::fprintf(stderr,
                 "usage: %s --name TITLE [--settle-ms N] [--click DX,DY] -- program [arguments]\n",
                 program);
    std::exit(2);
}

Options Parse(int argc, char* argv[]) {
    Options options;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--name") == 0 && hasValue) {
            options.name = argv[++i];
        } else if (std::strcmp(argv[i], "--settle-ms") == 0 && hasValue) {
            options.settleMs = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--click") == 0 && hasValue) {
            int dx = 0;
            int dy = 0;
            if (std::sscanf(argv[++i], "%d,%d", &dx, &dy) != 2) Usage(argv[0]);
            options.click = std::make_pair(dx, dy);
        } else {
            Usage(argv[0]);
        }
    }
    for (++i; i < argc; ++i) options.command.push_back(argv[i]);
    if (options.name.empty() || options.command.empty()) Usage(argv[0]);
    options.command.push_back(nullptr);
    return options;
}

std::string WindowName(Display* display, Window window) {
    const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::string name;
    if (XGetWindowProperty(display, window, netWmName, 0, 256, False, utf8, &type, &format, &items,
                           &after, &data) == Success &&
        data != nullptr) {
        name.assign(reinterpret_cast<const char*>(data), items);
    }
    if (data != nullptr) XFree(data);
    if (name.empty()) {
        char* plain = nullptr;
        if (XFetchName(display, window, &plain) && plain != nullptr) {
            name = plain;
            XFree(plain);
        }
    }
    return name;
}

// Windows may vanish while they are looked at.
int IgnoreXErrors(Display*, XErrorEvent*) {
    return 0;
}

class Watcher {
public:
    Watcher(Display* display, std::string name) : display_(display), name_(std::move(name)) {
        XSetErrorHandler(&IgnoreXErrors);
        XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
        XSync(display_, False);
    }

    // The next window titled with the name to be mapped, other than those in `seen`; none
    // when nothing came within the timeout.
    std::optional<Window> WaitForMapping(const std::set<Window>& seen, int timeoutMs) {
        const Clock::time_point start = Clock::now();
        while (true) {
            while (XPending(display_) > 0) {
                XEvent event;
                XNextEvent(display_, &event);
                std::optional<Window> candidate;
                if (event.type == CreateNotify) {
                    XSelectInput(display_, event.xcreatewindow.window, PropertyChangeMask);
                } else if (event.type == MapNotify) {
                    mapped_.insert(event.xmap.window);
                    candidate = event.xmap.window;
                } else if (event.type == UnmapNotify) {
                    mapped_.erase(event.xunmap.window);
                } else if (event.type == PropertyNotify && mapped_.count(event.xproperty.window)) {
                    candidate = event.xproperty.window;  // titled after being mapped
                }
                if (candidate && !seen.count(*candidate) &&
                    WindowName(display_, *candidate) == name_)
                    return candidate;
            }
            const int left = timeoutMs - static_cast<int>(MillisecondsSince(start));
            if (left <= 0) return std::nullopt;
            pollfd connection{ConnectionNumber(display_), POLLIN, 0};
            poll(&connection, 1, left);
        }
    }

    // Polls the window's centre until a pixel there is not black. None when nothing was
    // painted within the timeout, or when the centre was not black at the first look: then the
    // program drew before this probe got the processor back, or the server's root is not black.
    std::optional<double> WaitForPaint(Window window, Clock::time_point start, int timeoutMs) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display_, window, &attributes)) return std::nullopt;
        const int x = attributes.width / 2 - 4;
        const int y = attributes.height / 2 - 4;
        const auto centreIsBlack = [&] {
            XImage* image = XGetImage(display_, window, x, y, 8, 8, AllPlanes, ZPixmap);
            if (image == nullptr) return true;
            bool black = true;
            for (int row = 0; row < 8 && black; ++row)
                for (int column = 0; column < 8 && black; ++column)
                    black = XGetPixel(image, column, row) == 0;
            XDestroyImage(image);
            return black;
        };
        if (!centreIsBlack()) {
            std::fprintf(stderr, "startup_probe: \"%s\" was not black at the first look\n",
                         name_.c_str());
            return std::nullopt;
        }
        const Clock::time_point polling = Clock::now();
        while (MillisecondsSince(polling) < timeoutMs) {
            if (!centreIsBlack()) return MillisecondsSince(start);
            usleep(1000);
        }
        return std::nullopt;
    }

    std::pair<int, int> Origin(Window window) {
        int x = 0;
        int y = 0;
        Window child = 0;
        XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
        return {x, y};
    }

private:
    Display* display_;
    std::string name_;
    std::set<Window> mapped_;
};

pid_t Start(const std::vector<char*>& command) {
    const auto now = Clock::now().time_since_epoch();
    setenv(
        "STARTUP_PROBE_START_NS",
        std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()).c_str(),
        1);
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(command[0], command.data());
        std::perror(command[0]);
        _exit(127);
    }
    return pid;
}

// Processor time used by all of the program's live threads, and time its main thread spent
// ready to run but waiting for a processor, in milliseconds (schedstat counts nanoseconds).
std::pair<double, double> SchedulerTimes(pid_t pid) {
    const std::filesystem::path process = "/proc/" + std::to_string(pid);
    const auto read = [](const std::filesystem::path& file) {
        std::ifstream schedstat(file);
        double onCpu = 0;
        double onQueue = 0;
        schedstat >> onCpu >> onQueue;
        return std::make_pair(onCpu / 1e6, onQueue / 1e6);
    };
    double running = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(process / "task", error))
        running += read(task.path() / "schedstat").first;
    return {running, read(process / "schedstat").second};
}

long PeakResidentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

// Asks the program to end, as a desktop session would, and collects its peak memory.
long Stop(pid_t pid) {
    kill(pid, SIGTERM);
    rusage usage{};
    int status = 0;
    for (int waited = 0; waited < 5000; waited += 10) {
        if (wait4(pid, &status, WNOHANG, &usage) == pid) return usage.ru_maxrss;
        usleep(10000);
    }
    kill(pid, SIGKILL);
    wait4(pid, &status, 0, &usage);
    return usage.ru_maxrss;
}

int RunXdotool(std::vector<std::string> arguments) {
    std::vector<char*> command;
    for (std::string& argument : arguments) command.push_back(argument.data());
    command.push_back(nullptr);
    int status = 0;
    waitpid(Start(command), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    const Options options = Parse(argc, argv);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "startup_probe: cannot open the X display\n");
        return 1;
    }
    Watcher watcher(display, options.name);

    const Clock::time_point start = Clock::now();
    const pid_t pid = Start(options.command);  // the fork is counted in the start-up
    const std::optional<Window> window = watcher.WaitForMapping({}, 30000);
    if (!window) {
        std::fprintf(stderr, "startup_probe: no window \"%s\" within 30 s\n", options.name.c_str());
        Stop(pid);
        return 1;
    }
    const double mappedMs = MillisecondsSince(start);
    const auto [cpuMs, runQueueMs] = SchedulerTimes(pid);
    const std::optional<double> paintedMs = watcher.WaitForPaint(*window, start, 10000);
    usleep(static_cast<useconds_t>(options.settleMs) * 1000);

    std::string clickFigures;
    bool clicked = true;
    if (options.click) {
        const auto [x, y] = watcher.Origin(*window);
        RunXdotool({"xdotool", "mousemove", "--sync", std::to_string(x + options.click->first),
                    std::to_string(y + options.click->second)});
        const Clock::time_point clickStart = Clock::now();
        RunXdotool({"xdotool", "click", "1"});
        const double xdotoolMs = MillisecondsSince(clickStart);
        const std::optional<Window> next = watcher.WaitForMapping({*window}, 30000);
        clicked = next.has_value();
        char figures[96];
        std::snprintf(figures, sizeof figures, " click_ms=%.1f xdotool_ms=%.1f",
                      next ? MillisecondsSince(clickStart) : -1.0, xdotoolMs);
        clickFigures = figures;
    }

    const long vmhwmKb = PeakResidentKb(pid);
    const long maxrssKb = Stop(pid);
    std::printf(
        "mapped_ms=%.1f painted_ms=%.1f cpu_ms=%.1f runq_ms=%.1f vmhwm_kb=%ld maxrss_kb=%ld%s\n",
        mappedMs, paintedMs.value_or(-1.0), cpuMs, runQueueMs, vmhwmKb, maxrssKb,
        clickFigures.c_str());
    XCloseDisplay(display);
    return clicked ? 0 : 1;
}

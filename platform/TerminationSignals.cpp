/*
 * Carries signals out of the signal handler through a pipe. The handler writes one byte per
 * signal, a socket notifier wakes the event loop, and drain() reads the bytes and emits them as
 * signal numbers. The handler can reach only globals, so the pipe's write end and the replaced
 * signal actions are shared by the process.
 */
#include "TerminationSignals.h"

#ifdef Q_OS_UNIX
#include <QPointer>
#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>
#include <array>
#include <cerrno>
#include <csignal>
#endif

namespace platform {

#ifdef Q_OS_UNIX
namespace {

constexpr std::array kSignals{SIGTERM, SIGINT, SIGHUP};

// The handler only writes the signal's number down the pipe: write is async-signal-safe.
volatile std::sig_atomic_t signalPipe = -1;
// previousActions[i] belongs to kSignals[i]; the destructor puts them back by the same index.
std::array<struct sigaction, kSignals.size()> previousActions{};

void WriteSignalNumber(int number) {
    // The handler may interrupt code that is about to read errno, so write must not leave its own
    // value there.
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const ssize_t written = ::write(signalPipe, &byte, 1);
    errno = savedErrno;
}

bool MakeNonBlockingAndCloseOnExec(int fd) {
    // Non-blocking, so that a full pipe drops the byte instead of hanging the handler;
    // close-on-exec, so that started programs don't inherit the pipe.
    return ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK) == 0 &&
           ::fcntl(fd, F_SETFD, FD_CLOEXEC) == 0;
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    Q_ASSERT(signalPipe == -1);
    int ends[2];
    if (::pipe(ends) != 0) return;
    readEnd_ = ends[0];
    writeEnd_ = ends[1];
    if (!MakeNonBlockingAndCloseOnExec(readEnd_) || !MakeNonBlockingAndCloseOnExec(writeEnd_)) {
        return;
    }
    auto* notifier = new QSocketNotifier(readEnd_, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &TerminationSignals::drain);

    // Set before the handlers are installed: a signal arriving in between would otherwise be
    // written to -1 and lost.
    signalPipe = writeEnd_;
    struct sigaction action {};
    action.sa_handler = &WriteSignalNumber;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        ::sigaction(kSignals[i], &action, &previousActions[i]);
    }
}

TerminationSignals::~TerminationSignals() {
    // False when the setup failed and no action was replaced. Otherwise the old actions return
    // first and the pipe closes last, so the handler never writes to a closed descriptor.
    if (signalPipe == writeEnd_ && writeEnd_ != -1) {
        for (std::size_t i = 0; i < kSignals.size(); ++i) {
            ::sigaction(kSignals[i], &previousActions[i], nullptr);
        }
        signalPipe = -1;
    }
    if (readEnd_ != -1) ::close(readEnd_);
    if (writeEnd_ != -1) ::close(writeEnd_);
}

void TerminationSignals::drain() {
    std::array<unsigned char, 64> numbers{};
    // Bytes beyond 64 stay in the pipe and wake the notifier again; a failed read gives -1 and the
    // loop is skipped.
    const ssize_t count = ::read(readEnd_, numbers.data(), numbers.size());
    // A receiver may end this object's life; nothing of it is used after the first emit.
    const QPointer<TerminationSignals> alive(this);
    for (ssize_t i = 0; i < count && alive; ++i) emit received(numbers[std::size_t(i)]);
}

#else

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {}
TerminationSignals::~TerminationSignals() = default;
void TerminationSignals::drain() {}

#endif

void OnTerminationSignal(QObject* context, std::function<void()> handler) {
    auto* watcher = new TerminationSignals(context);
    QObject::connect(watcher, &TerminationSignals::received, context,
                     [handler = std::move(handler)](int) { handler(); });
}

}  // namespace platform

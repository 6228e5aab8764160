#include "PrintServer.h"

#include <QPrinterInfo>

#if defined(SOLIDOS_CUPS)
#include <cups/cups.h>

#include <QLibrary>
#include <memory>
#include <optional>
#endif

namespace platform {

namespace {

// The system's printing service through Qt: no deadline of its own.
DefaultPrinter AskThroughQt() {
    return QPrinterInfo::defaultPrinter().isNull() ? DefaultPrinter::None : DefaultPrinter::Set;
}

}  // namespace

#if defined(SOLIDOS_CUPS)

namespace {

// The CUPS library's calls that the question needs. The library, with the security and
// network libraries it brings along, is loaded the first time the print server is asked, so
// that a run that prints nothing does not load it at start-up.
struct CupsCalls {
    decltype(&cupsServer) server = nullptr;
    decltype(&ippPort) port = nullptr;
    decltype(&cupsEncryption) encryption = nullptr;
    decltype(&httpConnect2) connect = nullptr;
    decltype(&httpClose) close = nullptr;
    decltype(&httpSetTimeout) setTimeout = nullptr;
    decltype(&cupsGetNamedDest) namedDestination = nullptr;
    decltype(&cupsFreeDests) freeDestinations = nullptr;
};

// None when the library or one of its calls is missing.
const CupsCalls* Cups() {
    static const std::optional<CupsCalls> calls = []() -> std::optional<CupsCalls> {
        QLibrary library(QStringLiteral("cups"), 2);  // stays loaded: QLibrary never unloads
        CupsCalls found;
        const auto resolve = [&library]<class Function>(Function*& call, const char* name) {
            call = reinterpret_cast<Function*>(library.resolve(name));
            return call != nullptr;
        };
        if (resolve(found.server, "cupsServer") && resolve(found.port, "ippPort") &&
            resolve(found.encryption, "cupsEncryption") && resolve(found.connect, "httpConnect2") &&
            resolve(found.close, "httpClose") && resolve(found.setTimeout, "httpSetTimeout") &&
            resolve(found.namedDestination, "cupsGetNamedDest") &&
            resolve(found.freeDestinations, "cupsFreeDests"))
            return found;
        return std::nullopt;
    }();
    return calls ? &*calls : nullptr;
}

// Called by the CUPS library when a read or write has waited for the whole timeout: records
// the silence and gives up the wait.
int GiveUp(http_t*, void* silent) {
    *static_cast<bool*>(silent) = true;
    return 0;
}

}  // namespace

DefaultPrinter AskForDefaultPrinter(std::chrono::milliseconds deadline) {
    const CupsCalls* cups = Cups();
    if (!cups) return AskThroughQt();
    // A connection of this call's own: the library's shared one has no deadline.
    const std::unique_ptr<http_t, decltype(&httpClose)> server(
        cups->connect(cups->server(), cups->port(), nullptr, AF_UNSPEC, cups->encryption(), 1,
                      static_cast<int>(deadline.count()), nullptr),
        cups->close);
    if (!server) return DefaultPrinter::None;
    bool silent = false;
    cups->setTimeout(server.get(), std::chrono::duration<double>(deadline).count(), &GiveUp,
                     &silent);
    cups_dest_t* destination = cups->namedDestination(server.get(), nullptr, nullptr);
    if (destination) {
        cups->freeDestinations(1, destination);
        return DefaultPrinter::Set;
    }
    return silent ? DefaultPrinter::NoAnswer : DefaultPrinter::None;
}

#else

// Elsewhere the system's printing service answers locally.
DefaultPrinter AskForDefaultPrinter(std::chrono::milliseconds) {
    return AskThroughQt();
}

#endif

}  // namespace platform

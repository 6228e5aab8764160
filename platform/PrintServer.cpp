#include "PrintServer.h"

#if defined(SOLIDOS_CUPS)
#include <cups/cups.h>

#include <memory>
#else
#include <QPrinterInfo>
#endif

namespace platform {

#if defined(SOLIDOS_CUPS)

namespace {

// Called by the CUPS library when a read or write has waited for the whole timeout: records
// the silence and gives up the wait.
int GiveUp(http_t*, void* silent) {
    *static_cast<bool*>(silent) = true;
    return 0;
}

}  // namespace

DefaultPrinter AskForDefaultPrinter(std::chrono::milliseconds deadline) {
    // A connection of this call's own: the library's shared one has no deadline.
    const std::unique_ptr<http_t, decltype(&httpClose)> server(
        httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                     static_cast<int>(deadline.count()), nullptr),
        &httpClose);
    if (!server) return DefaultPrinter::None;
    bool silent = false;
    httpSetTimeout(server.get(), std::chrono::duration<double>(deadline).count(), &GiveUp, &silent);
    cups_dest_t* destination = cupsGetNamedDest(server.get(), nullptr, nullptr);
    if (destination) {
        cupsFreeDests(1, destination);
        return DefaultPrinter::Set;
    }
    return silent ? DefaultPrinter::NoAnswer : DefaultPrinter::None;
}

#else

// Elsewhere the system's printing service answers locally, without a deadline.
DefaultPrinter AskForDefaultPrinter(std::chrono::milliseconds) {
    return QPrinterInfo::defaultPrinter().isNull() ? DefaultPrinter::None : DefaultPrinter::Set;
}

#endif

}  // namespace platform

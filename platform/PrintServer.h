// Asking the print server, with a deadline, whether a default printer is set.
#pragma once

#include <chrono>

namespace platform {

enum class DefaultPrinter {
    Set,       // the server names a default printer
    None,      // no default printer, or no print server to ask
    NoAnswer,  // a print server took the question and gave no answer in time
};

// Blocks for at most about `deadline` (once to connect, once per request); call it off the
// event loop.
DefaultPrinter AskForDefaultPrinter(std::chrono::milliseconds deadline);

}  // namespace platform

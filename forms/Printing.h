// What the windows that print share: asking the print server without hanging, and the print
// dialog's page range.
#pragma once

#include "PrintServer.h"

class QPrintDialog;

namespace forms {

// Asks the print server for its default printer on a thread of its own, while the windows
// keep answering, with the wait cursor; it answers within 5 s.
platform::DefaultPrinter AskPrintServer();

// The message for a print server that cannot print now, for a box; null when a default
// printer is set. Marked in the scope "forms::Messages".
const char* PrintServerProblem(platform::DefaultPrinter answer);

// Keeps the print dialog's range at the whole document.
void KeepWholeRange(QPrintDialog& dialog);

}  // namespace forms

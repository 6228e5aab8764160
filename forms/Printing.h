// What the windows that print or save a document share: asking the print server without
// hanging, the print dialog's page range, and writing a PDF whole or not at all.
#pragma once

#include <QPageSize>
#include <QString>
#include <functional>

#include "PrintServer.h"

class QPdfWriter;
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

// Writes a PDF document to `path` through a QSaveFile, so that a failure leaves behind no file,
// or the one that stood there. `paint` paints the pages onto a writer that has the document's
// `title`, the program as its creator and `paper`; it answers false when painting failed.
// Returns the message for the user, which names the whole path, or nothing once written.
QString WritePdf(const QString& path, const QString& title, const QPageSize& paper,
                 const std::function<bool(QPdfWriter&)>& paint);

}  // namespace forms

// Printing, saving as PDF and copying the worked answer of the page shown, and printing or
// saving the net of its solid to cut out and fold.
#pragma once

#include <QObject>
#include <QPageSize>
#include <functional>
#include <memory>
#include <optional>

#include "Dialogs.h"
#include "Sheet.h"

class QAction;
class QPrinter;
class QWidget;

namespace forms {

class Announcer;

class SheetActions : public QObject {
    Q_OBJECT
public:
    // `page` reads the page shown, or nothing while it has no results.
    SheetActions(QWidget* window, Dialogs& dialogs, Announcer& announcer,
                 std::function<std::optional<PageState>()> page);
    ~SheetActions() override;

    QAction* print;
    QAction* savePdf;
    QAction* copy;
    QAction* cutout;

    // Enables the actions while the page shown has results; called as results come and go.
    void refresh();

    void printSheet();
    void saveSheet();
    void copySheet();
    void makeCutout();

private:
    std::optional<SheetForm> chooseForm();
    void saveSheet(const Sheet& sheet, SheetForm form);
    // Asks the print server, then the print dialog, on the territory's paper: the printer
    // chosen, or null. A print server that cannot print has `saveInstead` offered.
    QPrinter* askPrinter(QAction* action, const std::function<void()>& saveInstead);
    // Asks where to save the PDF, suggesting `stem`.pdf in the documents folder, and has `write`
    // write it there (its answer: empty, or the message for what failed). `saved` is announced
    // with the path.
    void savePdfAs(const QString& stem, const std::function<QString(const QString&)>& write,
                   const QString& saved);

    QWidget* window_;
    Dialogs& dialogs_;
    Announcer& announcer_;
    std::function<std::optional<PageState>()> page_;
    // The printer of the last accepted dialog, kept for the run; made as it is first needed.
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace forms

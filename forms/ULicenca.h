// The usage licence window, opened from the home window's main menu: the agreement, read-only,
// and a toolbar button that prints it.
#pragma once

#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <memory>

#include "Dialogs.h"
#include "ModalWindow.h"

class QPrinter;

namespace forms {

// The printer of the last accepted print dialog, with its settings and number of copies, kept
// for the rest of the run so that a later dialog opens on it. Made when first asked for: Qt's
// print support loads the print system, which a run that prints nothing never needs.
class PrinterChoice {
public:
    PrinterChoice();
    ~PrinterChoice();
    QPrinter& printer();

private:
    std::unique_ptr<QPrinter> printer_;
};

class TFormLicenca : public ModalWindow {
    Q_OBJECT

public:
    TFormLicenca(Dialogs& dialogs, PrinterChoice& printers);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ToolButton2Click();

    Dialogs& dialogs_;
    PrinterChoice& printers_;
    QToolBar* ToolBar1;
    QToolButton* ToolButton2;
    QTextEdit* Editor;
};

// The agreement, as the licence window shows and prints it.
QString LicenceAgreement();

}  // namespace forms

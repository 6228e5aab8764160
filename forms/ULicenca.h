// The usage licence window, opened from the home window's main menu: the agreement, read-only,
// and a toolbar button that prints it.
#pragma once

#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

#include "Dialogs.h"
#include "ModalWindow.h"

namespace forms {

class TFormLicenca : public ModalWindow {
public:
    explicit TFormLicenca(Dialogs& dialogs);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ToolButton2Click();

    Dialogs& dialogs_;
    QToolBar* ToolBar1;
    QToolButton* ToolButton2;
    QTextEdit* Editor;
};

// The agreement, as the licence window shows and prints it.
QString LicenceAgreement();

}  // namespace forms

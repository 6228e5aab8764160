// The version window, opened from the home window's menus: the program's name, the rights
// holder and the maker's e-mail address, closed by its one button.
#pragma once

#include <QPushButton>

#include "Dialogs.h"
#include "ModalWindow.h"

namespace forms {

class TFormVersao : public ModalWindow {
    Q_OBJECT

public:
    // `dialogs` shows what its button's handler might raise.
    explicit TFormVersao(Dialogs& dialogs);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BBtnOkClick();

    QPushButton* BBtnOk;
};

}  // namespace forms

// The version window, opened from the home window's menus: the program's name, the rights
// holder and the maker's e-mail address, closed by its one button.
#pragma once

#include <QPushButton>

#include "ModalWindow.h"

namespace forms {

class TFormVersao : public ModalWindow {
public:
    TFormVersao();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BBtnOkClick();

    QPushButton* BBtnOk;
};

}  // namespace forms

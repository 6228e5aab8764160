// The installation requirements window, opened from the home window's menus.
#pragma once

#include "ModalWindow.h"

namespace forms {

class TFormRequisitos : public ModalWindow {
    Q_OBJECT

public:
    TFormRequisitos();
};

}  // namespace forms

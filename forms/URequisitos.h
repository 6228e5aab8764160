// The installation requirements window, opened from the home window's menus.
#pragma once

#include "ModalWindow.h"

namespace forms {

class TFormRequisitos : public ModalWindow {
public:
    TFormRequisitos();
};

}  // namespace forms

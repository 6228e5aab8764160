// The how-to window, opened by the solids window's help button.
#pragma once

#include "ModalWindow.h"

namespace forms {

class TFormUTVolume : public ModalWindow {
public:
    TFormUTVolume();
};

}  // namespace forms

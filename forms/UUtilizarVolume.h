// The how-to window, opened by the solids window's help button.
#pragma once

#include "ModalWindow.h"

namespace forms {

class TFormUTVolume : public ModalWindow {
    Q_OBJECT

public:
    TFormUTVolume();
};

}  // namespace forms

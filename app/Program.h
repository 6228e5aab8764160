// The program's three long-lived windows and the one place that decides when it ends.
#pragma once

#include <QCoreApplication>
#include <functional>
#include <optional>

#include "Services.h"
#include "UEntrada.h"
#include "USelecao.h"
#include "UVolume.h"

namespace app {

class Program {
public:
    // Creates the intro window, which runs the display guard. The home window and the solids
    // window follow in this order, once the intro window has been painted (or as soon as one
    // of them is asked for), since both stay hidden until called. Wired: "Avançar" on the
    // intro window shows the home window modally, the home window's "Avançar" brings the
    // solids window forward, closing the home window closes the intro window, and closing the
    // intro window ends the program. `quit` tells the event loop to end; tests give one that
    // only records it.
    explicit Program(
        forms::Services& services, std::function<void()> quit = [] { QCoreApplication::exit(0); });

    // Shows the intro window. When the display guard found a screen that still does not fit,
    // the program ends as soon as the event loop runs, without putting any mode back.
    void start();

    // Puts the display mode found at start back, once, and tells the event loop to end. Also
    // the way out on a termination signal.
    void end();

    forms::TFormEntrada& intro() { return intro_; }
    forms::TFormSelecao& home();
    forms::TFormVolume& solids();

private:
    void buildHiddenWindows();

    forms::Services& services_;
    std::function<void()> quit_;
    bool ended_ = false;
    forms::TFormEntrada intro_;
    std::optional<forms::TFormSelecao> home_;
    std::optional<forms::TFormVolume> solids_;
};

}  // namespace app

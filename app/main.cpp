#include <QApplication>

#include "Desktop.h"
#include "Dialogs.h"
#include "DisplayModes.h"
#include "Services.h"
#include "UEntrada.h"
#include "UFuncao.h"
#include "USelecao.h"
#include "UVolume.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // The program ends when the intro window or the home window closes, not with the last
    // window on the screen.
    QApplication::setQuitOnLastWindowClosed(false);

    forms::MessageBoxDialogs dialogs;
    const std::unique_ptr<platform::DisplayModes> display = platform::CreateSystemDisplayModes();
    platform::DesktopLinkOpener links;
    forms::Services services{dialogs, *display, links, &app::LaunchCalculator};

    forms::TFormEntrada intro(services);
    forms::TFormSelecao home(services, intro);
    forms::TFormVolume solids(services);
    intro.setHomeWindow(&home);
    home.setSolidsWindow(&solids);

    intro.show();
    return QApplication::exec();
}

#include <QApplication>
#include <QPointer>

#include "Desktop.h"
#include "Dialogs.h"
#include "DisplayModes.h"
#include "Services.h"
#include "TerminationSignals.h"
#include "UEntrada.h"
#include "UFuncao.h"
#include "USelecao.h"
#include "UVolume.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("example.quorvane.Solidos"));
    // The program ends when the intro window or the home window closes, not with the last
    // window on the screen.
    QApplication::setQuitOnLastWindowClosed(false);

    forms::MessageBoxDialogs dialogs;
    const std::unique_ptr<platform::DisplayModes> display = platform::CreateSystemDisplayModes();
    platform::DesktopLinkOpener links;
    forms::Services services{dialogs, *display, links, &app::LaunchCalculator};

    // Told to stop (SIGTERM, SIGINT, SIGHUP), the program ends through the intro window's close,
    // which puts the display mode back: X keeps a switched mode after its client is gone. The
    // signals are caught before the intro window's resolution question: told to stop while it
    // is up, the program ends with nothing switched.
    QPointer<forms::TFormEntrada> built;
    bool told = false;
    platform::OnTerminationSignal(&application, [&built, &told] {
        told = true;
        if (built) built->FormClose();
        QCoreApplication::exit(0);
    });
    forms::TFormEntrada intro(services);
    if (told) return 0;
    built = &intro;
    forms::TFormSelecao home(services, intro);
    forms::TFormVolume solids(services);
    intro.setHomeWindow(&home);
    home.setSolidsWindow(&solids);

    intro.show();
    return QApplication::exec();
}

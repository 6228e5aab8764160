#include <QApplication>

#include "Desktop.h"
#include "Dialogs.h"
#include "DisplayModes.h"
#include "Program.h"
#include "QtTranslations.h"
#include "Services.h"
#include "TerminationSignals.h"
#include "UFuncao.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    app::InstallQtTranslations(application);
    QGuiApplication::setDesktopFileName(QStringLiteral("example.quorvane.Solidos"));
    // The program ends when the intro window or the home window closes, not with the last
    // window on the screen.
    QApplication::setQuitOnLastWindowClosed(false);

    forms::MessageBoxDialogs dialogs;
    const std::unique_ptr<platform::DisplayModes> display = platform::CreateSystemDisplayModes();
    platform::DesktopLinkOpener links;
    forms::Services services{dialogs, *display, links, &app::LaunchCalculator};

    app::Program program(services);
    // Told to stop (SIGTERM, SIGINT, SIGHUP), the program ends as when its windows close,
    // putting the display mode back: X keeps a switched mode after its client is gone.
    platform::OnTerminationSignal(&program.intro(), [&program] { program.end(); });
    program.start();
    return QApplication::exec();
}

#include <QApplication>
#include <QLocale>
#include <QSettings>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "Desktop.h"
#include "Dialogs.h"
#include "DisplayModes.h"
#include "ExerciseChoices.h"
#include "Program.h"
#include "Services.h"
#include "TerminationSignals.h"
#include "Translations.h"
#include "UFuncao.h"
#include "Widgets.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // The system's language, unless "--lang pt_BR|es|en" asks for another.
    QString mistake;
    const std::optional<app::Language> asked =
        app::LanguageAskedFor(QCoreApplication::arguments(), &mistake);
    if (!mistake.isEmpty()) {
        std::fprintf(stderr, "Solidos: %s\n", qPrintable(mistake));
        return 2;
    }
    // The exercise's unit and π as the user last chose them, unless "--unit" or "--pi" asks
    // for others in this run.
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Solidos"),
                       QStringLiteral("Solidos"));
    const calc::Exercise exercise = app::ExerciseAskedFor(QCoreApplication::arguments(),
                                                          app::StoredExercise(settings), &mistake);
    if (!mistake.isEmpty()) {
        std::fprintf(stderr, "Solidos: %s\n", qPrintable(mistake));
        return 2;
    }
    app::InstallTranslations(application,
                             asked.value_or(app::LanguageFor(QLocale::system().uiLanguages())));
    QGuiApplication::setDesktopFileName(QStringLiteral("example.quorvane.Solidos"));
    // The program ends when the intro window or the home window closes, not with the last
    // window on the screen.
    QApplication::setQuitOnLastWindowClosed(false);
    forms::KeepScreenReadersCurrent();

    forms::MessageBoxDialogs dialogs;
    const std::unique_ptr<platform::DisplayModes> display = platform::CreateSystemDisplayModes();
    platform::DesktopLinkOpener links;
    forms::Services services{dialogs,
                             *display,
                             links,
                             &app::LaunchCalculator,
                             exercise,
                             [&settings](const calc::Exercise& chosen) {
                                 app::StoreExercise(settings, chosen); }};

    // Told to stop (SIGTERM, SIGINT, SIGHUP), the program ends as when its windows close,
    // putting the display mode back: X keeps a switched mode after its client is gone. The
    // signals are caught before the intro window's resolution question: told to stop while it
    // is up, the program ends with nothing switched.
    std::optional<app::Program> program;
    bool told = false;
    platform::OnTerminationSignal(&application, [&program, &told] {
        told = true;
        if (program)
            program->end();
        else
            QCoreApplication::exit(0);  // closes the question unanswered
    });
    program.emplace(services);
    int status = 0;
    if (!told) {
        program->start();
        status = QApplication::exec();
    }
    program.reset();
    // Qt 6.4's Wayland client can deadlock as it tears its connection to the compositor down
    // (its event thread waits in wl_display_read_events for good), leaving a process with no
    // window that never ends. Nothing is left to do by then: there the process ends now.
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}

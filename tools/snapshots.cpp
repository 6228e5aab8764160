// Renders every window of the program to PNG files, the way the program draws them, for the
// README and the desktop's software centre. Run with QT_QPA_PLATFORM=offscreen:
//   solidos-snapshots <output folder> [--lang pt_BR|es|en|en_GB]
// Without --lang the windows show their Brazilian Portuguese texts.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "QuietServices.h"
#include "Translations.h"
#include "UEntrada.h"
#include "ULicenca.h"
#include "URequisitos.h"
#include "USelecao.h"
#include "UUtilizarVolume.h"
#include "UVersao.h"
#include "UVolume.h"

namespace {

bool Save(QWidget& window, const QDir& folder, const QString& name) {
    window.show();
    QCoreApplication::processEvents();
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    const bool saved = window.grab().save(path);
    window.hide();
    qInfo("%s %s", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QString mistake;
    const std::optional<app::Language> language =
        app::LanguageAskedFor(QCoreApplication::arguments(), &mistake);
    if (!mistake.isEmpty() || argc != (language ? 4 : 2)) {
        qCritical("usage: %s <output folder> [--lang pt_BR|es|en|en_GB]", argv[0]);
        return 2;
    }
    app::InstallTranslations(application, language.value_or(app::Language::Portuguese));
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        qCritical("cannot create %s", argv[1]);
        return 1;
    }

    tools::QuietServices quiet;
    forms::Services& services = quiet.services;
    forms::TFormEntrada intro(services);
    forms::TFormSelecao home(services, intro);
    forms::TFormVolume solids(services);

    // The cone computed, as a user would leave it: its page shown, its inputs typed and
    // "Calcular" pressed.
    solids.findChild<QTabWidget*>(QStringLiteral("PageControl1"))
        ->setCurrentWidget(solids.findChild<QWidget*>(QStringLiteral("TabSheet4")));
    solids.findChild<QLineEdit*>(QStringLiteral("EdCone1"))->setText(QStringLiteral("6"));
    solids.findChild<QLineEdit*>(QStringLiteral("EdCone2"))->setText(QStringLiteral("4"));
    solids.findChild<QPushButton*>(QStringLiteral("CalcularCone"))->click();

    forms::TFormUTVolume howTo;
    forms::TFormRequisitos requirements;
    forms::TFormVersao version(quiet.dialogs);
    forms::PrinterChoice printers;
    forms::TFormLicenca licence(quiet.dialogs, printers);

    bool saved = Save(intro, folder, QStringLiteral("intro"));
    saved &= Save(home, folder, QStringLiteral("home"));
    saved &= Save(solids, folder, QStringLiteral("solids"));
    saved &= Save(howTo, folder, QStringLiteral("how-to"));
    saved &= Save(requirements, folder, QStringLiteral("requirements"));
    saved &= Save(version, folder, QStringLiteral("version"));
    saved &= Save(licence, folder, QStringLiteral("licence"));

    // The cylinder's page finding its height: a can of one litre, 10 across.
    solids.findChild<QTabWidget*>(QStringLiteral("PageControl1"))
        ->setCurrentWidget(solids.findChild<QWidget*>(QStringLiteral("TabSheet2")));
    solids.findChild<QCheckBox*>(QStringLiteral("EncontrarCilindro"))->setChecked(true);
    solids.findChild<QLineEdit*>(QStringLiteral("EdCilindro1"))->setText(QStringLiteral("10"));
    solids.findChild<QLineEdit*>(QStringLiteral("EdCilindro3"))->setText(QStringLiteral("1000"));
    solids.findChild<QPushButton*>(QStringLiteral("CalcularCilindro"))->click();
    saved &= Save(solids, folder, QStringLiteral("finding"));
    return saved ? 0 : 1;
}

// Renders every window of the program to PNG files, the way the program draws them, for the
// README and the desktop's software centre: each window; the cone's page with its 3D view and
// its net, light and dark; and, in Portuguese, each solid's two views alone (views/). Run with
// QT_QPA_PLATFORM=offscreen:
//   solidos-snapshots <output folder> [--lang pt_BR|es|en|en_GB]
// Without --lang the windows show their Brazilian Portuguese texts.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "DarkPalette.h"
#include "QuietServices.h"
#include "SolidView.h"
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

bool SaveImage(const QImage& image, const QDir& folder, const QString& name) {
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    const bool saved = folder.mkpath(QFileInfo(path).path()) && image.save(path);
    qInfo("%s %s", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

// The solids computed at their drawings' proportions and shown in 3D and as nets: the cone's
// page whole ("solids-3d", "solids-net", `theme` after), and, with `each`, every solid's view
// alone ("views/Cone-3d").
bool SaveViews(forms::TFormVolume& solids, const QDir& folder, const QString& theme, bool each) {
    auto* tabs = solids.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    solids.show();
    bool saved = true;
    for (const calc::SolidInfo& solid : calc::kSolids) {
        if (!each && solid.kind != calc::SolidKind::Cone) continue;
        const forms::SolidPage& page = solids.page(solid.kind);
        tabs->setCurrentIndex(int(solid.kind));
        const QString decimal = QString::fromStdString(solids.separators().decimal);
        for (std::size_t i = 0; i < solid.letters.size(); ++i)
            page.inputs()[i]->setText(
                QString::number(double(solid.geometry.drawn[i])).replace(u'.', decimal));
        page.calcular()->click();
        for (const int index : {1, 2}) {
            page.viewChoices()[std::size_t(index)]->click();
            QCoreApplication::processEvents();
            const QString shown = index == 1 ? QStringLiteral("3d") : QStringLiteral("net");
            if (each)
                saved &= SaveImage(
                    page.view()->grab().toImage(), folder,
                    QStringLiteral("views/%1-%2").arg(QString::fromLatin1(solid.suffix), shown));
            if (solid.kind == calc::SolidKind::Cone)
                saved &= SaveImage(solids.grab().toImage(), folder,
                                   QStringLiteral("solids-%1%2").arg(shown, theme));
        }
        page.viewChoices().front()->click();
    }
    solids.hide();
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
    solids.close();

    const bool portuguese =
        language.value_or(app::Language::Portuguese) == app::Language::Portuguese;
    saved &= SaveViews(solids, folder, {}, portuguese);
    // The system's palette as the window is built, as a dark desktop gives it.
    QApplication::setPalette(tools::DarkPalette());
    forms::TFormVolume dark(services);
    saved &= SaveViews(dark, folder, QStringLiteral("-dark"), false);
    return saved ? 0 : 1;
}

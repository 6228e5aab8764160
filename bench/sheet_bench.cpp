// Speed and size of the worked answer's sheet, from the solids window's actions: saving the
// PDF of the densest sheet (the torus in 3D) once the save dialog has answered, and copying it;
// and the size of each sheet's PDF. Qt Test's benchmarks, so that the same program measures on
// Linux and on Windows (under Wine): run it with -median 9 for steady figures. The PDFs are
// written to a temporary folder, or kept in SOLIDOS_SHEET_FOLDER when it is set.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "Fakes.h"
#include "UVolume.h"

using calc::SolidKind;

class SheetBench : public QObject {
    Q_OBJECT

    QTemporaryDir temporary;
    QString folder;
    FakeServices fakes;
    forms::TFormVolume* window = nullptr;

    // The solid's page shown with results, in the view chosen (0 drawing, 1 3D, 2 net).
    void show(SolidKind kind, const QStringList& inputs, int view) {
        window->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(int(kind));
        const forms::SolidPage& page = window->page(kind);
        for (int i = 0; i < int(inputs.size()); ++i) {
            page.inputs()[std::size_t(i)]->clear();
            QTest::keyClicks(page.inputs()[std::size_t(i)], inputs[i]);
        }
        page.viewChoices()[std::size_t(view)]->click();
        QTest::mouseClick(page.calcular(), Qt::LeftButton);
        QApplication::processEvents();
    }
    void save(const QString& name, int form) {
        fakes.dialogs.savePath = QDir(folder).filePath(name);
        fakes.dialogs.choice = form;
        window->findChild<QAction*>(QStringLiteral("SalvarPDF"))->trigger();
    }

private slots:
    void initTestCase() {
        folder = qEnvironmentVariable("SOLIDOS_SHEET_FOLDER", temporary.path());
        QVERIFY(QDir().mkpath(folder));
        window = new forms::TFormVolume(fakes.services);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    void cleanupTestCase() { delete window; }

    void savePdfTorus3D() {
        show(SolidKind::To, {QStringLiteral("10"), QStringLiteral("2,5")}, 1);
        QBENCHMARK {
            save(QStringLiteral("toroide-3d.pdf"), 0);
        }
        QVERIFY(fakes.dialogs.errors.isEmpty());
    }

    void copyTorus3D() {
        show(SolidKind::To, {QStringLiteral("10"), QStringLiteral("2,5")}, 1);
        QAction* copy = window->findChild<QAction*>(QStringLiteral("CopiarResolucao"));
        QBENCHMARK {
            copy->trigger();
        }
    }

    // Not timed: each sheet's size, printed.
    void pdfSizes() {
        struct Case {
            const char* name;
            SolidKind kind;
            QStringList inputs;
            int view;
            int form;
        };
        const Case cases[] = {
            {"toroide-3d.pdf", SolidKind::To, {"10", "2,5"}, 1, 0},
            {"toroide-planificacao.pdf", SolidKind::To, {"10", "2,5"}, 2, 0},
            {"cone-3d.pdf", SolidKind::Cone, {"4", "3"}, 1, 0},
            {"cone-exercicio.pdf", SolidKind::Cone, {"4", "3"}, 1, 1},
            {"paralelepipedo-planificacao.pdf", SolidKind::Par, {"5", "3", "2"}, 2, 0},
            {"tronco-de-cone-desenho.pdf", SolidKind::TCone, {"6", "4", "3"}, 0, 0},
        };
        for (const Case& sheet : cases) {
            show(sheet.kind, sheet.inputs, sheet.view);
            save(QString::fromLatin1(sheet.name), sheet.form);
            const QFileInfo saved(QDir(folder).filePath(QString::fromLatin1(sheet.name)));
            QVERIFY(saved.exists());
            qInfo("%s: %.1f KB", sheet.name, double(saved.size()) / 1024);
        }
    }
};

int main(int argc, char** argv) {
#ifndef Q_OS_WIN
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    QApplication application(argc, argv);
    SheetBench bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "sheet_bench.moc"

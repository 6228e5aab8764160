// The worked answer saved as PDF from the solids window, looked at without a PDF reader, so
// that it runs on Windows (under Wine) too: a whole PDF file with the solid's name as its title,
// on A4 paper (LC_ALL is pt_BR), of one page, or of two for the exercise and its key.
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "Fakes.h"
#include "UVolume.h"

using calc::SolidKind;

class SheetSaveTest : public QObject {
    Q_OBJECT

private slots:
    void savesAWholePdf_data() {
        QTest::addColumn<SolidKind>("kind");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("pages");
        QTest::newRow("cone in 3D") << SolidKind::Cone << QStringList{"4", "3"} << 1 << 0 << 1;
        QTest::newRow("torus net, exercise")
            << SolidKind::To << QStringList{"10", "2,5"} << 2 << 1 << 2;
        QTest::newRow("wedge drawn")
            << SolidKind::Cunha << QStringList{"4", "3", "2"} << 0 << 0 << 1;
    }
    void savesAWholePdf() {
        QFETCH(SolidKind, kind);
        QFETCH(QStringList, inputs);
        QFETCH(int, view);
        QFETCH(int, form);
        QFETCH(int, pages);
        QTemporaryDir folder;
        FakeServices fakes;
        forms::TFormVolume window(fakes.services);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(int(kind));
        const forms::SolidPage& page = window.page(kind);
        for (int i = 0; i < int(inputs.size()); ++i)
            QTest::keyClicks(page.inputs()[std::size_t(i)], inputs[i]);
        page.viewChoices()[std::size_t(view)]->click();
        QTest::mouseClick(page.calcular(), Qt::LeftButton);
        fakes.dialogs.choice = form;
        fakes.dialogs.savePath = folder.filePath(QStringLiteral("sheet"));
        window.findChild<QAction*>(QStringLiteral("SalvarPDF"))->trigger();
        QVERIFY2(fakes.dialogs.errors.isEmpty(), qPrintable(fakes.dialogs.errors.join(u' ')));

        // The file dialog's name gets its extension.
        QFile saved(fakes.dialogs.savePath + QStringLiteral(".pdf"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray pdf = saved.readAll();
        QVERIFY(pdf.startsWith("%PDF-"));
        QVERIFY(pdf.trimmed().endsWith("%%EOF"));
        // The title, in UTF-16 with its byte order mark.
        const QByteArray title =
            QByteArray("\xfe\xff") + QStringEncoder(QStringEncoder::Utf16BE)(page.accessibleName());
        QVERIFY(pdf.contains("/Title (" + title + ")"));
        QCOMPARE(pdf.count("/MediaBox [0 0 595.000000 842.000000]"), pages);
    }
};

QTEST_MAIN(SheetSaveTest)
#include "test_sheet_save.moc"

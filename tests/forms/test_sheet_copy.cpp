// The worked answer copied from the solids window on a real X server (at-dpi.sh starts one),
// read back from another process with xclip, as a program pasting it would.
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QtTest>

#include "Fakes.h"
#include "UVolume.h"
#include "Widgets.h"

using calc::SolidKind;
using forms::SolidPage;
using forms::TFormVolume;

namespace {

// One target of the clipboard, as xclip gets it; the window answers while it waits.
QByteArray Paste(const QString& target) {
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                          QStringLiteral("-o"), QStringLiteral("-t"), target});
    QDeadlineTimer deadline(20000);
    while (xclip.state() != QProcess::NotRunning && !deadline.hasExpired()) QTest::qWait(20);
    return xclip.exitCode() == 0 ? xclip.readAllStandardOutput() : QByteArray();
}

}  // namespace

class SheetCopyTest : public QObject {
    Q_OBJECT

private slots:
    // The solid's views in turn: the drawing, 3D and the net.
    void copiedSheetPastes_data() {
        QTest::addColumn<int>("view");
        QTest::newRow("drawing") << 0;
        QTest::newRow("3D") << 1;
        QTest::newRow("net") << 2;
    }
    void copiedSheetPastes() {
        QFETCH(int, view);
        FakeServices fakes;
        TFormVolume window(fakes.services);
        window.show();
        // No window manager runs: the window takes the focus itself.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const SolidPage& page = window.page(SolidKind::Cone);
        window.findChild<QTabWidget*>(QStringLiteral("PageControl1"))
            ->setCurrentIndex(int(SolidKind::Cone));
        QTest::keyClicks(page.inputs()[0], QStringLiteral("4"));
        QTest::keyClicks(page.inputs()[1], QStringLiteral("3"));
        page.viewChoices()[std::size_t(view)]->click();
        QTest::mouseClick(page.calcular(), Qt::LeftButton);
        QVERIFY(!page.volume()->text().isEmpty());
        QWidget* focused = QApplication::focusWidget();

        // Ctrl+Shift+C, as a keyboard user copies.
        QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), focused);
        auto* announcer = window.findChild<forms::Announcer*>();
        QVERIFY(announcer);
        QVERIFY2(!announcer->accessibleName().isEmpty() && announcer->isVisible(),
                 qPrintable(announcer->accessibleName()));

        const QString targets = QString::fromUtf8(Paste(QStringLiteral("TARGETS")));
        for (const char* format : {"text/html", "text/plain", "image/png"})
            QVERIFY2(targets.contains(QLatin1String(format)), qPrintable(targets));

        const QString text = QString::fromUtf8(Paste(QStringLiteral("UTF8_STRING")));
        QStringList lines;
        for (int i = 0; i < int(page.inputs().size()) + 2; ++i)
            lines << page.field(i)->accessibleName() + u' ' + page.field(i)->text();
        lines << page.formulas()->toPlainText().split(u'\n');
        const QStringList pasted = text.split(u'\n');
        for (const QString& line : lines) QVERIFY2(pasted.contains(line), qPrintable(text));

        // Inline styles only: no style sheet, no classes.
        const QString html = QString::fromUtf8(Paste(QStringLiteral("text/html")));
        QVERIFY2(html.contains(page.volume()->text()) && html.contains(u"style=\""),
                 qPrintable(html));
        QVERIFY(!html.contains(u"<style") && !html.contains(u"class="));

        const QImage figure = QImage::fromData(Paste(QStringLiteral("image/png")), "PNG");
        const qreal ratio = 2 * window.devicePixelRatioF();
        QCOMPARE(figure.size(), (QSizeF(page.drawing()->size()) * ratio).toSize());
        // The figure is drawn on its white ground, not left blank.
        qsizetype inked = 0;
        for (int y = 0; y < figure.height(); ++y)
            for (int x = 0; x < figure.width(); ++x) inked += figure.pixel(x, y) != 0xffffffff;
        QVERIFY2(inked > figure.width() * figure.height() / 50, qPrintable(QString::number(inked)));
    }
};

QTEST_MAIN(SheetCopyTest)
#include "test_sheet_copy.moc"

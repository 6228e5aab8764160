// Every text reaches the user whole, whatever the platform draws it with and at the screen's
// scale: a message's line break, every line of the how-to text, the intro's texts within their
// widgets, the licence's spaces.
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextLayout>
#include <QtTest>

#include "Dialogs.h"
#include "Fakes.h"
#include "TextFits.h"
#include "UEntrada.h"
#include "ULicenca.h"
#include "UUtilizarVolume.h"
#include "Widgets.h"
#include "solids.h"

using namespace forms;

namespace {

QString RequiredFieldMessage() {
    return WithFullStop(
        QString::fromUtf8(calc::kRequiredMessage.data(), qsizetype(calc::kRequiredMessage.size())));
}

// Where each line of a plain text that shows something is, in its viewport.
QList<QRect> TextLines(const QPlainTextEdit& memo) {
    QList<QRect> lines;
    for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next()) {
        if (block.text().trimmed().isEmpty()) continue;
        const QTextLayout* layout = block.layout();
        for (int index = 0; index < layout->lineCount(); ++index) {
            QTextCursor start(block);
            start.setPosition(block.position() + layout->lineAt(index).textStart());
            lines << memo.cursorRect(start);
        }
    }
    return lines;
}

// How many blank pixel columns there are between the ink of the first letter of `text` and the
// next ink, the text drawn black on white in `font` at the screen's scale.
int BlankColumnsAfterFirstLetter(const QFont& font, const QString& text) {
    const QFontMetrics metrics(font);
    const qreal scale = qApp->devicePixelRatio();
    QImage image(
        (QSizeF(metrics.horizontalAdvance(text) + 8, metrics.height() + 4) * scale).toSize(),
        QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(2, metrics.ascent() + 2), text);
    painter.end();
    const auto inked = [&image](int x) {
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 128) return true;
        return false;
    };
    int x = 0;
    while (x < image.width() && !inked(x)) ++x;
    while (x < image.width() && inked(x)) ++x;
    int blank = 0;
    for (; x < image.width() && !inked(x); ++x) ++blank;
    return qRound(blank / scale);
}

}  // namespace

class WholeTextsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Where a run sets the screen's scale, it reached Qt: otherwise it would test nothing.
        if (const int dpi = qEnvironmentVariableIntValue("EXPECTED_DPI"))
            QCOMPARE(qApp->devicePixelRatio(), dpi / 96.0);
    }

    // The box as the error display shows it, in each style Qt offers here: the Windows styles
    // draw a plain label's carriage return as a space.
    void messageBreaksItsLine_data() {
        QTest::addColumn<QString>("style");
        for (const QString& style : QStyleFactory::keys())
            QTest::newRow(qPrintable(style)) << style;
    }
    void messageBreaksItsLine() {
        QFETCH(QString, style);
        const QString before = QApplication::style()->name();
        QApplication::setStyle(QStyleFactory::create(style));
        const QString message = RequiredFieldMessage();
        QVERIFY(message.contains(u'\r'));
        QString shown;
        int withBreak = 0;
        int withSpace = 0;
        int line = 0;
        OnNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            shown = box->text();
            auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            QVERIFY(label);
            // The text's height in the box, and what it would be with a space for its break
            // (on a narrow screen the box may also wrap the longer line).
            line = label->fontMetrics().lineSpacing();
            withBreak = label->heightForWidth(label->width());
            label->setText(QString(message).replace(u'\r', u' '));
            withSpace = label->heightForWidth(label->width());
            label->setText(message);
#ifdef Q_OS_WIN
            // Ctrl+C copies the box, its text as it was given.
            QApplication::clipboard()->clear();
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_C,
                            Qt::ControlModifier);
            QVERIFY2(QApplication::clipboard()->text().contains(message),
                     qPrintable(QApplication::clipboard()->text()));
#endif
        });
        MessageBoxDialogs().showError(message);
        QApplication::setStyle(before);
        QCOMPARE(shown, message);
        QVERIFY2(withBreak - withSpace >= line / 2,
                 qPrintable(QStringLiteral("%1 pixels high, %2 with a space, a line is %3")
                                .arg(withBreak)
                                .arg(withSpace)
                                .arg(line)));
    }

    // Every line of the how-to text is in sight or can be scrolled into it, with the window's
    // face as the system gives it, and with a face of lines as tall as Windows' "MS Sans Serif"
    // bitmap gives them.
    void howToLinesCanBeRead_data() {
        QTest::addColumn<int>("pixels");
        QTest::newRow("the window's face") << 0;
        QTest::newRow("16-pixel lines") << 14;
    }
    void howToLinesCanBeRead() {
        QFETCH(int, pixels);
        TFormUTVolume form;
        if (pixels > 0) form.setFont(PixelFont(form.font().family(), pixels));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* memo = form.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
        QVERIFY(memo);
        QScrollBar* scroll = memo->verticalScrollBar();
        const QRect view = memo->viewport()->rect();
        // Scrolled as far as its scroll bar goes, when the user is given one.
        if (scroll->isVisible()) scroll->setValue(scroll->maximum());
        const QRect last = TextLines(*memo).last();
        QVERIFY2(last.bottom() <= view.bottom(),
                 qPrintable(QStringLiteral("the last line ends at %1, the text box at %2")
                                .arg(last.bottom())
                                .arg(view.bottom())));
    }

    // The intro keeps its size in the screen's pixels at any scale, and its texts with it.
    void introTextsFitTheirWidgets() {
        FakeServices fakes;
        TFormEntrada intro(fakes.services);
        intro.show();
        QVERIFY(QTest::qWaitForWindowExposed(&intro));
        const QStringList overflowing = TextsLargerThanTheirWidgets(intro);
        QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join(u'\n')));
    }

    // Where the licence has a capital "A" before a word, the word's first letter starts at least
    // a space's width after the A's ink, drawn in the licence's font at the screen's scale:
    // drawn at whole pixels, the kerning of "A" and the space took a pixel of the space and the
    // words ran together ("LICENÇADE"). ("A AUTORA" is left out: the face kerns the space on
    // both sides there, by design.)
    void licenceKeepsItsSpacesAfterA_data() {
        QTest::addColumn<QString>("words");
        QTest::newRow("LICENÇA DE") << "A DE";
        QTest::newRow("DA QUORVANE") << "A QUORVANE";
        QTest::newRow("A licença") << "A licença";
    }
    void licenceKeepsItsSpacesAfterA() {
        QFETCH(QString, words);
        RecordingDialogs dialogs;
        PrinterChoice printers;
        const TFormLicenca form(dialogs, printers);
        const auto* editor = form.findChild<QTextEdit*>(QStringLiteral("Editor"));
        QVERIFY(editor);
        QVERIFY(editor->toPlainText().contains(words));
        const QFont font = editor->font();
        const int space = QFontMetrics(font).horizontalAdvance(QChar(u' '));
        const int gap = BlankColumnsAfterFirstLetter(font, words);
        QVERIFY2(
            gap >= space,
            qPrintable(
                QStringLiteral("%1 blank pixels after the A, a space is %2").arg(gap).arg(space)));
    }
};

QTEST_MAIN(WholeTextsTest)
#include "test_whole_texts.moc"

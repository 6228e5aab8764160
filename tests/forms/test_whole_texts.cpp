// Every text reaches the user whole, whatever the platform draws it with and at the screen's
// scale: a message's line break, every line of the how-to text, the intro's texts within their
// widgets, the licence's spaces.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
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

}  // namespace

class WholeTextsTest : public QObject {
    Q_OBJECT

private slots:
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
        qreal lines = 0;
        OnNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            shown = box->text();
            const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            QVERIFY(label);
            lines =
                label->heightForWidth(label->width()) / qreal(label->fontMetrics().lineSpacing());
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
        QVERIFY2(lines > 1.5 && lines < 2.5, QByteArray::number(lines));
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

    // A word after a capital "A" and a space starts a space's width after the space, as the
    // text is laid out at the screen's scale (where kerning "A" and the space took the space
    // away, the words ran together).
    void licenceKeepsItsSpacesAfterA() {
        RecordingDialogs dialogs;
        PrinterChoice printers;
        TFormLicenca form(dialogs, printers);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const auto* editor = form.findChild<QTextEdit*>(QStringLiteral("Editor"));
        QVERIFY(editor);
        const qreal space = QFontMetricsF(editor->font()).horizontalAdvance(QChar(u' '));
        QVERIFY(space > 1);
        const QRegularExpression spaceAfterA(QStringLiteral("A (?=\\w)"));
        QStringList lost;
        int checked = 0;
        for (QTextBlock block = editor->document()->begin(); block.isValid();
             block = block.next()) {
            const QTextLayout* layout = block.layout();
            for (const QRegularExpressionMatch& match : spaceAfterA.globalMatch(block.text())) {
                const int at = int(match.capturedStart()) + 1;
                const QTextLine line = layout->lineForTextPosition(at);
                // A space that ends a line is not drawn between words.
                if (layout->lineForTextPosition(at + 1).lineNumber() != line.lineNumber()) continue;
                ++checked;
                const qreal width = line.cursorToX(at + 1) - line.cursorToX(at);
                if (qAbs(width - space) > 1)
                    lost << QStringLiteral("\"%1\": %2 pixels for a space of %3")
                                .arg(block.text().mid(at - 8, 16))
                                .arg(width)
                                .arg(space);
            }
        }
        QVERIFY(checked > 0);
        QVERIFY2(lost.isEmpty(), qPrintable(lost.join(u'\n')));
    }
};

QTEST_MAIN(WholeTextsTest)
#include "test_whole_texts.moc"

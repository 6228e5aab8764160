// Qt's own texts follow the system's language once the program has loaded Qt's translations;
// the program's own texts stay exactly as written. Run once under pt_BR and once under en_US.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QtTest>
#include <memory>
#include <stdexcept>

#include "ErrorGuard.h"
#include "Fakes.h"
#include "QtTranslations.h"
#include "UVolume.h"

using calc::SolidKind;

namespace {

bool Portuguese() {
    return QLocale::system().name() == QStringLiteral("pt_BR");
}

// A menu entry as the user reads it: without its mnemonic and its shortcut.
QString Read(const QAction* action) {
    return action->text().section(u'\t', 0, 0).remove(u'&');
}

// The text of the next message box, which is then closed with its first button.
QString NextMessageBox(const std::function<void()>& opening) {
    QString text;
    OnNextModal([&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) text = box->text();
    });
    opening();
    return text;
}

}  // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        const QString locale = QLocale::system().name();
        QVERIFY2(locale == QStringLiteral("pt_BR") || locale == QStringLiteral("en_US"),
                 qPrintable(locale));
        app::InstallQtTranslations(*QCoreApplication::instance());
    }

    void inputContextMenuIsInTheUsersLanguage() {
        FakeServices fakes;
        forms::TFormVolume window(fakes.services);
        auto* input = window.findChild<QLineEdit*>(QStringLiteral("EdCEsfera1"));
        const std::unique_ptr<QMenu> menu(input->createStandardContextMenu());
        QStringList entries;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator()) entries << Read(action);
        const QStringList expected =
            Portuguese()
                ? QStringList{"Desfazer", "Refazer", "Recortar",       "Copiar",
                              "Colar",    "Excluir", "Selecionar tudo"}
                : QStringList{"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"};
        QCOMPARE(entries, expected);
    }

    void printDialogIsInTheUsersLanguage() {
        QPrinter printer;
        QPrintDialog dialog(&printer);
        QCOMPARE(dialog.windowTitle(),
                 Portuguese() ? QStringLiteral("Imprimir") : QStringLiteral("Print"));
    }

    // The resolution question's single button is the toolkit's own "&Yes", in English.
    void questionButtonStaysYes() {
        forms::MessageBoxDialogs dialogs;
        QString button;
        OnNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            QCOMPARE(box->buttons().size(), 1);
            button = box->button(QMessageBox::Yes)->text();
            box->button(QMessageBox::Yes)->click();
        });
        QVERIFY(dialogs.askYes(QStringLiteral("?")));
        QCOMPARE(button, QStringLiteral("&Yes"));
    }

    // Messages raised by the windows reach the real error box word for word.
    void errorMessagesStayAsWritten_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a number") << "1,,2"
                                      << "'1,,2' is not a valid floating point value.";
        QTest::newRow("overflow") << "1E400"
                                  << "Floating point overflow.";
    }
    void errorMessagesStayAsWritten() {
        QFETCH(QString, pasted);
        QFETCH(QString, message);
        forms::MessageBoxDialogs dialogs;
        FakeServices fakes;
        forms::Services services{dialogs, fakes.display, fakes.links, [] {}};
        forms::TFormVolume window(services);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const forms::SolidPage& cube = window.page(SolidKind::Cubo);
        QApplication::clipboard()->setText(pasted);
        cube.inputs[0]->paste();
        QCOMPARE(NextMessageBox([&] { QTest::mouseClick(cube.calcular, Qt::LeftButton); }),
                 message);
    }

    void printerMessageStaysAsWritten() {
        forms::MessageBoxDialogs dialogs;
        QCOMPARE(NextMessageBox([&] {
                     forms::Guarded(dialogs, [] {
                         throw std::runtime_error("There is no default printer currently selected");
                     });
                 }),
                 QStringLiteral("There is no default printer currently selected."));
    }
};

QTEST_MAIN(TranslationsTest)
#include "test_translations.moc"

// The program's texts and Qt's own follow the system's language once the program has installed
// its translations: Brazilian Portuguese exactly as written, Spanish, English. Run once per
// language and way of setting it; EXPECTED_LANGUAGE says which the environment asks for.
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
#include "Translations.h"
#include "UVolume.h"

using calc::SolidKind;

namespace {

app::Language language = app::Language::Portuguese;

// The text for the language under test.
QString InLanguage(const QString& portuguese, const QString& spanish, const QString& english) {
    switch (language) {
        case app::Language::Portuguese:
            return portuguese;
        case app::Language::Spanish:
            return spanish;
        case app::Language::English:
            break;
    }
    return english;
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
        language = app::LanguageFor(QLocale::system().uiLanguages());
        QCOMPARE(app::LanguageCode(language), qEnvironmentVariable("EXPECTED_LANGUAGE"));
        app::InstallTranslations(*QCoreApplication::instance(), language);
    }

    void inputContextMenuIsInTheUsersLanguage() {
        FakeServices fakes;
        forms::TFormVolume window(fakes.services);
        auto* input = window.findChild<QLineEdit*>(QStringLiteral("EdCEsfera1"));
        const std::unique_ptr<QMenu> menu(input->createStandardContextMenu());
        QStringList entries;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator()) entries << Read(action);
        QCOMPARE(entries.join(u','),
                 InLanguage("Desfazer,Refazer,Recortar,Copiar,Colar,Excluir,Selecionar tudo",
                            "Deshacer,Rehacer,Cortar,Copiar,Pegar,Borrar,Seleccionar todo",
                            "Undo,Redo,Cut,Copy,Paste,Delete,Select All"));
    }

    void printDialogIsInTheUsersLanguage() {
        QPrinter printer;
        QPrintDialog dialog(&printer);
        QCOMPARE(dialog.windowTitle(), InLanguage("Imprimir", "Imprimir", "Print"));
    }

    // The resolution question's single button: "&Yes" in Portuguese too, as the program always
    // showed it.
    void questionButtonSaysYes() {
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
        QCOMPARE(button, InLanguage("&Yes", "&Sí", "&Yes"));
    }

    // The engine's messages reach the real error box in the user's language, the user's own
    // text quoted as typed.
    void engineMessagesInTheUsersLanguage_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a number")
            << "1,,2"
            << InLanguage("'1,,2' is not a valid floating point value.",
                          "'1,,2' no es un valor de punto flotante válido.",
                          "'1,,2' is not a valid floating point value.");
        QTest::newRow("a quoted %1")
            << "%1%2"
            << InLanguage("'%1%2' is not a valid floating point value.",
                          "'%1%2' no es un valor de punto flotante válido.",
                          "'%1%2' is not a valid floating point value.");
        QTest::newRow("overflow") << "1E400"
                                  << InLanguage("Floating point overflow.",
                                                "Desbordamiento de punto flotante.",
                                                "Floating point overflow.");
        QTest::newRow("empty field")
            << ""
            << InLanguage("Atenção !!!! \rCampo de Preenchimento Obrigatório.",
                          "¡Atención! \rCampo de Llenado Obligatorio.",
                          "Attention! \rThis Field Is Required.");
    }
    void engineMessagesInTheUsersLanguage() {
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

    void printerMessageInTheUsersLanguage() {
        forms::MessageBoxDialogs dialogs;
        QCOMPARE(NextMessageBox([&] {
                     forms::Guarded(dialogs, [] {
                         throw std::runtime_error("There is no default printer currently selected");
                     });
                 }),
                 InLanguage("There is no default printer currently selected.",
                            "No hay ninguna impresora predeterminada seleccionada.",
                            "There is no default printer currently selected."));
    }
};

QTEST_MAIN(TranslationsTest)
#include "test_translations.moc"

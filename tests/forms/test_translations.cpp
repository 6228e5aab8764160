// The program's texts and Qt's own follow the system's language once the program has installed
// its translations: Brazilian Portuguese exactly as written, Spanish, English in American or
// British spelling. Run once per language and way of setting it; EXPECTED_LANGUAGE says which the
// environment asks for.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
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
#include "Texts.h"
#include "Translations.h"
#include "UEntrada.h"
#include "ULicenca.h"
#include "USelecao.h"
#include "UVolume.h"
#include "Widgets.h"

using calc::SolidKind;

namespace {

app::Language language = app::Language::Portuguese;

// The text for the language under test; British English spells it as American English unless
// told otherwise.
QString InLanguage(const QString& portuguese, const QString& spanish, const QString& english,
                   const QString& british = {}) {
    switch (language) {
        case app::Language::Portuguese:
            return portuguese;
        case app::Language::Spanish:
            return spanish;
        case app::Language::BritishEnglish:
            if (!british.isEmpty()) return british;
            break;
        case app::Language::English:
            break;
    }
    return english;
}

// Texts of the home window and of the licence that read differently from one language or
// spelling to another.
enum class Shown { Heading, LicenceEntry, LicenceTitle, LicenceAgreement };

QString ShownText(Shown what) {
    FakeServices fakes;
    switch (what) {
        case Shown::Heading:
        case Shown::LicenceEntry: {
            forms::TFormEntrada intro(fakes.services);
            forms::TFormSelecao home(fakes.services, intro);
            if (what == Shown::LicenceEntry)
                return home.findChild<QAction*>(QStringLiteral("MenuLicenca"))->text();
            // The first text of the panel above the link bar.
            return home.findChild<QWidget*>(QStringLiteral("Panel3"))
                ->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)
                .value(0)
                ->text();
        }
        case Shown::LicenceTitle: {
            forms::PrinterChoice printers;
            return forms::TFormLicenca(fakes.dialogs, printers).windowTitle();
        }
        case Shown::LicenceAgreement:
            break;
    }
    return forms::LicenceAgreement().trimmed().section(u' ', 0, 2);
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

Q_DECLARE_METATYPE(Shown)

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
        QTest::newRow("not a number") << "1,,2"
                                      << InLanguage("'1,,2' is not a valid floating point value.",
                                                    "'1,,2' no es un número válido.",
                                                    "'1,,2' is not a valid floating point value.");
        QTest::newRow("a quoted %1") << "%1%2"
                                     << InLanguage("'%1%2' is not a valid floating point value.",
                                                   "'%1%2' no es un número válido.",
                                                   "'%1%2' is not a valid floating point value.");
        QTest::newRow("overflow") << "1E400"
                                  << InLanguage("Floating point overflow.",
                                                "El número es demasiado grande.",
                                                "Floating point overflow.");
        QTest::newRow("empty field")
            << ""
            << InLanguage("Atenção !!!! \rCampo de Preenchimento Obrigatório.",
                          "¡Atención! \rEste campo es obligatorio.",
                          "Attention! \rThis field is required.");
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
        cube.inputs()[0]->paste();
        QCOMPARE(NextMessageBox([&] { QTest::mouseClick(cube.calcular(), Qt::LeftButton); }),
                 message);
    }

    // The home window's heading, and the licence, spelt "License" in the United States and
    // "Licence" in Britain.
    void homeAndLicenceInTheUsersLanguage_data() {
        QTest::addColumn<Shown>("what");
        QTest::addColumn<QString>("text");
        QTest::newRow("heading") << Shown::Heading
                                 << InLanguage("Softwares", "Software", "Software");
        QTest::newRow("licence entry") << Shown::LicenceEntry
                                       << InLanguage("Licença de Uso", "Licencia de Uso",
                                                     "License Agreement", "Licence Agreement");
        QTest::newRow("licence title") << Shown::LicenceTitle
                                       << InLanguage("Licença de Uso", "Licencia de Uso",
                                                     "License Agreement", "Licence Agreement");
        QTest::newRow("licence agreement")
            << Shown::LicenceAgreement
            << InLanguage("CONTRATO DE LICENÇA", "CONTRATO DE LICENCIA", "LICENSE AGREEMENT FOR",
                          "LICENCE AGREEMENT FOR");
    }
    void homeAndLicenceInTheUsersLanguage() {
        QFETCH(Shown, what);
        QFETCH(QString, text);
        QCOMPARE(ShownText(what), text);
    }

    // The files of a language: its own where it has one, else its language's.
    void languageFilesExist_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("licence") << ":/forms/licenca.txt";
        QTest::newRow("title card") << forms::Artwork("titlecard");
    }
    void languageFilesExist() {
        QFETCH(QString, path);
        const QString local = forms::LocalFile(path);
        QVERIFY2(QFile::exists(local), qPrintable(local));
        QCOMPARE(local == path, language == app::Language::Portuguese);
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

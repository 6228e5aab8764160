// The four information windows: layout, texts, keys, and their life as modal windows.
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>

#include "Fakes.h"
#include "Maker.h"
#include "ModalWindow.h"
#include "ULicenca.h"
#include "URequisitos.h"
#include "UUtilizarVolume.h"
#include "UVersao.h"

using namespace forms;

// Each value names one of the four windows and serves as the row key of the data-driven tests.
// WithForm turns it into a form class, and WithArguments picks what that class's constructor
// takes. Layout and text tests either build a form directly or get one from Create, without a
// modal loop. Tests of modal life go through RunModal, which opens the window with Open and acts
// on it from timers while Open blocks. What a timer saw comes back in a ModalRun, because the
// window itself is expected to be gone by then.
enum class Window { HowTo, Requirements, Version, Licence };
// Lets test columns store and fetch the enum as a Qt value. The macro specialises a Qt template,
// so it has to stand at global scope, and the enum stays outside the unnamed namespace below.
Q_DECLARE_METATYPE(Window)

namespace {

// Calls `visit` with the window's class, as std::type_identity.
template <class Visit>
decltype(auto) WithForm(Window window, Visit&& visit) {
    // All branches must return the same type, since the return type is deduced from them: Create's
    // visitor yields a base-class pointer in each, Open's yields nothing. The licence case leaves
    // the switch for the final return, so every path ends in a call of the visitor.
    switch (window) {
        case Window::HowTo:
            return visit(std::type_identity<TFormUTVolume>{});
        case Window::Requirements:
            return visit(std::type_identity<TFormRequisitos>{});
        case Window::Version:
            return visit(std::type_identity<TFormVersao>{});
        case Window::Licence:
            break;
    }
    return visit(std::type_identity<TFormLicenca>{});
}

// The licence window keeps its printer here from one opening to the next.
PrinterChoice& Printers() {
    // Built at the first call and kept until the process ends, so the tests that open or build the
    // licence window share one object, and what one of them leaves in it is there for the next.
    static PrinterChoice printers;
    return printers;
}

// Calls `make` with what the window's constructor takes: nothing, the error display for the
// windows whose handlers can raise, and the printer besides for the licence window.
template <class Form, class Make>
decltype(auto) WithArguments(Dialogs& dialogs, Make&& make) {
    // The longest argument list is tried first, so a form that accepted both lists would get the
    // printer too. Only the matching branch is compiled for a given form, which is why `make` has
    // to accept any number of arguments.
    if constexpr (std::is_constructible_v<Form, Dialogs&, PrinterChoice&>)
        return make(dialogs, Printers());
    else if constexpr (std::is_constructible_v<Form, Dialogs&>)
        return make(dialogs);
    else
        return make();
}

// Returns a window that is built but not shown, owned by the caller. The conversion to a QDialog
// pointer happens inside the inner lambda, so that the four classes give one return type. The
// arguments travel as references, so the form works with the caller's own Dialogs object.
std::unique_ptr<QDialog> Create(Window window, Dialogs& dialogs) {
    return WithForm(window, [&dialogs]<class Form>(std::type_identity<Form>) {
        return WithArguments<Form>(dialogs, [](auto&... arguments) {
            return std::unique_ptr<QDialog>(std::make_unique<Form>(arguments...));
        });
    });
}

// Opens the window as its opener does.
void Open(Window window, Dialogs& dialogs) {
    // Blocks until the window has closed. Anything that is to happen to the open window must
    // therefore be scheduled beforehand, as RunModal does.
    WithForm(window, [&dialogs]<class Form>(std::type_identity<Form>) {
        WithArguments<Form>(dialogs, [](auto&... arguments) { OpenModal<Form>(arguments...); });
    });
}

// Shared rows of the modal, Escape and resizing tests. A window added to the enum gets no coverage
// from them until it has a row here.
void AddWindowRows() {
    QTest::addColumn<Window>("window");
    QTest::newRow("how to use") << Window::HowTo;
    QTest::newRow("requirements") << Window::Requirements;
    QTest::newRow("version") << Window::Version;
    QTest::newRow("licence") << Window::Licence;
}

// What happened to a window opened modally while a test interacted with it.
struct ModalRun {
    QPointer<QWidget> window;  // null once the opener has destroyed it
    // Sampled when the interaction timer fires. It stays false if no modal window was up at that
    // moment.
    bool wasModal = false;
    // Tells a window that closed through the interaction from one that had to be closed by the
    // timeout. Tests of keys that must not close the window expect it to be true.
    bool closedByWatchdog = false;
};

// Opens the window as its opener does, runs `interaction` as soon as the window is up, and
// closes it after `patience` milliseconds if it is still open by then.
ModalRun RunModal(Window kind, Dialogs& dialogs, const std::function<void(QWidget&)>& interaction,
                  int patience = 3000) {
    ModalRun run;
    // Queued before Open because Open does not return while the window is up: the zero timeout
    // fires in the event loop that runs inside it. The lambda refers to this function's locals, so
    // it must run before Open returns.
    QTimer::singleShot(0, [&] {
        QWidget* window = QApplication::activeModalWidget();
        if (!window) return;
        run.window = window;
        run.wasModal = window->isVisible() && window->windowModality() == Qt::ApplicationModal;
        // Keys reach a window once it is active, which takes a moment offscreen.
        if (!QTest::qWaitForWindowActive(window)) return;
        // Skipped when the window never becomes active. The window then stays open until the
        // watchdog closes it, and a test that expected its interaction to close the window fails
        // on closedByWatchdog instead of hanging.
        interaction(*window);
    });
    // A local timer, so it is destroyed on return and cannot fire into a later test. Its handler
    // checks the QPointer first, since the window may already be destroyed when the time is up.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        if (run.window && run.window->isVisible()) {
            run.closedByWatchdog = true;
            run.window->close();
        }
    });
    // The time runs from before the window is built, so `patience` also covers construction and
    // the wait for activation, not just the interaction.
    watchdog.start(patience);
    Open(kind, dialogs);
    return run;
}

// The lines of a read-only text as it holds them.
QStringList BlockTexts(const QTextDocument& document) {
    // A block is a paragraph, not a displayed line: a long text that wraps on screen is still one
    // entry, and a blank line is an empty string. Comparisons therefore do not depend on the
    // memo's width or font.
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        lines << block.text();
    return lines;
}

QStringList AgreementLines() {
    // Blank lines are kept as empty entries, and a newline at the very end would add one more. The
    // paragraph test relies on both.
    return LicenceAgreement().split(u'\n');
}

// The lines of the agreement from the one starting with `from` up to the one before `to`, or
// to its end when `to` is empty.
QString Section(const QString& from, const QString& to) {
    // The leading newline in both searches ties a match to the start of a line, so "1. " is not
    // found inside "4.1. "; the very first line can never match. With "T\n1. a\n2. b", "1. " and
    // "2. ", `begin` is 1 and `end` is 6, so four characters from position 2 are taken: "1. a".
    const QString text = LicenceAgreement();
    const qsizetype begin = text.indexOf(u'\n' + from);
    const qsizetype end = to.isEmpty() ? -1 : text.indexOf(u'\n' + to, begin + 1);
    // A heading that is missing gives an empty string, as does a given `to` that is missing, so a
    // renumbered agreement shows up as an empty section and not as one running on to the end.
    if (begin < 0 || (!to.isEmpty() && end < 0)) return {};
    return text.mid(begin + 1, end < 0 ? -1 : end - begin - 1);
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot with a companion ending in _data runs once
// for each row the companion adds. The recording dialogs object is a member, so all tests of the
// run share it.
class InfoWindowsTest : public QObject {
    Q_OBJECT

    RecordingDialogs dialogs;

private slots:
    void captionsAndSizes_data() {
        QTest::addColumn<Window>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("clientSize");
        // Outer sizes less the frame's 4-pixel borders and 23-pixel title bar.
        QTest::newRow("how to use") << Window::HowTo << "Como Utilizar" << QSize(678, 211);
        QTest::newRow("requirements")
            << Window::Requirements << "Requisitos para instalação" << QSize(431, 232);
        QTest::newRow("version") << Window::Version << "Quorvane" << QSize(380, 240);
        QTest::newRow("licence") << Window::Licence << "Licença de Uso" << QSize(722, 435);
    }
    void captionsAndSizes() {
        QFETCH(Window, window);
        QFETCH(QString, caption);
        QFETCH(QSize, clientSize);
        const auto form = Create(window, dialogs);
        QCOMPARE(form->windowTitle(), caption);
        // size() leaves out the window frame, so it is compared with the client size. The form has
        // not been shown, which means this is the size its construction gave it.
        QCOMPARE(form->size(), clientSize);
        const Qt::WindowFlags flags = form->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(!form->windowIcon().isNull());
        QCOMPARE(form->backgroundRole(), QPalette::Button);
        // No default and no cancel button.
        for (const QPushButton* button : form->findChildren<QPushButton*>())
            QVERIFY(!button->isDefault());
    }

    void openedModallyCentredAndDestroyed_data() { AddWindowRows(); }
    void openedModallyCentredAndDestroyed() {
        QFETCH(Window, window);
        QPoint centre;
        const ModalRun run = RunModal(window, dialogs, [&](QWidget& shown) {
            // Taken while the window is up, because it no longer exists once RunModal returns. The
            // frame geometry is used since the title bar and borders count towards centring.
            centre = shown.frameGeometry().center();
            shown.close();
        });
        QVERIFY(run.wasModal);
        QVERIFY(!run.closedByWatchdog);
        QVERIFY2(run.window.isNull(), "the opener destroys the window when the modal show returns");
        const QPoint screenCentre = QApplication::primaryScreen()->availableGeometry().center();
        // The tolerance absorbs the rounding of centres to whole pixels. It bounds the sum of both
        // offsets: one pixel off on each axis gives 2 and passes, two on one and one on the other
        // gives 3 and fails.
        QVERIFY2((centre - screenCentre).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("centre %1,%2").arg(centre.x()).arg(centre.y())));
    }

    void escapeClosesNone_data() { AddWindowRows(); }
    void escapeClosesNone() {
        QFETCH(Window, window);
        bool openAfterEscape = false;
        const ModalRun run = RunModal(
            window, dialogs,
            [&](QWidget& shown) {
                // A plain QDialog is rejected by Escape, which is what this test rules out. The
                // key goes to the focused widget, as from a keyboard, and then to the window
                // itself, in case a child consumed the first one.
                QWidget* target =
                    QApplication::focusWidget() ? QApplication::focusWidget() : &shown;
                QTest::keyClick(target, Qt::Key_Escape);
                QTest::keyClick(&shown, Qt::Key_Escape);
                openAfterEscape = shown.isVisible();
            },
            300);
        // The first check shows that neither key press hid the window, the second that it was
        // still open when the 300 milliseconds ran out. Each row waits out that time by design,
        // hence the short patience.
        QVERIFY(openAfterEscape);
        QVERIFY(run.closedByWatchdog);
        QVERIFY(run.window.isNull());
    }

    void resizingMovesNothing_data() { AddWindowRows(); }
    void resizingMovesNothing() {
        QFETCH(Window, window);
        const auto form = Create(window, dialogs);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        std::map<QWidget*, QRect> before;
        // Direct children are enough: geometry is relative to the parent, so what lies deeper is
        // placed by its own container.
        for (QWidget* child : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            before[child] = child->geometry();
        // One size is larger and one smaller than each window's own, so both growing and shrinking
        // are tried.
        for (const QSize size : {QSize(1000, 700), QSize(200, 100)}) {
            form->resize(size);
            QCoreApplication::processEvents();
            for (const auto& [child, geometry] : before) {
                // The toolbar is the one exception: it follows the width at a fixed height, so it
                // should measure 1000 x 29 and then 200 x 29.
                if (child->objectName() == QLatin1String("ToolBar1"))
                    QCOMPARE(child->geometry(), QRect(0, 0, size.width(), 29));
                else
                    QCOMPARE(child->geometry(), geometry);
            }
        }
    }

    void memoText_data() {
        QTest::addColumn<Window>("window");
        QTest::addColumn<QStringList>("lines");
        // The comparison is exact, so the space after "Obs:" and the line of four spaces count.
        // Neighbouring literals without a comma between them join into one entry; a stray comma
        // would split a paragraph in two.
        QTest::newRow("how to use")
            << Window::HowTo
            << QStringList{
                   "PARA CALCULAR:",
                   "a) Selecione a aba da figura desejada;",
                   "b) Preencha os campos correspondentes;",
                   "c) Clique no botão \"Calcular\".",
                   "",
                   "Para Limpar - Clique no botão \"Limpar\";",
                   "Para Sair - Clique no ícone \"Sair\" situado no canto superior esquerdo da "
                   "tela ou clique no \"X\" situado no canto superior direito da tela;",
                   "Para Acionar a Calculadora - Clique no ícone da \"Calculadora\" situado no "
                   "canto superior esquerdo da tela.",
                   "",
                   "Obs: ",
                   "- Use sempre as mesmas unidades de medidas nas entradas de dados;",
                   "- Fique atento para as unidades de entrada. Os dados de saída estarão nas "
                   "unidades correspondentes aos dados de entrada;",
                   "- Ao sair da tela em uso, os dados serão apagados automaticamente;",
                   "- O seu teclado estará desabilitado para letras, estando em funcionamento "
                   "somente o teclado numérico.",
                   "    ",
                   "",
                   "PARA VER O SÓLIDO:",
                   "a) Escolha, abaixo da figura, \"Desenho\", \"3D\" ou \"Planificação\";",
                   "b) No \"3D\", gire o sólido com as setas do teclado ou arrastando-o com o "
                   "mouse; a tecla \"Home\" o põe de volta na posição inicial;",
                   "c) Na \"Planificação\", veja as faces do sólido abertas sobre o plano, com a "
                   "área de cada uma depois de calcular.",
                   "",
                   "PARA ENCONTRAR UMA DIMENSÃO:",
                   "a) Marque \"Encontrar uma dimensão\";",
                   "b) Deixe vazia somente a dimensão que deseja encontrar e preencha as outras;",
                   "c) Informe só um dos dois resultados: o Volume ou a Área Superficial Total;",
                   "d) Clique no botão \"Calcular\". Os valores encontrados aparecem marcados com "
                   "\"(resposta)\".",
               };
        // The heading and the blank line put requirement n on line n + 2, and
        // licenceRestatesRequirements depends on that offset.
        QTest::newRow("requirements") << Window::Requirements
                                      << QStringList{
                                             "REQUISITOS NECESSÁRIOS:",
                                             "",
                                             "1) Pentium III ou superior;",
                                             "2) Driver CD_ ROM;",
                                             "3) Windows 98 ou Xp;",
                                             "4) 256 MB de Memória RAM;",
                                             "5) 50 MB de memória livre no HD;",
                                             "6) Resolução de Vídeo = 1024 x 768;",
                                             "7) Outlook Express.",
                                         };
    }
    void memoText() {
        QFETCH(Window, window);
        QFETCH(QStringList, lines);
        const auto form = Create(window, dialogs);
        const auto* memo = form->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
        QVERIFY(memo);
        QCOMPARE(BlockTexts(*memo->document()), lines);
    }

    void memoIsReadOnlyAndWraps_data() {
        QTest::addColumn<Window>("window");
        QTest::newRow("how to use") << Window::HowTo;
        QTest::newRow("requirements") << Window::Requirements;
    }
    void memoIsReadOnlyAndWraps() {
        QFETCH(Window, window);
        const auto form = Create(window, dialogs);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        auto* memo = form->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
        QVERIFY(memo);
        const QString before = memo->toPlainText();
        // The keys are sent straight to the focused memo, so the unchanged text shows that it
        // refuses edits, not that the keys went elsewhere.
        memo->setFocus();
        QTest::keyClicks(memo, QStringLiteral("xyz"));
        QTest::keyClick(memo, Qt::Key_Backspace);
        QCOMPARE(memo->toPlainText(), before);
        QVERIFY2(!(memo->focusPolicy() & Qt::TabFocus), "not a tab stop");
        // Long lines wrap at the memo's width instead of running off its right edge.
        QCOMPARE(memo->horizontalScrollBar()->maximum(), 0);
    }

    void howToLongLinesWrap() {
        TFormUTVolume form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const auto* memo = form.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
        // Blocks count from zero, so 6 is the seventh entry of the text in memoText_data, the long
        // "Para Sair" paragraph.
        const QTextBlock sair = memo->document()->findBlockByNumber(6);
        QVERIFY(sair.text().startsWith(QStringLiteral("Para Sair")));
        // The line count comes from the layout made for the memo's real width, which is why the
        // form is shown first.
        QVERIFY(sair.layout()->lineCount() >= 2);
    }

    void versionLines() {
        TFormVersao form(dialogs);
        const auto* panel = form.findChild<QFrame*>(QStringLiteral("Panel1"));
        QVERIFY(panel);
        QList<QWidget*> items;
        for (QWidget* child : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            items << child;
        // Sorting by vertical position makes the list follow what the user reads from top to
        // bottom, whatever order the children were created in.
        std::sort(items.begin(), items.end(),
                  [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
        QStringList lines;
        for (const QWidget* item : items) {
            // Read as a property so that labels and the button go through the same code. A child
            // without such a property would yield an empty string and fail the comparison.
            lines << item->property("text").toString();
            QVERIFY2(std::abs(item->geometry().center().x() - panel->rect().center().x()) <= 1,
                     qPrintable(item->objectName() + QStringLiteral(" is centred on the panel")));
        }
        // The button's entry carries its mnemonic marker, as the text property returns it. The
        // holder's name is expected in capitals although the constant is upper-cased only here.
        const QStringList expected = {
            QStringLiteral("Quorvane"),
            QString::fromUtf8(RightsHeading),
            QString::fromUtf16(RightsHolder).toUpper(),
            QStringLiteral("&OK"),
            QString::fromUtf16(MailAddress),
        };
        QCOMPARE(lines, expected);
    }

    void versionButton() {
        TFormVersao form(dialogs);
        auto* button = form.findChild<QPushButton*>(QStringLiteral("BBtnOk"));
        QVERIFY(button);
        QCOMPARE(button->size(), QSize(75, 25));
        QCOMPARE(button->toolTip(), QStringLiteral("Clique aqui para sair"));
        QVERIFY(button->icon().isNull());
        // The one control of the window that takes the focus.
        QList<QWidget*> focusable;
        for (QWidget* child : form.findChildren<QWidget*>())
            if (child->focusPolicy() != Qt::NoFocus) focusable << child;
        QCOMPARE(focusable, QList<QWidget*>{button});
        // The e-mail address is plain text, not a link: a click on it does nothing.
        const auto* mail = form.findChild<QLabel*>(QStringLiteral("Label4"));
        // Equal meta-objects mean a QLabel itself, not a subclass with a meta-object of its own
        // that might react to clicks. Plain text format also keeps the label from reading its text
        // as markup.
        QCOMPARE(mail->metaObject(), &QLabel::staticMetaObject);
        QCOMPARE(mail->textFormat(), Qt::PlainText);
        QVERIFY(!mail->openExternalLinks());
    }

    void versionKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("closes");
        // Values are cast to int because a value streamed into a row must have exactly the
        // column's type, and the key codes are an enum.
        QTest::newRow("Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << true;
        QTest::newRow("keypad Enter")
            << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << true;
        QTest::newRow("space") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << true;
        // O is the mnemonic of "&OK", for which Qt itself asks for Alt. This window must also take
        // the bare letter, with or without Shift, but not with Ctrl.
        QTest::newRow("O") << int(Qt::Key_O) << Qt::KeyboardModifiers() << true;
        QTest::newRow("Shift+O") << int(Qt::Key_O) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                 << true;
        QTest::newRow("Alt+O") << int(Qt::Key_O) << Qt::KeyboardModifiers(Qt::AltModifier) << true;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << false;
        QTest::newRow("K") << int(Qt::Key_K) << Qt::KeyboardModifiers() << false;
        QTest::newRow("Ctrl+O") << int(Qt::Key_O) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                << false;
    }
    void versionKeys() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, closes);
        QString focused;
        const ModalRun run = RunModal(
            Window::Version, dialogs,
            [&](QWidget&) {
                // As soon as the window is up, the key goes to whatever has the focus.
                QWidget* target = QApplication::focusWidget();
                // Without a focused widget no key is sent and `focused` stays empty, so the test
                // fails on the name check below.
                if (!target) return;
                focused = target->objectName();
                QTest::keyClick(target, Qt::Key(key), modifiers);
            },
            closes ? 3000 : 400);
        QCOMPARE(focused, QStringLiteral("BBtnOk"));
        QCOMPARE(run.closedByWatchdog, !closes);
        QVERIFY(run.window.isNull());
    }

    void versionClick() {
        const ModalRun run = RunModal(Window::Version, dialogs, [](QWidget& shown) {
            // No position is given, so the click lands in the middle of the button.
            QTest::mouseClick(shown.findChild<QPushButton*>(QStringLiteral("BBtnOk")),
                              Qt::LeftButton);
        });
        QVERIFY(!run.closedByWatchdog);
        QVERIFY(run.window.isNull());
    }

    void licenceShowsTheAgreement() {
        TFormLicenca form(dialogs, Printers());
        form.show();
        // Being exposed is not enough here: the application has no focus widget until one of its
        // windows is active, and the check below needs one.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        const auto* print = form.findChild<QToolButton*>(QStringLiteral("ToolButton2"));
        QVERIFY(print);
        QCOMPARE(print->toolTip(), QStringLiteral("Clique aqui para imprimir"));
        QVERIFY(!print->icon().isNull());

        auto* editor = form.findChild<QTextEdit*>(QStringLiteral("Editor"));
        QVERIFY(editor);
        QCOMPARE(editor->toPlainText(), LicenceAgreement());
        // The focus starts in the text, which can be scrolled and not changed.
        QCOMPARE(QApplication::focusWidget(), editor);
        QTest::keyClicks(editor, QStringLiteral("xyz"));
        QCOMPARE(editor->toPlainText(), LicenceAgreement());
        QVERIFY(editor->verticalScrollBar()->maximum() > 0);
        QCOMPARE(editor->horizontalScrollBar()->maximum(), 0);
        // Plain text in the editor's one font: no character carries a font of its own.
        for (QTextBlock block = editor->document()->begin(); block.isValid();
             block = block.next()) {
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                const QTextCharFormat format = fragment.fragment().charFormat();
                // The format holds only properties set explicitly on the text, so the absence of
                // these four means the font comes from the editor alone.
                for (const int property : {QTextFormat::FontFamilies, QTextFormat::FontPixelSize,
                                           QTextFormat::FontPointSize, QTextFormat::FontWeight})
                    QVERIFY(!format.hasProperty(property));
            }
        }
    }

    void licenceTitleLine() {
        // value() gives an empty string for a missing entry, so an empty agreement fails the
        // checks below instead of reading out of range.
        const QString title = AgreementLines().value(0);
        QVERIFY2(title.startsWith(QStringLiteral("    ")), "indented with spaces");
        QVERIFY(title.contains(QStringLiteral("SÓLIDOS"), Qt::CaseInsensitive));
        QVERIFY(title.contains(QStringLiteral("QUORVANE"), Qt::CaseInsensitive));
        QVERIFY(title.contains(QStringLiteral("USO GRATUITO"), Qt::CaseInsensitive));
    }

    void licenceNumbering() {
        // Five clauses numbered 1 to 5, and the five sub-clauses of the fourth between its
        // heading and the fifth clause, all in order.
        QStringList numbers;
        for (const QString& line : AgreementLines()) {
            // Takes a digit, optionally a dot and a second digit, then a dot, a space and some
            // text. "4.1. Requisitos" yields "4.1" and "5. X" yields "5", while "10. X" is not
            // matched, because each part is a single digit.
            const auto match =
                QRegularExpression(QStringLiteral("^(\\d(?:\\.\\d)?)\\. \\S")).match(line);
            if (match.hasMatch()) numbers << match.captured(1);
        }
        const QStringList expected = {"1", "2", "3", "4", "4.1", "4.2", "4.3", "4.4", "4.5", "5"};
        QCOMPARE(numbers, expected);
    }

    void licenceClauses_data() {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("subject");
        // The rows form a chain: each one ends where the next begins, and the last, with an empty
        // `next`, runs to the end of the text. "4. " stops at "4.1. ", so its row covers only the
        // clause's opening words.
        QTest::newRow("parties") << "1. "
                                 << "2. "
                                 << "AUTORA";
        QTest::newRow("object") << "2. "
                                << "3. "
                                << "licença de uso";
        QTest::newRow("term") << "3. "
                              << "4. "
                              << "prazo";
        QTest::newRow("grant") << "4. "
                               << "4.1. "
                               << "concede";
        QTest::newRow("installation") << "4.1. "
                                      << "4.2. "
                                      << "Requisitos para a instalação";
        QTest::newRow("user's rights") << "4.2. "
                                       << "4.3. "
                                       << "Direitos do USUÁRIO";
        QTest::newRow("restrictions") << "4.3. "
                                      << "4.4. "
                                      << "Restrições de uso";
        QTest::newRow("author's rights") << "4.4. "
                                         << "4.5. "
                                         << "Direitos da AUTORA";
        QTest::newRow("liability") << "4.5. "
                                   << "5. "
                                   << "responsabilidade";
        QTest::newRow("final provisions") << "5. "
                                          << ""
                                          << "DISPOSIÇÕES FINAIS";
    }
    void licenceClauses() {
        QFETCH(QString, heading);
        QFETCH(QString, next);
        QFETCH(QString, subject);
        const QString section = Section(heading, next);
        QVERIFY(!section.isEmpty());
        QVERIFY2(section.contains(subject, Qt::CaseInsensitive), qPrintable(section));
    }

    void licenceParagraphsAreSeparated() {
        const QStringList lines = AgreementLines();
        // Keeps the loop below from passing on a text too short to show anything, such as a single
        // line.
        QVERIFY(lines.size() > 20);
        QVERIFY(!lines.last().isEmpty());
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            // Exactly one line of each neighbouring pair may be blank, so text and blank lines
            // alternate strictly: no double gaps, and each paragraph is a single line. The message
            // gives the first line of the pair, counted from 1.
            QVERIFY2(lines[i].isEmpty() != lines[i + 1].isEmpty(),
                     qPrintable(QStringLiteral("line %1").arg(i + 1)));
        }
    }

    // Each of the seven requirements of the requirements window is restated, in the
    // agreement's own words, in the sub-clause on installation.
    void licenceRestatesRequirements_data() {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("restated");
        QTest::newRow("processor") << 3 << "processador Pentium III ou mais rápido";
        QTest::newRow("CD-ROM drive") << 4 << "unidade leitora de CD-ROM";
        QTest::newRow("system") << 5 << "Windows 98 ou Windows XP";
        QTest::newRow("memory") << 6 << "256 MB de memória RAM";
        QTest::newRow("disk") << 7 << "50 MB de espaço livre no disco rígido";
        QTest::newRow("display") << 8 << "resolução de 1024 x 768";
        QTest::newRow("mail") << 9 << "Outlook Express";
    }
    void licenceRestatesRequirements() {
        QFETCH(int, line);
        QFETCH(QString, restated);
        TFormRequisitos requirements;
        const auto* memo = requirements.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
        const QString requirement = BlockTexts(*memo->document()).value(line - 1);
        // `line` counts from 1 in the memo. For 3 the entry at index 2 must start with "1)", and
        // for 9 the entry at index 8 with "7)". This ties each row to its requirement before the
        // agreement is searched.
        QVERIFY(requirement.startsWith(QString::number(line - 2) + u')'));
        QVERIFY(Section(QStringLiteral("4.1. "), QStringLiteral("4.2. ")).contains(restated));
    }
};

// Supplies main with the application object the widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(InfoWindowsTest)
#include "test_info.moc"

// Every window and message in the language under test (LANGUAGE_UNDER_TEST: pt_BR, es or en),
// at the screen's font setting (at-dpi.sh): each text shows whole in the widget that shows it,
// overlapping no other, and in Spanish and English no text a user reads or hears is left in
// Portuguese.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QTranslator>
#include <QtTest>
#include <functional>
#include <memory>

#include "ErrorGuard.h"
#include "Fakes.h"
#include "Maker.h"
#include "Texts.h"
#include "UEntrada.h"
#include "ULicenca.h"
#include "URequisitos.h"
#include "USelecao.h"
#include "UUtilizarVolume.h"
#include "UVersao.h"
#include "UVolume.h"

using namespace forms;

namespace {

// A text a user reads or hears, and where.
struct Reading {
    // Built by Where() from object and class names alone, so it reads the same in every language;
    // check() relies on that to pair the Portuguese reading of a window with the translated one.
    QString where;
    QString text;
};

// Joins the names from the outermost ancestor down to the widget, with the class name standing in
// for an unnamed object: an unnamed QLabel directly in a window named W gives "W/QLabel text".
// Unnamed siblings of one class share a path, so a reading is identified by its place in the list
// as well.
QString Where(const QWidget* widget, const char* what) {
    QStringList path;
    for (const QObject* object = widget; object; object = object->parent())
        path.prepend(object->objectName().isEmpty()
                         ? QString::fromLatin1(object->metaObject()->className())
                         : object->objectName());
    return path.join(u'/') + u' ' + QLatin1String(what);
}

// What a user reads or hears of `window`, in a fixed order: titles, texts, captions, tabs,
// menus, hints and the names and descriptions a screen reader gives. The inputs and results
// hold what the user typed and numbers; the formulas are the same notation in every language.
QList<Reading> Readings(QWidget* window) {
    // check() compares two of these lists index by index, so the order must depend on the widget
    // tree alone and never on the texts.
    QList<Reading> readings;
    const auto add = [&](const QWidget* widget, const char* what, const QString& text) {
        // Blank texts are dropped here, so a text that is blank in one language only makes the two
        // lists differ in length, which check() reports.
        if (!text.trimmed().isEmpty()) readings.push_back({Where(widget, what), text});
    };
    add(window, "title", window->windowTitle());
    // findChildren() returns descendants only, so the window itself is put first to have its own
    // name, description and hint read.
    QList<QWidget*> widgets{window};
    widgets += window->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        // This skips the widget alone; its children are still visited as entries of their own.
        if (widget->objectName().startsWith(u"Formulas")) continue;
        add(widget, "name", widget->accessibleName());
        add(widget, "description", widget->accessibleDescription());
        add(widget, "hint", widget->toolTip());
        // Only labels must be visible to be read; the other kinds are read even while hidden.
        // isVisibleTo() is false for a label on a tab page that is not the current one, so such a
        // label is read only when its page is opened.
        if (auto* label = qobject_cast<QLabel*>(widget); label && label->isVisibleTo(window))
            add(label, "text", label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            add(button, "text", button->text());
        if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
            add(memo, "text", memo->toPlainText());
        if (auto* text = qobject_cast<QTextEdit*>(widget)) add(text, "text", text->toPlainText());
        if (auto* tabs = qobject_cast<QTabBar*>(widget))
            for (int i = 0; i < tabs->count(); ++i) add(tabs, "tab", tabs->tabText(i));
        if (auto* menu = qobject_cast<QMenuBar*>(widget))
            for (const QAction* action : menu->actions()) add(menu, "menu", action->text());
        if (auto* menu = qobject_cast<QMenu*>(widget))
            for (const QAction* action : menu->actions()) add(menu, "menu", action->text());
    }
    return readings;
}

// The same in every language: the maker's and its products' names, its addresses, words that
// are spelt alike, and messages whose Portuguese program shows them in English.
const QStringList kSameInEvery = {
    "Quorvane",
    "Quorvane Softwares",
    "QUORVANE - SÓLIDOS",
    "Sólidos",
    QString::fromUtf16(RightsHolder),
    QString::fromUtf16(SiteAddress),
    QString::fromUtf16(MailAddress),
    "7) Outlook Express.",
    "&3D",  // the choice of the solid in 3D
};
// Entries are matched whole, with their colons, ellipses, ampersands and key names, so a change of
// punctuation in the program's text needs the same change here.
const QStringList kSameInSpanish = {
    "Cilindro",
    "Cubo",
    "Paralelepípedo",
    "Calcular",
    "Fórmulas",
    "PARA CALCULAR:",
    // The print button, and its hint with its key.
    "Imprimir…",
    "Imprimir… (Ctrl+P)",
    "TEL.: " + QString::fromUtf16(Telephone),
};
const QStringList kSameInEnglish = {
    "Cone",
    "Volume:",
    "&OK",
    "&Yes",
    "OK",
    "'1,,5' is not a valid floating point value.",
    "Floating point overflow.",
    "There is no default printer currently selected.",
};

// Tells whether a text that equals its Portuguese counterpart is acceptable. Only check() asks,
// and only when a translator is loaded, so `language` is "es" or "en" here and whatever is not
// Spanish falls to the English list.
bool MayStayAsIs(const QString& text, const QString& language) {
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    if (!text.contains(letter)) return true;  // numbers and signs
    // The message boxes' title, the program's name.
    if (kSameInEvery.contains(text) ||
        text == ApplicationTitle(QCoreApplication::applicationFilePath()))
        return true;
    return language == u"es" ? kSameInSpanish.contains(text) : kSameInEnglish.contains(text);
}

// The ampersand that marks a shortcut key is not drawn, so it must not count in the width: "&Yes"
// is measured as "Yes".
QString Visible(const QString& text) {
    return QString(text).remove(u'&');
}

// Where the part of `widget` that shows `size` aligned by `alignment` lies in its parent.
QRect Shown(const QWidget* widget, QSize size, Qt::Alignment alignment, const QRect& inside) {
    // alignedRect() works in the widget's own coordinates; adding pos() moves the result into the
    // parent's, where siblings can be compared. In a left-to-right widget at (100, 20) with an 80
    // by 16 inside starting at (0, 0), a 30 by 14 text aligned right and centred vertically starts
    // at (50, 1), and so at (150, 21) in the parent.
    return QStyle::alignedRect(widget->layoutDirection(), alignment, size, inside)
        .translated(widget->pos());
}

// Each line's width in the widget's font, the widest.
QSize TextSize(const QWidget* widget, const QString& text) {
    const QFontMetrics metrics(widget->font());
    int width = 0;
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("[\r\n]")));
    for (const QString& line : lines) width = qMax(width, metrics.horizontalAdvance(line));
    // The split yields at least one line even for an empty text, so the height is never zero. Each
    // line counts the font's height without the leading between lines.
    return {width, metrics.height() * int(lines.size())};
}

// What of `window`'s texts does not show whole: each as "where: why". The rectangles that
// texts take in their parents are gathered in `taken` to find overlaps.
QStringList Cut(QWidget* window) {
    QStringList cut;
    // Only labels and push buttons enter this list. Each newcomer is compared with those before
    // it, so a pair is tested once, and only under the same parent, since rectangles in different
    // parents have different origins.
    std::vector<std::pair<QRect, const QWidget*>> taken;
    const auto outOfParent = [&](const QWidget* widget, const QRect& rect) {
        const QWidget* parent = widget->parentWidget();
        // A widget that is a window of its own is placed in screen coordinates, so being inside
        // its parent means nothing for it.
        if (parent && !widget->isWindow() && !parent->rect().contains(rect))
            cut << Where(widget, "runs out of its parent");
        for (const auto& [other, owner] : taken)
            if (owner->parentWidget() == widget->parentWidget() && other.intersects(rect))
                cut << Where(widget, "overlaps ") + owner->objectName();
        taken.emplace_back(rect, widget);
    };
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window)) continue;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            // TextSize() measures plain lines without wrapping, so its result would not fit a
            // label that wraps or holds rich text. These labels are left out of the overlap test
            // too.
            if (label->text().isEmpty() || label->wordWrap() || label->textFormat() == Qt::RichText)
                continue;
            const QSize text = TextSize(label, Visible(label->text()));
            const QRect inside = label->contentsRect();
            if (text.width() > inside.width() || text.height() > inside.height() + 1)
                cut << Where(label, "is cut: ") + label->text();
            // The rectangle is that of the text and not of the whole label, so the blank part of a
            // wide label may lie under a neighbour. Bounding it by the label's inside keeps a text
            // already reported as cut from being reported again for the overflow.
            outOfParent(label,
                        Shown(label, text.boundedTo(inside.size()), label->alignment(), inside));
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            const QRect inside = ButtonTextRoom(*button);
            QSize text = TextSize(button, Visible(button->text()));
            // The icon stands beside the text and takes its own width plus 4 pixels: a text of 50
            // with an icon of 16 needs 70.
            if (!button->icon().isNull()) text.rwidth() += button->iconSize().width() + 4;
            if (text.width() > inside.width() || text.height() > inside.height() + 2)
                cut << Where(button, "is cut: ") + button->text();
            // A button is drawn over its whole area, so unlike a label it takes part in the
            // overlap test with its full geometry.
            outOfParent(button, button->geometry());
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                if (TextSize(tabs, tabs->tabText(i)).width() > tabs->tabRect(i).width())
                    cut << Where(tabs, "cuts tab ") + tabs->tabText(i);
        } else if (auto* menu = qobject_cast<QMenuBar*>(widget)) {
            for (QAction* action : menu->actions())
                if (TextSize(menu, Visible(action->text())).width() >
                    menu->actionGeometry(action).width())
                    cut << Where(menu, "cuts entry ") + action->text();
            // Entries are laid out in order, so if the last one lies within the bar those before
            // it have room as well.
            if (menu->actions().size() > 0 &&
                !menu->rect().contains(menu->actionGeometry(menu->actions().back())))
                cut << Where(menu, "has no room for all its entries");
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
            // Its last line that holds more than blanks, within the part that shows or
            // reached by scrolling.
            QTextBlock last = memo->document()->lastBlock();
            while (last.isValid() && last.text().trimmed().isEmpty()) last = last.previous();
            QTextCursor end(memo->document());
            // A block's length counts its closing separator, so one less gives the end of its
            // text: a block at position 20 holding "abcd" has length 5, and the cursor goes to 24,
            // just after the "d".
            end.setPosition(last.position() + last.length() - 1);
            // cursorRect() is given in viewport coordinates and bottom() is the last row inside
            // the rectangle. With a viewport 100 high, a bottom of 99 still shows and 100 does
            // not, which is accepted only if a scroll bar can bring it up.
            if (memo->cursorRect(end).bottom() >= memo->viewport()->height() &&
                !memo->verticalScrollBar()->isVisibleTo(window))
                cut << Where(memo, "hides text it cannot scroll to: ") + last.text();
        } else if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
            if (widget->objectName().startsWith(u"Formulas") || qobject_cast<QLineEdit*>(widget))
                continue;
            // A maximum above 0 means the content is larger than the viewport. That is acceptable
            // while the bar is there to scroll it, and a loss of text when the bar is hidden.
            for (const QScrollBar* bar : {area->verticalScrollBar(), area->horizontalScrollBar()})
                if (bar->maximum() > 0 && !bar->isVisibleTo(window))
                    cut << Where(area, "hides text it cannot scroll to");
        }
    }
    return cut;
}

}  // namespace

// Most slots describe a window as an Opening and hand it to check(), which may open it twice, in
// Portuguese and in the language under test. initTestCase() loads the translators all slots share.
// check() leaves the language under test installed, and the slots that do not go through it depend
// on that.
class LanguagesTest : public QObject {
    Q_OBJECT

    // Brings a window up and calls the inspection given to it while the window is shown.
    using Opening = std::function<void(const std::function<void(QWidget*)>&)>;

    QString language;
    // The program's texts and Qt's own in the language under test, and Qt's own in
    // Portuguese, as the Portuguese program has them.
    std::unique_ptr<QTranslator> translator;
    // Stays null for Portuguese, which uses `qtPortuguese`, and for English, in which Qt's own
    // source texts are written. Code that walks the translators must therefore allow for null.
    std::unique_ptr<QTranslator> qtTranslator;
    std::unique_ptr<QTranslator> qtPortuguese;
    FakeServices fakes;

    // Returns null when Qt's translations folder has no loadable file for the language, for
    // example qtbase_es; the callers turn that into a failure.
    static std::unique_ptr<QTranslator> QtTexts(const QString& language) {
        auto texts = std::make_unique<QTranslator>();
        if (!texts->load(QStringLiteral("qtbase_") + language,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            return {};
        return texts;
    }
    void speak(bool translated) {
        // All are removed before any is installed, so repeated calls never leave a translator
        // installed twice or one of the other language behind.
        for (QTranslator* texts : {translator.get(), qtTranslator.get(), qtPortuguese.get()})
            if (texts) QCoreApplication::removeTranslator(texts);
        if (!translated) {
            // The program's own texts are Portuguese in the source, so Portuguese needs only Qt's
            // translation and none of the program's.
            QCoreApplication::installTranslator(qtPortuguese.get());
            return;
        }
        for (QTranslator* texts : {translator.get(), qtTranslator.get()})
            if (texts) QCoreApplication::installTranslator(texts);
    }

    // Opens a window, checks its texts whole and, in Spanish and English, none of them left as
    // the Portuguese program shows the same window.
    void check(const Opening& open) {
        // Filled only when there is a translator to compare with; in a Portuguese run the window
        // is opened once, for the check of its layout. Each opening builds the window anew, so its
        // texts are looked up with the translators installed at that moment.
        QList<Reading> portuguese;
        if (translator) {
            speak(false);
            open([&](QWidget* window) { portuguese = Readings(window); });
            // Switched back before the verification below, which returns from here on failure, so
            // that the next slot still finds the language under test.
            speak(true);
            QVERIFY(!portuguese.isEmpty());
        }
        QList<Reading> shown;
        QStringList cut;
        open([&](QWidget* window) {
            shown = Readings(window);
            cut = Cut(window);
        });
        // Also catches an inspection that never ran, because the window was not exposed in time or
        // no message box came up; without it an empty list would pass as having no fault.
        QVERIFY(!shown.isEmpty());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
        if (!translator) return;
        // Equal sizes make the indexing below valid, and equal places show that both readings
        // speak of the same widget. The untranslated texts are gathered first, so that one failure
        // lists them all.
        QCOMPARE(shown.size(), portuguese.size());
        QStringList untranslated;
        for (qsizetype i = 0; i < shown.size(); ++i) {
            QCOMPARE(shown[i].where, portuguese[i].where);
            if (shown[i].text == portuguese[i].text && !MayStayAsIs(shown[i].text, language))
                untranslated << shown[i].where + QStringLiteral(": ") + shown[i].text;
        }
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(u'\n')));
    }

    // A window of its own, `prepare`d before it is shown.
    template <class Window, class... Arguments>
    static Opening Showing(const std::function<void(QWidget*)>& prepare, Arguments&... arguments) {
        // The arguments are captured by reference and must outlive the Opening, so callers keep
        // them in members or in locals declared before the call to check(). `prepare` is copied.
        return [prepare, &arguments...](const std::function<void(QWidget*)>& inspect) {
            Window window(arguments...);
            if (prepare) prepare(&window);
            window.show();
            if (QTest::qWaitForWindowExposed(&window)) inspect(&window);
        };
    }

    // The message box that `raise` brings up.
    static Opening Message(const std::function<void(Dialogs&)>& raise) {
        return [raise](const std::function<void(QWidget*)>& inspect) {
            MessageBoxDialogs dialogs;
            // Set before raise(), because the box comes up within that call. A modal window of
            // another kind is not inspected, which leaves the readings empty and fails check().
            OnNextModal([&inspect](QWidget* modal) {
                if (qobject_cast<QMessageBox*>(modal)) inspect(modal);
            });
            raise(dialogs);
        };
    }

private slots:
    void initTestCase() {
        language = qEnvironmentVariable("LANGUAGE_UNDER_TEST");
        QVERIFY2(QStringList({"pt_BR", "es", "en"}).contains(language), qPrintable(language));
        // Unset or 0 skips the comparison. Otherwise 96 dpi stands for a ratio of 1, so 144
        // expects 1.5.
        if (const int dpi = qEnvironmentVariableIntValue("EXPECTED_DPI"))
            QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), dpi / 96.0);
        qtPortuguese = QtTexts(QStringLiteral("pt_BR"));
        QVERIFY(qtPortuguese);
        if (language != u"pt_BR") {
            translator = std::make_unique<QTranslator>();
            QVERIFY(translator->load(QStringLiteral(":/i18n/solidos_") + language));
            // The assignment inside the check both stores the translator and fails the run if it
            // could not be loaded.
            if (language != u"en") QVERIFY(qtTranslator = QtTexts(language));
        }
        speak(language != u"pt_BR");
        // Confirms that the program itself recognises the installed translator, before any window
        // is judged by it.
        QCOMPARE(ShownLanguage(), language);
    }

    void introWindow() { check(Showing<TFormEntrada>({}, fakes.services)); }

    // The loading bar's caption, shown while the bar fills.
    void introWhileLoading() {
        // This does not go through check(), because the caption exists only while the click below
        // is being handled. The watch timer inspects the window from inside that handling.
        TFormEntrada intro(fakes.services);
        intro.show();
        QVERIFY(QTest::qWaitForWindowExposed(&intro));
        QStringList cut;
        QString caption;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            auto* label = intro.findChild<QLabel*>(QStringLiteral("Label1"));
            // Waits for the label to be visible with a real caption, as it may still hold its own
            // object name, and then takes only the first one seen.
            if (!label->isVisible() || label->text() == label->objectName() || !caption.isEmpty())
                return;
            caption = label->text();
            cut = Cut(&intro);
        });
        // An interval of 0 fires each time events are processed. The click must process events
        // before it returns, since the caption is verified right after it.
        watch.start(0);
        intro.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
        QVERIFY(!caption.isEmpty());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
        if (translator) QVERIFY(caption != u"Aguarde! Carregando o programa.");
    }

    void homeWindow() {
        // Built here and not shown: it only serves as the owner, and it must live until both
        // openings are done.
        TFormEntrada intro(fakes.services);
        QWidget& owner = intro;
        check(Showing<TFormSelecao>({}, fakes.services, owner));
    }

    void solidsWindowEveryPage() {
        // Each page gets a window of its own, since labels on the pages behind the current one
        // count as hidden and are neither read nor measured.
        for (int page = 0; page < int(calc::kSolids.size()); ++page)
            check(Showing<TFormVolume>(
                [page](QWidget* window) {
                    window->findChild<QTabWidget*>(QStringLiteral("PageControl1"))
                        ->setCurrentIndex(page);
                },
                fakes.services));
    }

    // A dimension found, its field and the other result's marked as found beside their labels:
    // in the right column on the cylinder, in the left one on the cone.
    void solidsWindowWithAnswers() {
        // An empty string is a field left for the program to fill: the cylinder is solved from its
        // third field, the cone from its fourth.
        const std::pair<calc::SolidKind, QStringList> answers[] = {
            {calc::SolidKind::Cilindro, {"10", "", "1000", ""}},
            {calc::SolidKind::Cone, {"", "4", "", "200"}}};
        for (const auto& [kind, fields] : answers)
            check(Showing<TFormVolume>(
                [kind, fields](QWidget* window) {
                    window->findChild<QTabWidget*>(QStringLiteral("PageControl1"))
                        ->setCurrentIndex(int(kind));
                    const SolidPage& page = static_cast<TFormVolume*>(window)->page(kind);
                    page.finder()->setChecked(true);
                    for (int i = 0; i < fields.size(); ++i) page.field(i)->setText(fields[i]);
                    page.calcular()->click();
                    // On failure this marks the test as failed but leaves only the lambda; the
                    // window is still shown and inspected.
                    QVERIFY(page.found(page.volume()) || page.found(page.surface()));
                },
                fakes.services));
    }

    void informationWindows() {
        PrinterChoice printers;
        Dialogs& dialogs = fakes.dialogs;
        check(Showing<TFormUTVolume>({}));
        check(Showing<TFormRequisitos>({}));
        check(Showing<TFormVersao>({}, dialogs));
        check(Showing<TFormLicenca>({}, dialogs, printers));
    }

    void licenceIsInTheLanguage() {
        const QString title = LicenceAgreement().trimmed();
        QVERIFY2(title.startsWith(language == u"pt_BR" ? QStringLiteral("CONTRATO DE LICENÇA")
                                  : language == u"es"  ? QStringLiteral("CONTRATO DE LICENCIA")
                                                       : QStringLiteral("LICENSE AGREEMENT")),
                 qPrintable(title.left(80)));
    }

    // Each row must make Calcular raise a message box, as check() fails without one. The inputs
    // are filled in from the first field on, so a row may list no more than its solid has.
    void messages_data() {
        QTest::addColumn<int>("solid");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("results");  // given, to find a dimension; else none
        QTest::newRow("empty field")
            << int(calc::SolidKind::Cilindro) << QStringList{"", ""} << QStringList{};
        QTest::newRow("cap too high")
            << int(calc::SolidKind::CEsfera) << QStringList{"4", "3"} << QStringList{};
        QTest::newRow("torus inside out")
            << int(calc::SolidKind::To) << QStringList{"1", "2"} << QStringList{};
        QTest::newRow("not a number")
            << int(calc::SolidKind::Cubo) << QStringList{"1,,5"} << QStringList{};
        // The largest double is about 1.8E308, so 1E400 is well formed but cannot be held.
        QTest::newRow("overflow") << int(calc::SolidKind::Cubo) << QStringList{"1E400"}
                                  << QStringList{};
        // Two blank results are not the same as an empty list: they still switch the finder on,
        // whereas an empty list leaves it off.
        QTest::newRow("finding without a result")
            << int(calc::SolidKind::Cilindro) << QStringList{"10", ""} << QStringList{"", ""};
        QTest::newRow("finding from both results")
            << int(calc::SolidKind::Cilindro) << QStringList{"10", ""} << QStringList{"1", "2"};
        QTest::newRow("finding with nothing to find")
            << int(calc::SolidKind::Cilindro) << QStringList{"10", "2"} << QStringList{"1", ""};
        QTest::newRow("finding two dimensions")
            << int(calc::SolidKind::Par) << QStringList{"1", "", ""} << QStringList{"1", ""};
        // A half ball 4 across has a volume of 16.76; the 16 here and the 17 in the next row lie
        // just on either side of it.
        QTest::newRow("finding below the least volume")
            << int(calc::SolidKind::CEsfera) << QStringList{"", "2"} << QStringList{"16", ""};
        QTest::newRow("finding beyond the most volume")
            << int(calc::SolidKind::CEsfera) << QStringList{"4", ""} << QStringList{"17", ""};
        // Two discs 2 across already have an area of 6.28, more than the 6 asked for, whatever the
        // height.
        QTest::newRow("finding below the least surface")
            << int(calc::SolidKind::Cilindro) << QStringList{"2", ""} << QStringList{"", "6"};
        QTest::newRow("finding beyond the most surface")
            << int(calc::SolidKind::CEsfera) << QStringList{"4", ""} << QStringList{"", "100"};
        // With a base of size 0 the volume is 0 for every height, so no height gives 5.
        QTest::newRow("finding what no dimension gives")
            << int(calc::SolidKind::Cilindro) << QStringList{"0", ""} << QStringList{"5", ""};
    }
    void messages() {
        QFETCH(int, solid);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, results);
        // The window is never shown; it only provides the fields and the button whose click raises
        // the box. It gets the real message boxes through `dialogs`, while display and links are
        // fakes.
        check(Message([&](Dialogs& dialogs) {
            FakeDisplay display;
            RecordingLinks links;
            Services services{dialogs, display, links, [] {}};
            TFormVolume window(services);
            const SolidPage& page = window.page(calc::SolidKind(solid));
            if (!results.isEmpty()) {
                page.finder()->setChecked(true);
                page.volume()->setText(results[0]);
                page.surface()->setText(results[1]);
            }
            for (qsizetype i = 0; i < inputs.size(); ++i) page.inputs()[i]->setText(inputs[i]);
            page.calcular()->click();
        }));
    }

    void printingMessages() {
        for (const char* message :
             {"There is no default printer currently selected",
              "O serviço de impressão não respondeu. Verifique a impressora e tente de novo."})
            check(Message([message](Dialogs& dialogs) {
                // Throwing the text through Guarded() brings up the box a printing error would,
                // without needing a printer or a print server.
                Guarded(dialogs, [message] { throw std::runtime_error(message); });
            }));
    }

    void resolutionQuestion() {
        check(Message([](Dialogs& dialogs) {
            FakeDisplay display;
            // Set before the window is built, because the constructor alone raises the question;
            // nothing else is called on it.
            display.size = {1280, 1024};
            RecordingLinks links;
            Services services{dialogs, display, links, [] {}};
            TFormEntrada intro(services);
        }));
    }
};

QTEST_MAIN(LanguagesTest)
#include "test_languages.moc"

// The worked answer saved as PDF from the solids window, read back with poppler's tools, in the
// language under test (LANGUAGE_UNDER_TEST: pt_BR, es or en, with LC_ALL's separators and
// paper).
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include "Fakes.h"
#include "ProgramOutput.h"
#include "SheetActions.h"
#include "UVolume.h"

using calc::SolidKind;
using forms::SolidPage;
using forms::TFormVolume;

namespace {

// Runs of white space as one space: a PDF's text comes back with its own line breaks.
QString Squeezed(const QString& text) {
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return QString(text).replace(space, QStringLiteral(" ")).trimmed();
}

QString PageText(const QString& pdf, int page) {
    return Squeezed(
        ProgramOutput(QStringLiteral("pdftotext"),
                      {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                       QString::number(page), pdf, QStringLiteral("-")}));
}

// One page to fill: the solid, the view chosen (0 drawing, 1 3D, 2 net), and what is typed
// into its fields in order, Brazilian decimals; an empty text leaves a field empty. With
// `finding`, the texts go into the inputs, then the volume and the surface.
struct Row {
    const char* name;
    SolidKind solid;
    int view;
    bool finding;
    QStringList texts;
};

const Row kRows[] = {
    {"cone in 3D", SolidKind::Cone, 1, false, {"4", "3"}},
    {"torus as a net", SolidKind::To, 2, false, {"10", "2,5"}},
    {"frustum drawn", SolidKind::TCone, 0, false, {"6", "4", "3"}},
    {"box as a net", SolidKind::Par, 2, false, {"5", "3", "2"}},
    {"cylinder's height found", SolidKind::Cilindro, 2, true, {"4", "", "50", ""}},
};

}  // namespace

class SheetTest : public QObject {
    Q_OBJECT

private:
    QString language;
    QTranslator translator;
    FakeServices* fakes = nullptr;
    TFormVolume* window = nullptr;
    QTemporaryDir folder;

    QString local(QString text) const {
        if (language != u"en") return text;
        for (QChar& c : text) c = c == u',' ? u'.' : c;
        return text;
    }
    const SolidPage& fill(const Row& row) {
        const SolidPage& page = window->page(row.solid);
        window->findChild<QTabWidget*>(QStringLiteral("PageControl1"))
            ->setCurrentIndex(int(row.solid));
        if (row.finding) page.finder()->click();
        for (int i = 0; i < int(row.texts.size()); ++i)
            QTest::keyClicks(page.field(i), local(row.texts[i]));
        page.viewChoices()[std::size_t(row.view)]->click();
        QTest::mouseClick(page.calcular(), Qt::LeftButton);
        return page;
    }
    QAction* action(const char* name) { return window->findChild<QAction*>(QLatin1String(name)); }
    // Saves the page shown through the window's action and the save dialog, as `form`.
    QString save(const QString& name, forms::SheetForm form) {
        const QString path = folder.filePath(name);
        fakes->dialogs.savePath = path;
        fakes->dialogs.choice = form == forms::SheetForm::Worked ? 0 : 1;
        action("SalvarPDF")->trigger();
        return path;
    }
    // What the page shows, line by line: its givens and answers with their labels, and its
    // formulas.
    static QStringList Shown(const SolidPage& page) {
        QStringList lines;
        for (int i = 0; i < int(page.inputs().size()) + 2; ++i)
            if (!page.field(i)->text().isEmpty())
                lines << page.field(i)->accessibleName() + u' ' + page.field(i)->text();
        return lines + page.formulas()->toPlainText().split(u'\n');
    }

private slots:
    void initTestCase() {
        language = qEnvironmentVariable("LANGUAGE_UNDER_TEST");
        QVERIFY2(language == u"pt_BR" || language == u"es" || language == u"en",
                 qPrintable(language));
        if (language != u"pt_BR") {
            QVERIFY(translator.load(QStringLiteral(":/i18n/solidos_") + language));
            QCoreApplication::installTranslator(&translator);
        }
        QVERIFY(folder.isValid());
    }
    void init() {
        fakes = new FakeServices;
        window = new TFormVolume(fakes->services);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    void cleanup() {
        delete window;
        delete fakes;
    }

    void actionsWaitForResults() {
        // The toolbar's buttons, by the names a screen reader gives them in each language.
        const QStringList names =
            language == u"es"
                ? QStringList{"Imprimir…", "Guardar como PDF…", "Copiar la resolución"}
            : language == u"en" ? QStringList{"Print…", "Save as PDF…", "Copy worked answer"}
                                : QStringList{"Imprimir…", "Salvar em PDF…", "Copiar resolução"};
        const char* const objects[] = {"Imprimir", "SalvarPDF", "CopiarResolucao"};
        for (int i = 0; i < 3; ++i) {
            QAction* shown = action(objects[i]);
            QVERIFY(shown);
            QVERIFY(!shown->isEnabled());
            // Disabled, its hint says why, after its name.
            QVERIFY(shown->toolTip().startsWith(shown->text() + u' '));
            auto* button = window->findChild<QToolButton*>(QLatin1String(objects[i]));
            QVERIFY(button);
            QCOMPARE(button->accessibleName(), names[i]);
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        }
        fill(kRows[0]);
        for (const char* name : {"Imprimir", "SalvarPDF", "CopiarResolucao"})
            QVERIFY(action(name)->isEnabled());
        QTest::mouseClick(window->page(kRows[0].solid).limpar(), Qt::LeftButton);
        QVERIFY(!action("SalvarPDF")->isEnabled());
    }

    void savedSheetReadsBack_data() {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(kRows)); ++i) QTest::newRow(kRows[i].name) << i;
    }
    void savedSheetReadsBack() {
        QFETCH(int, row);
        const SolidPage& page = fill(kRows[row]);
        QVERIFY(!page.volume()->text().isEmpty());
        const QString pdf = save(QStringLiteral("sheet%1.pdf").arg(row), forms::SheetForm::Worked);
        QVERIFY2(fakes->dialogs.errors.isEmpty(), qPrintable(fakes->dialogs.errors.join(u' ')));
        QVERIFY(QFile::exists(pdf));
        QVERIFY(fakes->dialogs.suggestedPaths.last().endsWith(u".pdf"));

        const QString text = PageText(pdf, 1);
        for (const QString& line : Shown(page))
            QVERIFY2(text.contains(Squeezed(line)),
                     qPrintable(line + QStringLiteral("\n---\n") + text));
        if (kRows[row].view == 2) {
            // The face table's sum is the total surface as the page shows it.
            QVERIFY2(text.contains(u' ' + page.surface()->text()), qPrintable(text));
        }

        const QString info = ProgramOutput(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(
            info.contains(QRegularExpression(QStringLiteral("Title:\\s+") +
                                             QRegularExpression::escape(page.accessibleName()))),
            qPrintable(info));
        const QString paper =
            language == u"en" ? QStringLiteral("(letter)") : QStringLiteral("(A4)");
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:.*") +
                                                  QRegularExpression::escape(paper))),
                 qPrintable(info));

        // pdffonts: two heading lines, then one line per font, whose columns "emb sub uni"
        // say that it is embedded. (Qt subsets the fonts it embeds without marking their
        // names, so "sub" says no.)
        const QStringList fonts = ProgramOutput(QStringLiteral("pdffonts"), {pdf})
                                      .split(u'\n', Qt::SkipEmptyParts)
                                      .mid(2);
        QVERIFY(!fonts.isEmpty());
        static const QRegularExpression embedded(
            QStringLiteral("\\s+yes\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+$"));
        for (const QString& font : fonts) QVERIFY2(font.contains(embedded), qPrintable(font));
        // pdfimages -list: two heading lines and no image.
        const QStringList images =
            ProgramOutput(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                .split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(images.size(), 2);
    }

    // The exercise's first page gives what the user gave and none of what the program found:
    // no result, no dimension found, no face's area on the net; its key has them all.
    void exerciseHasBlanksThenTheKey_data() {
        QTest::addColumn<int>("row");
        for (const int i : {0, 3, 4}) QTest::newRow(kRows[i].name) << i;
    }
    void exerciseHasBlanksThenTheKey() {
        QFETCH(int, row);
        const SolidPage& page = fill(kRows[row]);
        const std::optional<forms::PageState> state = page.sheetState(window->separators());
        QVERIFY(state);
        const QString pdf = save(QStringLiteral("exercise.pdf"), forms::SheetForm::Exercise);
        QVERIFY(QFile::exists(pdf));
        const QString first = PageText(pdf, 1);
        const QString key = PageText(pdf, 2);
        QStringList found;
        for (const forms::SheetField& answer : state->answers) found << answer.text;
        if (state->view == forms::SheetView::Net)
            for (const calc::NetFace& face : calc::SolidNet(page.solid(), state->dimensions).faces)
                found << QString::fromStdString(
                    calc::FormatMeasure(static_cast<double>(face.area), state->separators));
        for (const QString& answer : found) {
            QVERIFY2(!first.contains(answer), qPrintable(answer + u'\n' + first));
            QVERIFY2(key.contains(answer), qPrintable(answer + u'\n' + key));
        }
        // pdftotext drops the spaces of a line now and then ("V=A·B·C").
        const QString unspaced = QString(first).remove(u' ');
        for (const std::string& line : calc::FormulaLines(page.solid()))
            QVERIFY2(unspaced.contains(QString::fromStdString(line).remove(u' ')),
                     qPrintable(first));
        for (const forms::SheetField& given : state->givens)
            QVERIFY2(first.contains(given.label + u' ' + given.text), qPrintable(first));
    }

    // A folder the user may not write to, and a file standing where the folder should be
    // (which no privilege writes into).
    void unwritableFolderLeavesNoFile_data() {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("read-only folder") << true;
        QTest::newRow("file for a folder") << false;
    }
    void unwritableFolderLeavesNoFile() {
        QFETCH(bool, readOnly);
        fill(kRows[0]);
        const QString parent = folder.filePath(QStringLiteral("locked"));
        QVERIFY(QDir(parent).removeRecursively());
        QVERIFY(QDir().mkpath(parent));
        const QString locked = QDir(parent).filePath(QStringLiteral("folder"));
        if (readOnly) {
            QVERIFY(QDir().mkpath(locked));
            QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
            if (QFile probe(QDir(locked).filePath(QStringLiteral("probe")));
                probe.open(QIODevice::WriteOnly)) {
                probe.remove();
                QSKIP("this user writes into read-only folders (root)");
            }
        } else {
            QFile file(locked);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QString path = QDir(locked).filePath(QStringLiteral("cone.pdf"));
        fakes->dialogs.savePath = path;
        fakes->dialogs.choice = 0;
        action("SalvarPDF")->trigger();
        if (readOnly)
            QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(fakes->dialogs.errors.size(), 1);
        QVERIFY2(fakes->dialogs.errors.first().contains(QDir::toNativeSeparators(path)),
                 qPrintable(fakes->dialogs.errors.first()));
        // Nothing left beside the folder or in it: no half file, no temporary one.
        QCOMPARE(QDir(parent).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("folder")});
        if (readOnly)
            QVERIFY(QDir(locked).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    }

    void cancelledDialogSavesNothing() {
        fill(kRows[0]);
        fakes->dialogs.savePath.clear();
        action("SalvarPDF")->trigger();
        QCOMPARE(fakes->dialogs.suggestedPaths.size(), 1);
        QVERIFY(fakes->dialogs.errors.isEmpty());
    }
};

QTEST_MAIN(SheetTest)
#include "test_sheet.moc"

// The net to cut out from the solids window: saved as a PDF on the territory's paper, named in
// the documents folder after the solid, told to a screen reader with the focus left where it
// was; the torus, which has none, explained; nothing offered before the page has results.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "CutoutSheet.h"
#include "Fakes.h"
#include "ProgramOutput.h"
#include "Texts.h"
#include "UVolume.h"
#include "Widgets.h"

using calc::SolidKind;

namespace {

QString SheetText(const char* text) {
    return QCoreApplication::translate("forms::CutoutSheet", text);
}

}  // namespace

// Runs the window against fake services, so no real dialog opens: a test puts its answers into
// `fakes_.dialogs`, fills in a page through `calculate`, triggers the action, then reads back the
// errors and suggested paths the fake recorded. `init` builds a new window for each test and each
// data row, while `fakes_` lives as long as the test object.
class CutoutActionTest : public QObject {
    Q_OBJECT

    FakeServices fakes_;
    // Declared after `fakes_`, so it would also be destroyed first: the window is built on those
    // services.
    std::unique_ptr<forms::TFormVolume> window_;
    // A child of the window, so it dangles after `cleanup` until `init` looks it up again.
    QAction* action_ = nullptr;

    // Tabs are chosen by the enum's number, so their order has to follow `SolidKind`. Each text is
    // typed into the input at the same position; the list may be shorter than the page's inputs
    // but not longer. The page returned belongs to the window and is gone after `cleanup`.
    const forms::SolidPage& calculate(SolidKind kind, const QStringList& inputs) {
        window_->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(int(kind));
        const forms::SolidPage& page = window_->page(kind);
        for (int i = 0; i < int(inputs.size()); ++i)
            QTest::keyClicks(page.inputs()[std::size_t(i)], inputs[i]);
        QTest::mouseClick(page.calcular(), Qt::LeftButton);
        return page;
    }

private slots:
    void init() {
        // Errors and suggested paths from an earlier row would otherwise still be there, and the
        // check for exactly one suggestion would fail.
        fakes_.dialogs = {};
        window_ = std::make_unique<forms::TFormVolume>(fakes_.services);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        action_ = window_->findChild<QAction*>(QStringLiteral("PlanificacaoRecortar"));
        QVERIFY(action_);
    }
    void cleanup() { window_.reset(); }

    void offeredOnlyWithResults() {
        // On the toolbar, named for a screen reader as the action.
        auto* button = window_->findChild<QToolButton*>(action_->objectName());
        QVERIFY(button);
        QVERIFY(button->isVisible());
        QCOMPARE(button->defaultAction(), action_);
        QCOMPARE(button->accessibleName(), action_->text());
        QVERIFY(!action_->icon().isNull());
        window_->findChild<QTabWidget*>(QStringLiteral("PageControl1"))
            ->setCurrentIndex(int(SolidKind::Cone));
        // Nothing has been calculated on the cone's page in this new window.
        QVERIFY(!action_->isEnabled());
        QVERIFY2(action_->toolTip().contains(QStringLiteral("Calcule")),
                 qPrintable(action_->toolTip()));
        calculate(SolidKind::Cone, {QStringLiteral("6"), QStringLiteral("4")});
        QVERIFY(action_->isEnabled());
        // With results the tip gives the shortcut, written as the platform writes it.
        QVERIFY2(
            action_->toolTip().contains(action_->shortcut().toString(QKeySequence::NativeText)),
            qPrintable(action_->toolTip()));
    }

    // Every answer is the second one: saved as PDF, the sphere in 12 gores.
    void savesTheNet_data() {
        QTest::addColumn<SolidKind>("kind");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("stated");
        // Only the part before the colon is looked for, "Sem escala" in Portuguese, since the rest
        // of the sentence may be broken across lines or worded with other details.
        QTest::newRow("cone, no unit")
            << SolidKind::Cone << QStringList{"6", "4"} << QString()
            << SheetText("Sem escala: a planificação ocupa a página.").section(u':', 0, 0);
        // Cut at the first full stop, leaving "Escala 1:1 (tamanho real)".
        QTest::newRow("cone in centimetres, true size")
            << SolidKind::Cone << QStringList{"6", "4"} << QStringLiteral("cm")
            << SheetText("Escala 1:1 (tamanho real). Imprima a 100 %, sem ajustar à página.")
                   .section(u'.', 0, 0);
        // The spaces on both sides keep 12 from matching inside a longer number.
        QTest::newRow("sphere in 12 gores")
            << SolidKind::Esfera << QStringList{"10"} << QString() << QStringLiteral(" 12 ");
    }
    void savesTheNet() {
        QFETCH(SolidKind, kind);
        QFETCH(QStringList, inputs);
        QFETCH(QString, unit);
        QFETCH(QString, stated);
        QTemporaryDir folder;
        if (!unit.isEmpty()) {
            // The unit chosen on the window's own list, as a user's click chooses it.
            auto* units = window_->findChild<QComboBox*>(QStringLiteral("Unidade"));
            QVERIFY(units);
            units->setCurrentIndex(units->findText(unit));
            QCOMPARE(units->currentText(), unit);
            // `setCurrentIndex` does not emit `activated`, which Qt keeps for a user's choice, so
            // the test emits it itself.
            emit units->activated(units->currentIndex());
        }
        const forms::SolidPage& page = calculate(kind, inputs);
        // Gives the focus a known place before the action, to be compared once the file is saved.
        page.inputs()[0]->setFocus();
        QWidget* focused = QApplication::focusWidget();
        fakes_.dialogs.choice = 1;
        // Given without an extension: the file is expected at "net.pdf", so saving has to add it.
        fakes_.dialogs.savePath = folder.filePath(QStringLiteral("net"));
        action_->trigger();
        QVERIFY2(fakes_.dialogs.errors.isEmpty(), qPrintable(fakes_.dialogs.errors.join(u' ')));

        QCOMPARE(fakes_.dialogs.suggestedPaths.size(), 1);
        const QFileInfo suggested(fakes_.dialogs.suggestedPaths[0]);
        QCOMPARE(suggested.absolutePath(),
                 QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                     .absolutePath());
        // The name has to contain the first word of the solid's caption in lower case.
        QVERIFY2(suggested.fileName().endsWith(QStringLiteral(".pdf")) &&
                     suggested.fileName().contains(
                         forms::Shown(calc::Solid(kind).caption).section(u' ', 0, 0).toLower()),
                 qPrintable(suggested.fileName()));

        const QString pdf = fakes_.dialogs.savePath + QStringLiteral(".pdf");
        // The "-" sends the text to standard output instead of a file.
        const QString text = ProgramOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY2(text.simplified().contains(stated), qPrintable(text));
        const QSizeF paper = QPageSize(forms::RegionalPaper(QLocale())).size(QPageSize::Point);
        const QString info = ProgramOutput(QStringLiteral("pdfinfo"), {pdf});
        // pdfinfo pads its columns, hence `simplified()` below. An A4 sheet reads "Page size: 595
        // x 842 pts", and `contains` allows for the paper's name after it.
        const QString size = QStringLiteral("Page size: %1 x %2 pts")
                                 .arg(qRound(paper.width()))
                                 .arg(qRound(paper.height()));
        QVERIFY2(info.simplified().contains(size), qPrintable(info));

        QCOMPARE(QApplication::focusWidget(), focused);
        auto* announcer = window_->findChild<forms::Announcer*>();
        QVERIFY(announcer);
        // The message is read from the announcer's accessible name, with the path in the
        // platform's separators.
        QVERIFY2(announcer->accessibleName().contains(QDir::toNativeSeparators(pdf)),
                 qPrintable(announcer->accessibleName()));
    }

    void torusHasNoNet() {
        QTemporaryDir folder;
        calculate(SolidKind::To, {QStringLiteral("10"), QStringLiteral("2,5")});
        fakes_.dialogs.choice = 1;
        fakes_.dialogs.savePath = folder.filePath(QStringLiteral("net"));
        action_->trigger();
        // Comparing the whole list also proves that the explanation is given once and alone.
        QCOMPARE(fakes_.dialogs.errors,
                 QStringList{forms::WithFullStop(forms::Shown(calc::kNoNetOfTorusOnPaper))});
        // The refusal comes before any path is asked for, although the fake had one ready.
        QVERIFY(fakes_.dialogs.suggestedPaths.isEmpty());
        QVERIFY(QDir(folder.path()).isEmpty());
    }
};

QTEST_MAIN(CutoutActionTest)
#include "test_cutout_action.moc"

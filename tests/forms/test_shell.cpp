// The intro and home windows, the error display and the program's title.
#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include "Fakes.h"
#include "Program.h"
#include "UEntrada.h"
#include "USelecao.h"
#include "UVolume.h"
#include "Widgets.h"

using namespace forms;

// Drives the program's windows through real Qt events with fake services behind them, and checks
// two text helpers and the font substitution along the way. Before each test or data row init()
// builds and starts a fresh program and waits for the intro window, and cleanup() tears it down
// again. Windows that open modally hold up the click, key or action that opened them, so those
// tests set their timers and OnNextModal() callbacks first and check the results once the call
// returns. What the program asks of the display, the desktop and its event loop is read back from
// the fakes and from `ends`.
class ShellTest : public QObject {
    Q_OBJECT

    FakeServices* fakes = nullptr;
    app::Program* program = nullptr;
    int ends = 0;  // how often the program told its event loop to end
    // These three point at windows obtained by reference from `program`, so they hold only between
    // init() and cleanup(). The tests never delete them.
    TFormEntrada* intro = nullptr;
    TFormSelecao* home = nullptr;
    TFormVolume* solids = nullptr;

private slots:
    void init() {
        fakes = new FakeServices;
        // Qt Test runs all the slots on one ShellTest object, so the count left by the previous
        // test has to be cleared here.
        ends = 0;
        // The callback stands in for quitting: it only counts, so the test's own event loop goes
        // on and a second call would show up as 2.
        program = new app::Program(fakes->services, [this] { ++ends; });
        intro = &program->intro();
        home = &program->home();
        solids = &program->solids();
        program->start();
        QVERIFY(QTest::qWaitForWindowExposed(intro));
    }
    void cleanup() {
        // The program goes first because it was built on the services that `fakes` holds.
        delete program;
        delete fakes;
    }

    // The last character decides. A letter or digit gets a stop, so "H <= D/2" becomes "H <=
    // D/2.", while text ending in a stop, an exclamation mark or a parenthesis stays as it is, and
    // an empty message stays empty.
    void fullStopRule_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("full stop") << "Fim."
                                   << "Fim.";
        QTest::newRow("exclamation") << "Atenção !!!!"
                                     << "Atenção !!!!";
        QTest::newRow("parenthesis") << "(2,500)"
                                     << "(2,500)";
        QTest::newRow("letter") << "Floating point overflow"
                                << "Floating point overflow.";
        QTest::newRow("digit") << "H <= D/2"
                               << "H <= D/2.";
        QTest::newRow("accented letter") << "Obrigatório"
                                         << "Obrigatório.";
    }
    void fullStopRule() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(WithFullStop(message), shown);
    }

    // The title is the file name after the last separator, cut at its first dot, with the first
    // character kept and the rest in lower case. "quorVANE.v2.exe" is cut to "quorVANE" and then
    // gives "quorvane": the small q is not raised.
    void applicationTitle_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain") << "/usr/bin/Solidos"
                               << "Solidos";
        QTest::newRow("upper case") << "C:\\Programas/SOLIDOS.EXE"
                                    << "Solidos";
        QTest::newRow("first dot") << "/opt/x/quorVANE.v2.exe"
                                   << "quorvane";
    }
    void applicationTitle() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(ApplicationTitle(path), title);
    }

    // The windows name Windows faces; where the system lacks one (Linux), it is drawn with the
    // metric-compatible Liberation Sans.
    void windowsFacesAreSubstituted_data() {
        QTest::addColumn<QString>("face");
        QTest::newRow("Arial") << "Arial";
        QTest::newRow("MS Sans Serif") << "MS Sans Serif";
        QTest::newRow("Microsoft Sans Serif") << "Microsoft Sans Serif";
    }
    void windowsFacesAreSubstituted() {
        QFETCH(QString, face);
        if (QFontDatabase::hasFamily(face)) QSKIP("the system has this face");
        // QFontInfo reports the face actually used for drawing, whereas the QFont would just
        // return the name that was asked for.
        QCOMPARE(QFontInfo(PixelFont(face, 12)).family(), QStringLiteral("Liberation Sans"));
    }

    void introLayout() {
        QCOMPARE(intro->windowTitle(), QStringLiteral("Quorvane"));
        QCOMPARE(intro->size(), QSize(691, 581));
        auto* button = intro->findChild<QPushButton*>(QStringLiteral("BitBtn1"));
        QCOMPARE(button->text(), QStringLiteral("Avançar"));
        QCOMPARE(button->geometry(), QRect(289, 536, 110, 27));
        // Both stay hidden until the button is pressed. The animation tests below rely on this,
        // taking a visible bar as the sign that the animation is running.
        QVERIFY(!intro->findChild<QProgressBar*>(QStringLiteral("ProgressBar1"))->isVisible());
        QVERIFY(!intro->findChild<QLabel*>(QStringLiteral("Label1"))->isVisible());
    }

    // The label reads "Label1" for the first 500 steps and the waiting text from then on;
    // afterwards the home window comes up modally.
    void animationThenHomeWindow() {
        auto* bar = intro->findChild<forms::StepBar*>(QStringLiteral("ProgressBar1"));
        auto* label = intro->findChild<QLabel*>(QStringLiteral("Label1"));
        QList<QPair<int, QString>> seen;
        QTimer sampler;
        // Two pictures of the bar within its first quarter, whose value stays 0 for a screen
        // reader: the bar is painted at every step all the same.
        QImage early, later;
        // A timer of 0 ms fires on each pass of the event loop, so samples are taken while the
        // animation runs inside the click below. Passes before the bar appears or after it goes
        // are ignored.
        connect(&sampler, &QTimer::timeout, [&] {
            if (!bar->isVisible()) return;
            const int step = bar->shownStep();
            seen.append({step, label->text()});
            // The bar runs to 5000, so its first quarter ends at 1250. Steps 200 to 399 and 900 to
            // 1199 both lie inside it, far enough apart for the two pictures to differ.
            if (early.isNull() && step >= 200 && step < 400 && bar->value() == 0)
                early = bar->grab().toImage();
            if (later.isNull() && step >= 900 && step < 1200 && bar->value() == 0)
                later = bar->grab().toImage();
        });
        sampler.start(0);
        bool homeWasModal = false;
        // Set before the click, because the click returns only after the home window has come up
        // and been closed.
        OnNextModal([&](QWidget* modal) { homeWasModal = modal == home; });
        QTest::mouseClick(intro->findChild<QPushButton*>(QStringLiteral("BitBtn1")),
                          Qt::LeftButton);
        sampler.stop();
        QVERIFY(homeWasModal);
        // Guards against an empty or sparse sample, with which the loop below would check little
        // or nothing.
        QVERIFY(seen.size() > 1000);
        int before = 0, after = 0;
        for (const auto& [value, text] : seen) {
            // A sample at exactly 499, the step next to the change of text, is held to neither
            // wording.
            if (value < 499) {
                QCOMPARE(text, QStringLiteral("Label1"));
                ++before;
            } else if (value >= 500) {
                QCOMPARE(text, QStringLiteral("Aguarde! Carregando o programa."));
                ++after;
            }
        }
        QVERIFY(before > 0 && after > 0);
        QVERIFY(!early.isNull() && !later.isNull());
        QVERIFY(early != later);
        QCOMPARE(bar->maximum(), 5000);
        QVERIFY(!bar->isVisible() && !label->isVisible());
        // Closing the home window closed the intro window, which put the display back and
        // ended the program.
        QVERIFY(!intro->isVisible());
        // The whole list is compared, so a second request to the display would fail here as well.
        QCOMPARE(fakes->display.requests, (std::vector<QSize>{{1024, 768}}));
        QCOMPARE(ends, 1);
    }

    // Enter and keypad Enter press the focused "Avançar" once: the key held down during the
    // animation does not press it again, nor the home window's "Avançar" once that is up.
    void enterPressesAvancarOnce_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
    void enterPressesAvancarOnce() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        auto* button = intro->findChild<QPushButton*>(QStringLiteral("BitBtn1"));
        auto* bar = intro->findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
        button->setFocus();
        int presses = 0;
        connect(button, &QPushButton::clicked, [&] { ++presses; });
        bool repeated = false;
        QTimer repeater;
        // Sends a single auto-repeated key press, marked by the final `true`, as soon as the bar
        // shows. `repeated` keeps it to one and later proves that it was sent.
        connect(&repeater, &QTimer::timeout, [&] {
            if (repeated || !bar->isVisible()) return;
            repeated = true;
            QKeyEvent repeat(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), QString(),
                             true);
            QCoreApplication::sendEvent(button, &repeat);
        });
        repeater.start(0);
        bool homeWasModal = false;
        int homePresses = 0;
        // Context for the connection made on the home window's button. That button outlives this
        // function, so the connection must end with `counting`, which is destroyed before the
        // `homePresses` it writes to.
        QObject counting;
        OnNextModal([&](QWidget* modal) {
            homeWasModal = modal == home;
            auto* avancar = home->findChild<QPushButton*>(QStringLiteral("BtnVolume"));
            connect(avancar, &QPushButton::clicked, &counting, [&] { ++homePresses; });
            QKeyEvent repeat(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), QString(),
                             true);
            QCoreApplication::sendEvent(avancar, &repeat);
        });
        QTest::keyClick(button, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        repeater.stop();
        // Without this check the counts below could be right merely because no repeat ever reached
        // the button.
        QVERIFY(repeated);
        QVERIFY(homeWasModal);
        QCOMPARE(homePresses, 0);
        QCOMPARE(presses, 1);
    }

    // Leaving from the intro window must end the program just as the full path does: one display
    // request and one call to end, with the home window left out.
    void closingIntroFirstNeverShowsHome() {
        intro->close();
        QVERIFY(!intro->isVisible());
        QVERIFY(!home->isVisible());
        QCOMPARE(fakes->display.requests, (std::vector<QSize>{{1024, 768}}));
        QCOMPARE(ends, 1);
    }

    void homeActivationFocusesAvancar() {
        // Shown directly, not through the intro window's modal call, so the test keeps control
        // while it switches between windows.
        home->show();
        home->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), home);
        auto* avancar = home->findChild<QPushButton*>(QStringLiteral("BtnVolume"));
        QCOMPARE(QApplication::focusWidget(), avancar);
        QVERIFY(avancar->isDefault());
        // Back from the solids window, the focus is on "Avançar" again.
        QTest::keyClick(avancar, Qt::Key_Return);
        QVERIFY(QTest::qWaitForWindowActive(solids));
        // The text is a mark: if it is still there at the end, the page was neither cleared nor
        // rebuilt.
        solids->page(calc::SolidKind::Cubo).inputs()[0]->setText(QStringLiteral("4"));
        avancar->clearFocus();  // nothing for Qt to restore: the window must give it
        home->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), home);
        QCOMPARE(QApplication::focusWidget(), avancar);
        // "Avançar" again brings the solids window forward untouched.
        QTest::mouseClick(avancar, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(solids));
        QCOMPARE(solids->page(calc::SolidKind::Cubo).inputs()[0]->text(), QStringLiteral("4"));
        home->hide();
    }

    // "Avançar" brings a minimised solids window back as it was left.
    void avancarRestoresMinimisedSolids() {
        auto* avancar = home->findChild<QPushButton*>(QStringLiteral("BtnVolume"));
        avancar->click();
        QVERIFY(QTest::qWaitForWindowExposed(solids));
        // The tab and the text are set to values that can be recognised after the window has been
        // minimised and restored.
        solids->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(4);
        solids->page(calc::SolidKind::Cubo).inputs()[0]->setText(QStringLiteral("4"));
        solids->showMinimized();
        // The change of window state may arrive later through the event loop, so it is waited for
        // here and after the second click.
        QTRY_VERIFY(solids->isMinimized());
        avancar->click();
        QTRY_VERIFY(!solids->isMinimized());
        QVERIFY(solids->isVisible());
        QCOMPARE(solids->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->currentIndex(), 4);
        QCOMPARE(solids->page(calc::SolidKind::Cubo).inputs()[0]->text(), QStringLiteral("4"));
    }

    void menuEntriesOpenTheirWindowsModally_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("caption");
        QTest::newRow("requirements") << "Requisitos1"
                                      << "Requisitos para instalação";
        QTest::newRow("version") << "Verso1"
                                 << "Quorvane";
        QTest::newRow("licence") << "MenuLicenca"
                                 << "Licença de Uso";
        QTest::newRow("popup requirements") << "Requisitos1Popup"
                                            << "Requisitos para instalação";
        QTest::newRow("popup version") << "Verso1Popup"
                                       << "Quorvane";
        QTest::newRow("popup licence") << "MenuLicencaPopup"
                                       << "Licença de Uso";
    }
    void menuEntriesOpenTheirWindowsModally() {
        QFETCH(QString, action);
        QFETCH(QString, caption);
        home->show();
        QVERIFY(QTest::qWaitForWindowActive(home));
        QPointer<QWidget> opened;
        QString openedCaption;
        // The title is copied while the window is open, since the window no longer exists once
        // trigger() returns. If no window came up the caption would stay empty and the comparison
        // fail, so the null check after it cannot pass by accident.
        OnNextModal([&](QWidget* modal) {
            opened = modal;
            openedCaption = modal->windowTitle();
        });
        home->findChild<QAction*>(action)->trigger();
        QCOMPARE(openedCaption, caption);
        QVERIFY(opened.isNull());  // destroyed on return
        home->hide();
    }

    void menuEntriesCaptions() {
        const QList<QAction*> main = home->findChild<QMenuBar*>()->actions();
        const QList<QAction*> popup = home->PopupMenu1()->actions();
        QStringList texts;
        // Menu bar first, then popup menu: the joined list must be the same three captions twice,
        // which also catches a missing, extra or reordered entry.
        for (QAction* action : main + popup) texts << action->text();
        const QStringList entries{"Requisitos para Instalação", "Versão", "Licença de Uso"};
        QCOMPARE(texts, entries + entries);
    }

    void linksGoToTheDesktop() {
        home->show();
        QVERIFY(QTest::qWaitForWindowExposed(home));
        for (const char* name : {"Label2", "Label3"}) {
            auto* link = home->findChild<QLabel*>(QLatin1String(name));
            QTest::mouseClick(link, Qt::LeftButton);
        }
        // The fake records the addresses instead of opening them. The order matters: the web page
        // from Label2, then the mail address from Label3.
        QCOMPARE(fakes->links.opened,
                 (std::vector<QUrl>{QUrl(QStringLiteral("http://www.quorvane.example")),
                                    QUrl(QStringLiteral("mailto:contato@quorvane.example"))}));
        home->hide();
    }
};

QTEST_MAIN(ShellTest)
#include "test_shell.moc"

// The display resolution guard of the intro window, on a fake display, and its question box.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "Fakes.h"
#include "Program.h"
#include "UEntrada.h"
#include "USelecao.h"

using namespace forms;

namespace {

using Sizes = std::vector<QSize>;

// Used both ways: startUp expects the program to ask exactly this text, line breaks included, and
// AskAndAnswer puts it in the real box.
const QString kQuestion = QStringLiteral(
    "Este programa foi desenvolvido na resolução de vídeo 1024 X 768.\n"
    "Clicando em \"SIM\" suas configurações do vídeo serão alteradas.\n"
    "Ao encerrar o programa, suas configurações anteriores serão reestabelecidas.");

// Must differ from 0, the code RunEventLoop returns when the application itself asked to end.
constexpr int kStillRunning = 42;

// Runs the application's event loop as the program does once its windows exist, running
// `first` from it: 0 when the application was told to end, kStillRunning when it went on.
int RunEventLoop(const std::function<void()>& first = {}) {
    // Bounds the wait: if nothing ends the loop within 300 ms, the timeout exits it with
    // kStillRunning, so a program that keeps running costs each call that long.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(kStillRunning); });
    giveUp.start(300);
    // Queued rather than called here, because a quit issued before exec() is running has no
    // effect. The timer as context drops the call if it has not run by the time this function
    // returns.
    if (first) QTimer::singleShot(0, &giveUp, first);
    return QCoreApplication::exec();
}

// Asks the question through the real box and does `answer` to it from inside its own loop.
bool AskAndAnswer(const std::function<void(QMessageBox*)>& answer) {
    // Queued before askYes, which blocks until the box is gone; the zero timer then fires inside
    // the box's own loop. A failing QVERIFY in here leaves only this lambda, not the test that
    // called it.
    QTimer::singleShot(0, [answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        answer(box);
        // Whatever went wrong above, the question must not stay up.
        if (box->isVisible()) {
            // Reached when `answer` left the box open or one of its checks returned early; done()
            // ends the box's loop so that askYes can return.
            box->done(0);
            QFAIL("the question is still up");
        }
    });
    return MessageBoxDialogs().askYes(kQuestion);
}

// Sends the key where a keyboard would, to the widget holding the focus, or to the box itself when
// none of its widgets has it.
void Press(QMessageBox* box, Qt::Key key) {
    QWidget* target = box->focusWidget() ? box->focusWidget() : box;
    QTest::keyClick(target, key);
}

}  // namespace

class GuardTest : public QObject {
    Q_OBJECT

private slots:
    // The program ends when its windows say so, not with the last window on the screen.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // A row matching 1024x768 in just one dimension expects no question: 1280x768 by its height,
    // 1024x600 by its width. 1280x1024 matches in neither and is asked about.
    void startUp_data() {
        QTest::addColumn<QSize>("found");
        QTest::addColumn<bool>("switchable");
        QTest::addColumn<bool>("answerYes");
        QTest::addColumn<Sizes>("modes");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<Sizes>("switches");
        QTest::addColumn<bool>("ends");
        // What closing the intro window asks, for a program that went on running.
        QTest::addColumn<Sizes>("restores");

        // Includes 1024x768, so a switch to it can succeed; the "refused" row lists its own modes
        // without it.
        const Sizes all{{1024, 768}, {1280, 768}, {1024, 600}, {1280, 1024}};
        QTest::newRow("1024x768") << QSize(1024, 768) << true << true << all << false << Sizes{}
                                  << false << Sizes{{1024, 768}};
        QTest::newRow("1280x768") << QSize(1280, 768) << true << true << all << false << Sizes{}
                                  << false << Sizes{{1280, 768}};
        QTest::newRow("1024x600") << QSize(1024, 600) << true << true << all << false << Sizes{}
                                  << false << Sizes{{1024, 600}};
        QTest::newRow("1280x1024, yes") << QSize(1280, 1024) << true << true << all << true
                                        << Sizes{{1024, 768}} << false << Sizes{{1280, 1024}};
        QTest::newRow("1280x1024, dismissed")
            << QSize(1280, 1024) << true << false << all << true << Sizes{} << true << Sizes{};
        // The request is recorded even though the fake display has no such mode: `switches` holds
        // 1024x768 while the size stays 1280x1024, and the program ends.
        QTest::newRow("1280x1024, yes, refused")
            << QSize(1280, 1024) << true << true << Sizes{{1280, 1024}} << true
            << Sizes{{1024, 768}} << true << Sizes{};
        // With switching unavailable, the rows differ by size: 1920x1080, larger than 1024x768
        // both ways, runs unasked and requests nothing on closing; 800x600, smaller both ways, is
        // asked about, makes one failed request and ends.
        QTest::newRow("cannot switch, 1920x1080: no question, runs")
            << QSize(1920, 1080) << false << true << Sizes{{1920, 1080}} << false << Sizes{}
            << false << Sizes{};
        QTest::newRow("cannot switch, 800x600: question, ends")
            << QSize(800, 600) << false << true << Sizes{{800, 600}} << true << Sizes{{1024, 768}}
            << true << Sizes{};
    }
    void startUp() {
        QFETCH(QSize, found);
        QFETCH(bool, switchable);
        QFETCH(bool, answerYes);
        QFETCH(Sizes, modes);
        QFETCH(bool, asked);
        QFETCH(Sizes, switches);
        QFETCH(bool, ends);
        QFETCH(Sizes, restores);

        // The display and the answer are set before start(), which acts on them. Declared ahead of
        // the program, the fakes also outlive it.
        FakeServices fakes;
        fakes.display.size = found;
        fakes.display.modes = modes;
        fakes.display.switchable = switchable;
        fakes.dialogs.answerYes = answerYes;
        app::Program program(fakes.services);
        TFormEntrada& intro = program.intro();
        program.start();

        QCOMPARE(fakes.dialogs.questions, asked ? QStringList{kQuestion} : QStringList{});
        QCOMPARE(fakes.display.requests, switches);
        // The saved size is the one found, not the current one: after "yes" at 1280x1024 the
        // display is at 1024x768, but 1280x1024 is still what must be saved.
        QCOMPARE(QSize(intro.savedWidth(), intro.savedHeight()), found);
        QCOMPARE(intro.endRequested(), ends);
        // Ending, the event loop stops as soon as it runs, and the window's close handler,
        // which would put a mode back, does not run.
        QCOMPARE(RunEventLoop(), ends ? 0 : kStillRunning);
        QCOMPARE(fakes.display.requests, switches);
        // A request changes the size only in rows that go on running. The refused row has a
        // request too, yet ends with the size it found.
        QCOMPARE(fakes.display.size, switches.empty() || ends ? found : switches.back());
        if (ends) return;

        QCOMPARE(RunEventLoop([&] { intro.close(); }), 0);
        // The fake's list accumulates over the whole run, so the restores are appended to the
        // switches: for "1280x1024, yes", 1024x768 and then 1280x1024.
        Sizes requests = switches;
        requests.insert(requests.end(), restores.begin(), restores.end());
        QCOMPARE(fakes.display.requests, requests);
        QCOMPARE(fakes.display.size, found);
    }

    void bothWaysOutPutTheModeBack_data() {
        QTest::addColumn<bool>("throughHome");
        QTest::newRow("intro window closed") << false;
        QTest::newRow("home window closed") << true;
    }
    void bothWaysOutPutTheModeBack() {
        QFETCH(bool, throughHome);
        FakeServices fakes;
        fakes.display.size = QSize(1280, 1024);
        fakes.display.modes = {{1024, 768}, {1280, 1024}};
        app::Program program(fakes.services);
        program.start();
        // Without a completed switch here, the restore checked below would prove nothing.
        QCOMPARE(fakes.display.size, QSize(1024, 768));

        QCOMPARE(RunEventLoop([&] {
                     if (throughHome) {
                         program.home().show();
                         program.home().close();
                     } else {
                         program.intro().close();
                     }
                 }),
                 0);
        // Exactly one restore is expected, whichever window was closed. The extra parentheses keep
        // the macro from splitting its arguments at the commas inside the braces.
        QCOMPARE(fakes.display.requests, (Sizes{{1024, 768}, {1280, 1024}}));
        QCOMPARE(fakes.display.size, QSize(1280, 1024));
    }

    // Started while another program has the display switched, the program asks nothing and
    // puts back at its end the size that program found.
    void sharedDisplayPutsBackTheSizeFoundByTheFirstProgram() {
        FakeServices fakes;
        fakes.display.switchedByAnotherFrom = QSize(1280, 1024);
        fakes.display.modes = {{1024, 768}, {1280, 1024}};
        app::Program program(fakes.services);
        TFormEntrada& intro = program.intro();
        program.start();
        QCOMPARE(fakes.dialogs.questions, QStringList{});
        QCOMPARE(QSize(intro.savedWidth(), intro.savedHeight()), QSize(1280, 1024));
        QCOMPARE(RunEventLoop([&] { intro.close(); }), 0);
        // The single request is the restore; starting up adds none of its own.
        QCOMPARE(fakes.display.requests, Sizes{QSize(1280, 1024)});
    }

    void questionBoxLooksAsItShould() {
        AskAndAnswer([](QMessageBox* box) {
            QCOMPARE(box->windowTitle(), QStringLiteral("test_guard"));
            QCOMPARE(box->text(), kQuestion);
            QCOMPARE(box->icon(), QMessageBox::NoIcon);
            QCOMPARE(box->buttons().size(), 1);
            QAbstractButton* yes = box->button(QMessageBox::Yes);
            QVERIFY(yes);
            QCOMPARE(yes->text(), QStringLiteral("&Yes"));
            QCOMPARE(box->defaultButton(), yes);
            QVERIFY(box->isModal());
            const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
            // One pixel of slack in total, since the centre of a rectangle with an even side is
            // rounded to a whole pixel.
            QVERIFY((box->frameGeometry().center() - centre).manhattanLength() <= 1);
            box->close();
        });
    }

    // `actions` holds words separated by spaces and carried out in order. "Return" is the main key
    // and "Enter" the keypad's, as Qt names them.
    void questionBoxAnswers_data() {
        QTest::addColumn<QString>("actions");
        QTest::addColumn<bool>("yes");
        QTest::newRow("Enter") << "Return" << true;
        QTest::newRow("keypad Enter") << "Enter" << true;
        QTest::newRow("click on Yes") << "click" << true;
        QTest::newRow("Esc does nothing, then Enter") << "Escape Return" << true;
        QTest::newRow("closed") << "close" << false;
        QTest::newRow("Esc does nothing, then closed") << "Escape close" << false;
    }
    void questionBoxAnswers() {
        QFETCH(QString, actions);
        QFETCH(bool, yes);
        const bool answered = AskAndAnswer([actions](QMessageBox* box) {
            for (const QString& action : actions.split(u' ')) {
                if (action == u"Escape") {
                    Press(box, Qt::Key_Escape);
                    // A button clicked by a key goes down and up on a timer: give it time.
                    QTest::qWait(300);
                    QVERIFY2(box->isVisible(), "Esc answered the question");
                } else if (action == u"Return") {
                    Press(box, Qt::Key_Return);
                } else if (action == u"Enter") {
                    Press(box, Qt::Key_Enter);
                } else if (action == u"click") {
                    QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
                } else {
                    // Any word not matched above lands here, so a misspelt action in the table
                    // closes the box.
                    QVERIFY(box->close());
                }
            }
            // A key press may finish its click on a timer, so the box can outlive the action
            // briefly. Returning at once would let AskAndAnswer find it visible and fail the test.
            QTRY_VERIFY(!box->isVisible());
        });
        QCOMPARE(answered, yes);
    }
};

QTEST_MAIN(GuardTest)
#include "test_guard.moc"

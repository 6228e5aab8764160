// SIGTERM, SIGINT and SIGHUP reach the program as a call from its event loop.
#include <QtTest>

#include <csignal>

#include "TerminationSignals.h"

// Sends real signals to the test's own process. std::raise comes back only after the signal
// handler has run, so a count still at zero right after it proves the call was put off, and the
// QTRY_ macros then run the event loop until it arrives.
class TestTerminationSignals : public QObject {
    Q_OBJECT

private slots:
    void eachSignalRunsTheHandlerFromTheEventLoop_data() {
        QTest::addColumn<int>("number");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }
    void eachSignalRunsTheHandlerFromTheEventLoop() {
        QFETCH(int, number);
        struct sigaction before {};
        // With a null new action sigaction only reads the disposition, here kept to compare with
        // once the context is gone.
        QCOMPARE(sigaction(number, nullptr, &before), 0);
        int calls = 0;
        {
            QObject context;
            platform::OnTerminationSignal(&context, [&calls] { ++calls; });
            QCOMPARE(std::raise(number), 0);
            // Nothing runs inside the signal handler itself.
            QCOMPARE(calls, 0);
            QTRY_COMPARE(calls, 1);
            // A second raise shows that the hookup outlives its first call.
            QCOMPARE(std::raise(number), 0);
            QTRY_COMPARE(calls, 2);
        }
        // Once the context is gone, the signal's former disposition is back.
        struct sigaction after {};
        QCOMPARE(sigaction(number, nullptr, &after), 0);
        QVERIFY(after.sa_handler == before.sa_handler);
        QCOMPARE(after.sa_flags, before.sa_flags);
    }

    void aSecondHookupWorksAfterTheFirstIsGone() {
        // Each round's context dies at the end of the loop body, so the second round hooks up
        // after a complete teardown.
        for (int round = 0; round < 2; ++round) {
            QObject context;
            bool called = false;
            platform::OnTerminationSignal(&context, [&called] { called = true; });
            QCOMPARE(std::raise(SIGTERM), 0);
            QTRY_VERIFY(called);
        }
    }

    void signalsThatCrowdInAreAllDelivered() {
        QObject context;
        platform::TerminationSignals watcher(&context);
        QList<int> received;
        connect(&watcher, &platform::TerminationSignals::received, &context,
                [&received](int number) { received.append(number); });
        // No event loop runs between the three raises, so all are waiting when QTRY_COMPARE first
        // processes events; the list demands one call each, in the order raised.
        QCOMPARE(std::raise(SIGHUP), 0);
        QCOMPARE(std::raise(SIGINT), 0);
        QCOMPARE(std::raise(SIGTERM), 0);
        QTRY_COMPARE(received, (QList<int>{SIGHUP, SIGINT, SIGTERM}));
    }
};

QTEST_GUILESS_MAIN(TestTerminationSignals)
#include "test_termination_signals.moc"

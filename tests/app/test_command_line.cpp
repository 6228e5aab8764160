// The program started with a choice it does not know: a usage message and exit status 2,
// before any window.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Runs the built program as a child process with one bad argument list per row and checks how it
// ends. The _data slot fills a table, and Qt Test runs the slot of the same name once for each
// row. A pass needs a normal exit with status 2, a message on standard error that names the
// option, and no settings folder left behind.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void unknownChoicesEndTheProgram_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("named");  // the option the message is about
        QTest::newRow("unknown unit") << QStringList{"--unit", "furlong"} << "--unit";
        QTest::newRow("unit without a value") << QStringList{"--unit"} << "--unit";
        QTest::newRow("unit in capitals") << QStringList{"--unit", "CM"} << "--unit";
        QTest::newRow("pi as a fraction") << QStringList{"--pi", "22/7"} << "--pi";
        QTest::newRow("pi with a comma") << QStringList{"--pi", "3,14"} << "--pi";
        QTest::newRow("good unit, bad pi") << QStringList{"--unit", "cm", "--pi", "pi"} << "--pi";
        QTest::newRow("bad language first")
            << QStringList{"--lang", "fr", "--unit", "cm"} << "--lang";
    }
    void unknownChoicesEndTheProgram() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, named);
        // Its own settings folder and no display: the program must not get as far as either.
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(SOLIDOS_PROGRAM), arguments);
        QVERIFY(program.waitForStarted());
        // A program that accepted the choice could stay in its event loop, so the wait ends after
        // 30 seconds; the child is then killed and waited for, so that it does not outlive the
        // test.
        if (!program.waitForFinished(30000)) {
            program.kill();
            program.waitForFinished();
            QFAIL("the program went on with an unknown choice");
        }
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 2);
        const QString message = QString::fromUtf8(program.readAllStandardError());
        // The argument after the option is its value: in "good unit, bad pi" that is index 2 + 1 =
        // 3. For --unit alone the index is past the end, value() gives an empty string, which
        // contains() accepts, and the option's name alone decides.
        QVERIFY2(message.contains(named) &&
                     message.contains(arguments.value(arguments.indexOf(named) + 1)),
                 qPrintable(message));
        QVERIFY(!QDir(home.filePath(QStringLiteral("config"))).exists());
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_command_line.moc"

// The Windows services the program asks for, on Windows or Wine: the calculator started as
// "calc.exe", shown and activated; the home window's links handed to the shell's handlers; the
// solids window's separators following the user's regional settings when Windows announces a
// change of them.
#include <windows.h>

#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include "Desktop.h"
#include "Fakes.h"
#include "UFuncao.h"
#include "USelecao.h"
#include "UVolume.h"

namespace {

// The lines the stand-in programs wrote, once `count` of them are there.
QStringList Recorded(const QString& path, int count) {
    // Declared outside the polling lambda so that the last read survives a timeout: the caller
    // then compares the incomplete lines and the failure shows them.
    QStringList lines;
    (void)QTest::qWaitFor(  // the caller compares what came
        [&] {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
            // The recorder's UTF-8 stream puts a byte order mark at the start of a new file, which
            // would spoil the comparison of the first line. Skipping empty parts drops the piece
            // after the last newline.
            lines = QString::fromUtf8(file.readAll())
                        .remove(QChar(0xFEFF))
                        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            return lines.size() >= count;
        },
        10000);
    return lines;
}

void SetClassCommand(const wchar_t* scheme, const QString& command) {
    // The command belongs in the key's default value, hence the null value name in the call below.
    const std::wstring key =
        std::wstring(L"Software\\Classes\\") + scheme + L"\\shell\\open\\command";
    const std::wstring value = command.toStdWString();
    // The registry wants the size in bytes with the terminating null: 10 characters make (10 + 1)
    // * 2 = 22.
    QCOMPARE(RegSetKeyValueW(HKEY_LOCAL_MACHINE, key.c_str(), nullptr, REG_SZ, value.c_str(),
                             DWORD((value.size() + 1) * sizeof(wchar_t))),
             LSTATUS(ERROR_SUCCESS));
}

QString UserLocaleInfo(LCTYPE item) {
    wchar_t value[16] = {};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, item, value, 16);
    return QString::fromWCharArray(value);
}

// Changes the user's real setting, so a caller has to read the old value first and put it back.
void SetUserLocaleInfo(LCTYPE item, const QString& value) {
    QVERIFY(SetLocaleInfoW(LOCALE_USER_DEFAULT, item, reinterpret_cast<LPCWSTR>(value.utf16())));
}

// Setting a locale value does not itself tell running programs; this broadcast does, naming "intl"
// as the changed section. It waits up to 2 seconds for a window to answer and gives up on hung
// ones.
void AnnounceRegionalChange() {
    DWORD_PTR result = 0;
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"),
                        SMTO_ABORTIFHUNG, 2000, &result);
}

}  // namespace

// Copies of one recorder program stand in for the calculator and the link handlers. What they were
// started with comes back through the record file, while the regional settings are tested directly
// on a window in this process.
class WindowsServicesTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    QString record;
    QString recorder;

private slots:
    void initTestCase() {
        QVERIFY(folder.isValid());
        record = folder.filePath(QStringLiteral("record.txt"));
        qputenv("SOLIDOS_RECORD", QDir::toNativeSeparators(record).toLocal8Bit());
        recorder = folder.filePath(QStringLiteral("handler.exe"));
        // The recorder writes its own file name, so the copies' names tell which program was
        // started.
        QVERIFY(QFile::copy(QStringLiteral(RECORDER), recorder));
        QVERIFY(QFile::copy(QStringLiteral(RECORDER), folder.filePath(QStringLiteral("calc.exe"))));
    }

    // The recorder appends, so lines left from an earlier test would count towards the number
    // Recorded() waits for.
    void init() { QFile::remove(record); }

    void calculatorIsCalcExeShownAndActivated() {
        // Windows looks for "calc.exe" on PATH too, after its own folders.
        qputenv("PATH",
                QDir::toNativeSeparators(folder.path()).toLocal8Bit() + ";" + qgetenv("PATH"));
        app::LaunchCalculator();
        // The number is the show command: SW_SHOW is 5, so the line reads "calc.exe 5"; a start
        // without a show command would record -1.
        QCOMPARE(Recorded(record, 1), QStringList{QStringLiteral("calc.exe %1").arg(SW_SHOW)});
    }

    void linksGoToTheShellsHandlers() {
        // Both arguments go into one arg() call, which does not look again at inserted text. The
        // literal %1 thus stays in the command for the shell to replace with the link; a chained
        // second arg() would consume it.
        const QString handler =
            QStringLiteral("\"%1\" \"%2\"").arg(QDir::toNativeSeparators(recorder), "%1");
        SetClassCommand(L"http", handler);
        SetClassCommand(L"mailto", handler);
        FakeServices fakes;
        platform::DesktopLinkOpener shell;
        // The real link opener takes the fake's place, while dialogs and display stay fakes.
        forms::Services services{fakes.dialogs, fakes.display, shell, [] {}};
        QWidget intro;
        forms::TFormSelecao home(services, intro);
        home.show();
        for (const char* link : {"Label2", "Label3"}) {
            auto* label = home.findChild<QLabel*>(QString::fromLatin1(link));
            QVERIFY(label);
            QTest::mouseClick(label, Qt::LeftButton);
        }
        QStringList lines = Recorded(record, 2);
        lines.sort();  // the two handlers run side by side
        QCOMPARE(
            lines,
            (QStringList{
                QStringLiteral("handler.exe %1 http://www.quorvane.example").arg(SW_SHOWNORMAL),
                QStringLiteral("handler.exe %1 mailto:contato@quorvane.example")
                    .arg(SW_SHOWNORMAL)}));
        QVERIFY(fakes.dialogs.errors.isEmpty());
    }

    void separatorsFollowTheRegionalSettingsAsTheyChange_data() {
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("thousands");
        // This row and the next are opposites, so whatever the user's settings are, at least one
        // of them is a real change.
        QTest::newRow("Brazilian") << ","
                                   << ".";
        QTest::newRow("swapped") << "."
                                 << ",";
        QTest::newRow("apostrophe and space") << "'"
                                              << " ";
    }
    void separatorsFollowTheRegionalSettingsAsTheyChange() {
        QFETCH(QString, decimal);
        QFETCH(QString, thousands);
        const QString oldDecimal = UserLocaleInfo(LOCALE_SDECIMAL);
        const QString oldThousands = UserLocaleInfo(LOCALE_STHOUSAND);
        FakeServices fakes;
        forms::TFormVolume window(fakes.services);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        SetUserLocaleInfo(LOCALE_SDECIMAL, decimal);
        SetUserLocaleInfo(LOCALE_STHOUSAND, thousands);
        AnnounceRegionalChange();
        // Read anew at each try of QTRY_COMPARE, so the window may take the change in later, from
        // its event loop.
        const auto separators = [&] {
            return QStringList{QString::fromStdString(window.separators().decimal),
                               QString::fromStdString(window.separators().thousands)};
        };
        QTRY_COMPARE(separators(), (QStringList{decimal, thousands}));

        // Puts the user's settings back and, with the same window still open, checks that it
        // follows a second change too.
        SetUserLocaleInfo(LOCALE_SDECIMAL, oldDecimal);
        SetUserLocaleInfo(LOCALE_STHOUSAND, oldThousands);
        AnnounceRegionalChange();
        QTRY_COMPARE(separators(), (QStringList{oldDecimal, oldThousands}));
    }
};

QTEST_MAIN(WindowsServicesTest)
#include "test_windows_services.moc"

/*
 * Tests the crash handler in two ways. TCrashRun starts a helper process that really crashes, then
 * keeps its exit state and the files it left, which the signal tests inspect for the dump and its
 * JSON metadata. The callback tests crash nothing: they call onMinidumpWritten() directly to check
 * its return value and the metadata it writes.
 */
#include "velmoshared/TCrashHandler.h"
#include <csignal>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include "shared/TCrashReportData.h"
#include "velmoshared/VersionConstants.h"

namespace velmo::shared {
namespace {

using ::testing::HasSubstr;

struct TCrashKind
{
    // Passed to the helper to select the crash, and reused as the test name, so it may hold only
    // letters, digits and underscores.
    const char *m_Kind;
    int m_Signal;
    // Text the dump must contain. For "abrt" it runs on into "Fault" to show that no cause line
    // comes between, whereas "terminate" demands that line.
    const char *m_SignalLine;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TCrashKind; without it, failures would print the struct as raw bytes.
void PrintTo(const TCrashKind &kind, std::ostream *os)
{
    *os << kind.m_Kind;
}

/// Runs the helper that crashes in the given way and collects what it left behind.
class TCrashRun
{
public:
    // Does all its work in the constructor and blocks until the helper ends, for at most 60
    // seconds. The folder is listed only after that, so m_Files shows what remained after the
    // crash.
    TCrashRun(const char *kind, const char *mode)
    {
        // The times taken before the start and after the end bracket the crash, giving the limits
        // for the timestamp in the metadata.
        m_Before = QDateTime::currentSecsSinceEpoch();
        QProcess process;
        // Passes the helper's error output through to the test's own, so its messages appear in
        // the test log.
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(VELMO_CRASH_HELPER),
                      {m_Folder.path(), QString::fromLatin1(kind), QString::fromLatin1(mode)});
        process.waitForFinished(60000);
        m_After = QDateTime::currentSecsSinceEpoch();
        m_Crashed = process.exitStatus() == QProcess::CrashExit;
        // After a crash this is expected to hold the signal number, which the signal test compares
        // with m_Signal.
        m_ExitCode = process.exitCode();
        m_Files = QDir(m_Folder.path()).entryList(QDir::Files, QDir::Name);
    }

    QString path(const QString &name) const { return m_Folder.filePath(name); }
    // Returns the first file whose name ends with the suffix, or an empty array if there is none.
    // ".dmp" does not pick up "abc.dmp.json", because the match is at the end of the name.
    QByteArray read(const QString &suffix) const
    {
        for (const QString &name : m_Files) {
            if (name.endsWith(suffix)) {
                QFile file(path(name));
                file.open(QIODevice::ReadOnly);
                return file.readAll();
            }
        }
        return {};
    }

    // Deleted with its contents when the run object is destroyed, so files must be read while the
    // object is alive.
    QTemporaryDir m_Folder;
    qint64 m_Before = 0;
    qint64 m_After = 0;
    bool m_Crashed = false;
    int m_ExitCode = 0;
    QStringList m_Files;
};

/// Names the helper's dump files use; the rest of the folder must hold nothing of ours.
QStringList dumpFiles(const QStringList &files)
{
    // Matches "abc.dmp" and "abc.dmp.json" but not a name that merely contains ".dmp" in the
    // middle.
    return files.filter(QRegExp(QStringLiteral("\\.dmp(\\.json)?$")));
}

class TCrashHandlerSignalTest : public ::testing::TestWithParam<TCrashKind> {};

TEST_P(TCrashHandlerSignalTest, crashShouldLeaveDumpAndCrashDataAndDieWithTheSignal)
{
    const TCrashKind &kind = GetParam();
    const TCrashRun run(kind.m_Kind, "in-game");

    EXPECT_TRUE(run.m_Crashed);
    EXPECT_EQ(run.m_ExitCode, kind.m_Signal);
    const QStringList files = dumpFiles(run.m_Files);
    ASSERT_EQ(files.size(), 2) << files.join(QLatin1Char(' ')).toStdString();
    // The listing is sorted by name, which puts "abc.dmp" before "abc.dmp.json".
    EXPECT_EQ(files[0] + QStringLiteral(".json"), files[1]) << "the metadata file is named after the dump";
    // A leftover .tmp file would mean that a write was not completed.
    EXPECT_TRUE(run.m_Files.filter(QStringLiteral(".tmp")).isEmpty());

    const QByteArray dump = run.read(QStringLiteral(".dmp"));
    EXPECT_THAT(dump.toStdString(), HasSubstr(kind.m_SignalLine));
    EXPECT_THAT(dump.toStdString(), HasSubstr("\nThread: "));
    EXPECT_THAT(dump.toStdString(), HasSubstr("\nFault address: 0x"));
    // The crashing code is the helper's own, so some frame must be located in it.
    EXPECT_THAT(dump.toStdString(), HasSubstr("velmo_crash_helper+0x"));

    const QByteArray metadata = run.read(QStringLiteral(".dmp.json"));
    const QJsonObject object = QJsonDocument::fromJson(metadata).object();
    // QJsonObject returns its keys sorted, so the expected list is alphabetical, not in the order
    // the values were set.
    EXPECT_EQ(object.keys(), (QStringList{crashkeys::Character, crashkeys::EngineID, crashkeys::HardwareID,
                                          crashkeys::OperatingSystem, crashkeys::Position, crashkeys::ProductName,
                                          crashkeys::Server, crashkeys::Timestamp, crashkeys::Version}));
    // The non-ASCII letter here, and the quotes and line break in the operating system below,
    // check that text survives encoding and escaping.
    EXPECT_EQ(object.value(crashkeys::Character).toString(), QStringLiteral("Sir Ærwyn"));
    EXPECT_EQ(object.value(crashkeys::Position).toString(), QStringLiteral("[32099,31000,7]"));
    EXPECT_EQ(object.value(crashkeys::OperatingSystem).toString(), QStringLiteral("Test OS \"quoted\"\n2"));
    EXPECT_EQ(object.value(crashkeys::Version).toString(), QStringLiteral("11.10.4445"));
    EXPECT_EQ(object.value(crashkeys::HardwareID).toString().size(), 40);
    // The timestamp is stored as a string. A failed conversion would give 0, so the flag tells bad
    // text apart from a real number.
    bool isNumber = false;
    const qint64 timestamp = object.value(crashkeys::Timestamp).toString().toLongLong(&isNumber);
    EXPECT_TRUE(isNumber);
    EXPECT_GE(timestamp, run.m_Before);
    EXPECT_LE(timestamp, run.m_After);
    EXPECT_EQ(metadata, TCrashReportData(metadata).toJson()) << "written as indented JSON in key order";
}

INSTANTIATE_TEST_SUITE_P(
    Signals, TCrashHandlerSignalTest,
    ::testing::Values(TCrashKind{"segv", SIGSEGV, "Signal: 11 SIGSEGV\n"},
                      TCrashKind{"bus", SIGBUS, "Signal: 7 SIGBUS\n"},
                      TCrashKind{"ill", SIGILL, "Signal: 4 SIGILL\n"},
                      TCrashKind{"fpe", SIGFPE, "Signal: 8 SIGFPE\n"},
                      TCrashKind{"abrt", SIGABRT, "Signal: 6 SIGABRT\nFault"},
                      TCrashKind{"terminate", SIGABRT, "Signal: 6 SIGABRT\nCause: std::terminate\n"},
                      // Only reachable when the handler runs on its alternate stack.
                      TCrashKind{"overflow", SIGSEGV, "Signal: 11 SIGSEGV\n"}),
    [](const ::testing::TestParamInfo<TCrashKind> &info) { return std::string(info.param.m_Kind); });

// Leaving the game must remove the three keys entirely, not just blank their values; the other six
// remain.
TEST(TCrashHandlerTest, crashAfterLeavingTheGameShouldWriteNoCharacterServerOrPosition)
{
    const TCrashRun run("segv", "left-game");

    const QJsonObject object = QJsonDocument::fromJson(run.read(QStringLiteral(".dmp.json"))).object();
    EXPECT_EQ(object.keys(), (QStringList{crashkeys::EngineID, crashkeys::HardwareID, crashkeys::OperatingSystem,
                                          crashkeys::ProductName, crashkeys::Timestamp, crashkeys::Version}));
}

struct TCallbackCase
{
    bool m_StartingUp;
    bool m_DumpWritten;
    bool m_Handled;
};

class TCrashHandlerCallbackTest : public ::testing::TestWithParam<TCallbackCase> {};

// Handled is true only for a written dump after start-up; a written dump during start-up and a
// failed dump both give false.
TEST_P(TCrashHandlerCallbackTest, dumpShouldCountAsHandledOnlyWhenWrittenAfterStartUp)
{
    QTemporaryDir folder;
    TCrashHandler handler;
    handler.setCrashData(crashkeys::EngineID, QStringLiteral("1"));
    // A new handler counts as starting up until the flag is cleared, so the start-up case needs no
    // call.
    if (!GetParam().m_StartingUp) {
        handler.clearStartUpFlag();
    }

    const QByteArray folderPath = folder.path().toLocal8Bit();
    // The callback is static and gets its handler through the context pointer. The id "abc"
    // determines the metadata name, abc.dmp.json, even when no dump was written.
    EXPECT_EQ(TCrashHandler::onMinidumpWritten(folderPath.constData(), "abc", &handler, GetParam().m_DumpWritten),
              GetParam().m_Handled);

    QFile metadata(folder.filePath(QStringLiteral("abc.dmp.json")));
    ASSERT_TRUE(metadata.open(QIODevice::ReadOnly)) << "the crash data is written in every case";
    EXPECT_EQ(QJsonDocument::fromJson(metadata.readAll()).object().value(crashkeys::EngineID).toString(),
              QStringLiteral("1"));
}

INSTANTIATE_TEST_SUITE_P(Cases, TCrashHandlerCallbackTest,
                         ::testing::Values(TCallbackCase{true, true, false}, TCallbackCase{false, true, true},
                                           TCallbackCase{false, false, false}));

} // namespace
} // namespace velmo::shared

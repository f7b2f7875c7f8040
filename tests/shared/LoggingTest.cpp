#include <cstdio>
#include <cstdlib>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include "shared/Logging.h"

namespace {

void checkTheLogging()
{
    QTemporaryDir dir;
    const QString logPath = dir.filePath("client.log");
    {
        QFile oversized(logPath);
        ASSERT_TRUE(oversized.open(QIODevice::WriteOnly));
        oversized.write(QByteArray(1048576 + 10, 'x'));
    }

    // A terminal type that has colours, but the output goes to a file: the lines stay plain.
    qputenv("TERM", "xterm");
    testing::internal::CaptureStdout();
    velmo::shared::configureLogging(logPath);
    qWarning("abc");
    qCritical("def");
    const std::string console = testing::internal::GetCapturedStdout();
    EXPECT_EQ(console.find('\x1b'), std::string::npos) << console;

    QFile file(logPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    EXPECT_LT(content.size(), 1000) << "the oversized file should have been emptied";
    const QList<QByteArray> lines = content.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2);
    const QRegularExpression format(R"(^\[ \d\d:\d\d:\d\d,\d\d\d \] (abc|def)$)");
    for (const QByteArray &line : lines) {
        EXPECT_TRUE(format.match(QString::fromLocal8Bit(line)).hasMatch()) << line.constData();
    }
    EXPECT_NE(console.find("abc"), std::string::npos);

    try {
        velmo::shared::configureLogging(logPath);
        FAIL() << "a second configuration should raise";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "CurrentQtMessageHandler != nullptr");
    }
}

} // namespace

// Logging is the process's and is configured once: the message handler, the file logger and its
// flags stay for whatever the process runs after. CTest runs this program's cases a few to a
// process (its shards), and a run may repeat a case in one process; so everything is checked in a
// process of its own, which GoogleTest starts anew for it, and which tells what failed there.
TEST(LoggingTest, configureLoggingShouldRouteQtMessagesIntoTheCappedFile)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            ::testing::TestPartResultArray failures;
            {
                const ::testing::ScopedFakeTestPartResultReporter reporter(
                    ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &failures);
                checkTheLogging();
            }
            for (int index = 0; index < failures.size(); ++index) {
                const ::testing::TestPartResult &failure = failures.GetTestPartResult(index);
                std::fprintf(stderr, "%s:%d: %s\n", failure.file_name(), failure.line_number(), failure.message());
            }
            std::fflush(nullptr);
            std::_Exit(failures.size() == 0 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

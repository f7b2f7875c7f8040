#include <gtest/gtest.h>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include "shared/Logging.h"

// Logging is process-wide and can be configured once, so everything is checked in one test
// (CTest runs each test in a process of its own).
TEST(LoggingTest, configureLoggingShouldRouteQtMessagesIntoTheCappedFile)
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

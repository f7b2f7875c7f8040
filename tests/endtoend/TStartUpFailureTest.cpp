#include <unistd.h>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include "support/TTempBaseLayout.h"

namespace {

// A start-up that fails before the log is set up (a file where the crash dump folder belongs):
// the player starting the client from a terminal reads why, once.
TEST(TStartUpFailureTest, AFailedStartUpIsReportedOnceOnStandardError)
{
    velmo::testsupport::TTempBaseLayout layout;
    QDir().mkpath(layout.binPath());
    const QString program = layout.binPath() + QStringLiteral("/velmoclient");
    // A hard link where the file system allows it (the program is large), else a copy.
    ASSERT_TRUE(::link(VELMO_CLIENT_PROGRAM, QFile::encodeName(program).constData()) == 0 ||
                QFile::copy(QStringLiteral(VELMO_CLIENT_PROGRAM), program));
    layout.writeFile(QStringLiteral("crashdump"), "not a folder");

    QProcess client;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    client.setProcessEnvironment(environment);
    client.start(program, QStringList());
    ASSERT_TRUE(client.waitForFinished(30000)) << "the client did not end";
    EXPECT_EQ(client.exitCode(), 1);
    const QString errors = QString::fromLocal8Bit(client.readAllStandardError());
    EXPECT_EQ(errors.count(QStringLiteral("Start-up failed: Failed to create folder")), 1) << errors.toStdString();
}

} // namespace

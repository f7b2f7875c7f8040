#include <csignal>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>
#include <gmock/gmock.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include "client/TGameApplication.h"
#include "config/TClientOptions.h"
#include "shared/TimeUnits.h"
#include "support/LoopbackConfig.h"
#include "support/TCrashedCaseReport.h"
#include "support/TEventLoop.h"
#include "support/TGeneratedAssets.h"

using velmo::client::TGameApplication;

namespace {

TGameApplication *s_pApplication = nullptr;

QString s_BaseFolder; // the parent of the test program's folder, as for the client

// A window drawn in software while other tests draw too can take seconds per frame.
constexpr int s_SlowWindowMs = 30000;

QString baseFolder()
{
    return s_BaseFolder;
}

/// Puts the files of one folder into another, which exists.
bool linkFilesInto(const QDir &from, const QString &to)
{
    for (const QFileInfo &file : from.entryInfoList(QDir::Files)) {
        const QString target = to + QLatin1Char('/') + file.fileName();
        // A hard link costs nothing on the build's own disk; a copy is the fallback.
        if (::link(QFile::encodeName(file.absoluteFilePath()).constData(), QFile::encodeName(target).constData()) != 0
            && !QFile::copy(file.absoluteFilePath(), target)) {
            return false;
        }
    }
    return true;
}

// One process, one application: start-up, geometry and shutdown are checked in order.
TEST(TGameApplicationTest, lifecycleShouldStartRememberGeometryAndCloseInOrder)
{
    TGameApplication &application = *s_pApplication;
    EXPECT_TRUE(QFile::exists(baseFolder() + "/conf/clientoptions.json")) << "options saved at start";
    EXPECT_TRUE(QFile::exists(baseFolder() + "/log/client.log"));
    EXPECT_FALSE(qgetenv("QSG_RENDER_LOOP").isEmpty());
    EXPECT_EQ(application.getStartMode(), 0);

    ASSERT_TRUE(application.loadClientWindow());
    QQuickWindow *window = application.getClientWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(application.getGameClient(), nullptr);
    EXPECT_NE(window->findChild<QQuickItem *>("placeholder"), nullptr);
    // A new player sees the start screen in English words, not text ids.
    QObject *loginButton = nullptr;
    ASSERT_TRUE(velmo::testsupport::waitUntil(
        [&] {
            loginButton = window->findChild<QObject *>("loginButton");
            return loginButton != nullptr;
        },
        s_SlowWindowMs));
    EXPECT_EQ(loginButton->property("text").toString(), QStringLiteral("Login"));
    // The stored geometry had width 0: it was not applied, Qt placed the window.
    EXPECT_GT(window->width(), 0);

    // A burst of geometry changes is stored once, after it settles. The map pane keeps its own
    // height in the options too, so only the geometries the options went through are counted.
    const auto storedGeometry = [&] {
        return application.getClientOptions()->getGameWindowOptions().m_ClientWindowGeometry;
    };
    QList<QRect> storedGeometries;
    QObject::connect(application.getClientOptions().get(), &velmo::config::TClientOptions::clientOptionsChanged,
                     window, [&] {
                         if (storedGeometries.isEmpty() || storedGeometries.back() != storedGeometry()) {
                             storedGeometries.append(storedGeometry());
                         }
                     });
    window->setGeometry(110, 120, 900, 700);
    window->setGeometry(100, 100, 1000, 800);
    ASSERT_TRUE(velmo::testsupport::waitUntil(
        [&] { return storedGeometry().width() == 1000; },
        s_SlowWindowMs));
    velmo::testsupport::processEventsFor(150);
    EXPECT_LE(storedGeometries.size(), 2);

    // A close request goes through the game client, which agrees at once without a session.
    QTimer::singleShot(100, window, [window] { window->close(); });
    QTimer::singleShot(10000, &application, [] { QCoreApplication::exit(3); });
    EXPECT_EQ(application.exec(), 0);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(application.getClientOptions()->getGameWindowOptions().m_ClientWindowGeometry.size(), QSize(1000, 800));
}

// The client itself, installed without its graphics pack: start-up ends with the pack's message
// and status 1, as a clean exit rather than a crash.
TEST(TGameApplicationStartUpTest, aMissingGraphicsPackShouldEndStartUpWithItsMessage)
{
    QTemporaryDir base;
    ASSERT_TRUE(QDir(base.path()).mkpath(QStringLiteral("bin")));
    const QString program = base.filePath(QStringLiteral("bin/velmoclient"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELMO_CLIENT_PROGRAM), program));
    QProcess client;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    client.setProcessEnvironment(environment);
    client.start(program, QStringList());
    ASSERT_TRUE(client.waitForFinished(30000));
    EXPECT_EQ(client.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(client.exitCode(), 1);
    const QString expected = QStringLiteral("Could not register resource 'graphics'. File '%1' not found")
                                 .arg(base.filePath(QStringLiteral("bin/graphics_resources.rcc")));
    EXPECT_TRUE(QString::fromLocal8Bit(client.readAllStandardError()).contains(expected));
    EXPECT_TRUE(QDir(base.filePath(QStringLiteral("crashdump"))).isEmpty(QDir::Files | QDir::NoDotAndDotDot));
}

// Asked to patch, the client hands over to the launcher while its window is still being made,
// before the event loop runs; the process must end all the same, or the launcher finds the files
// it replaces in use.
TEST(TGameApplicationStartUpTest, aStartThatPatchesShouldEndTheProcessOnceTheLauncherRuns)
{
    // Beside the program's folder, where its files can be linked.
    const QFileInfo installed(QStringLiteral(VELMO_CLIENT_PROGRAM));
    QTemporaryDir base(QFileInfo(installed.absolutePath()).absolutePath() + QStringLiteral("/patching-XXXXXX"));
    ASSERT_TRUE(QDir(base.path()).mkpath(QStringLiteral("bin")));
    ASSERT_TRUE(linkFilesInto(installed.absoluteDir(), base.filePath(QStringLiteral("bin"))));
    QDir(base.path()).mkpath(QStringLiteral("conf"));
    QFile config(base.filePath(QStringLiteral("conf/config.ini")));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(velmo::testsupport::loopbackConfigIni());
    config.close();
    QFile marker(base.filePath(QStringLiteral("FORCE_PATCH")));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    // A stand-in launcher beside the program's folder notes what it was started with.
    const QString heard = base.filePath(QStringLiteral("launcher-arguments"));
    QFile launcher(base.filePath(QStringLiteral("Velmo")));
    ASSERT_TRUE(launcher.open(QIODevice::WriteOnly));
    launcher.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1.part' && mv '%1.part' '%1'\n")
                       .arg(heard)
                       .toLocal8Bit());
    launcher.close();
    ASSERT_TRUE(launcher.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                        QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));

    const QString program = base.filePath(QStringLiteral("bin/") + installed.fileName());
    QProcess client;
    client.start(program, QStringList());
    const bool ended = client.waitForFinished(20000);
    if (!ended) {
        client.kill();
        client.waitForFinished();
    }
    ASSERT_TRUE(ended) << "the client still runs without a window";
    EXPECT_EQ(client.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(client.exitCode(), 0);
    ASSERT_TRUE(velmo::testsupport::waitUntil([&] { return QFile::exists(heard); }, 5000)) << "no launcher started";
    QFile arguments(heard);
    ASSERT_TRUE(arguments.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLocal8Bit(arguments.readAll()), QStringLiteral("--patch\n%1\n").arg(program));
}

// Set in the process that runs from a folder of its own.
constexpr char s_OwnFolderVariable[] = "VELMO_APP_TEST_IN_OWN_FOLDER";

/// Runs this program again from a folder of its own: `<run-XXXXXX>/bin` next to the program's
/// folder holds links to (or copies of) the program and its client files, so `<run-XXXXXX>` is
/// the base folder of that process alone. CTest runs each test of this program as a process of
/// its own and may run them at once; in the one base folder beside the program they wrote the
/// same options and copied into the same assets folder at the same time. Returns the exit status
/// of the run, or dies of the signal it died of.
int runFromOwnFolder(std::vector<char *> arguments)
{
    const QFileInfo program(QString::fromLocal8Bit(arguments.front()));
    const QDir programFolder = program.absoluteDir();
    QTemporaryDir base(QFileInfo(programFolder.absolutePath()).absolutePath() + QStringLiteral("/run-XXXXXX"));
    if (!base.isValid() || !QDir(base.path()).mkpath(QStringLiteral("bin"))) {
        qFatal("Cannot make a base folder beside %s", qPrintable(programFolder.absolutePath()));
    }
    if (!linkFilesInto(programFolder, base.filePath(QStringLiteral("bin")))) {
        qFatal("Cannot copy %s into %s", qPrintable(programFolder.absolutePath()), qPrintable(base.path()));
    }
    const QByteArray copy = QFile::encodeName(base.filePath(QStringLiteral("bin/") + program.fileName()));
    arguments.front() = const_cast<char *>(copy.constData());
    arguments.push_back(nullptr);
    qputenv(s_OwnFolderVariable, "1");
    const pid_t child = ::fork();
    if (child == 0) {
        ::execv(copy.constData(), arguments.data());
        ::_exit(127);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) {
        qFatal("Cannot run %s", copy.constData());
    }
    base.remove();
    if (WIFSIGNALED(status)) {
        // CTest tells a crash from a failure only by the signal.
        std::signal(WTERMSIG(status), SIG_DFL);
        std::raise(WTERMSIG(status));
    }
    return WEXITSTATUS(status);
}

} // namespace

int main(int argc, char **argv)
{
    const std::vector<char *> arguments(argv, argv + argc); // before GoogleTest takes its flags out
    ::testing::InitGoogleMock(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) {
        return RUN_ALL_TESTS(); // no application: its log lines would garble the listing
    }
    if (qEnvironmentVariableIsEmpty(s_OwnFolderVariable)) {
        return runFromOwnFolder(arguments);
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    s_BaseFolder = QFileInfo(QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath()).absolutePath();
    // A stored window geometry of width 0 must not be applied.
    QDir().mkpath(baseFolder() + "/conf");
    QFile config(baseFolder() + "/conf/config.ini");
    config.open(QIODevice::WriteOnly | QIODevice::Truncate);
    config.write(velmo::testsupport::loopbackConfigIni());
    config.close();
    QFile options(baseFolder() + "/conf/clientoptions.json");
    options.open(QIODevice::WriteOnly | QIODevice::Truncate);
    options.write(R"({"clientOptionsVersion": 5, "gameWindowOptions": {"clientWindowPositionX": 5,
        "clientWindowPositionY": 5, "clientWindowWidth": 0, "clientWindowHeight": 500}})");
    options.close();
    velmo::testsupport::copyGeneratedAssets(baseFolder() + "/assets");
    velmo::testsupport::TCrashedCaseReport::install();
    TGameApplication application(argc, argv);
    s_pApplication = &application;
    return RUN_ALL_TESTS();
}

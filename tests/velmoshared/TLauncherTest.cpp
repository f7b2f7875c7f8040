/*
 * Covers the launcher's argument lists, the search for it from the program folder upwards, and
 * starting it. A shell script called Velmo takes the launcher's place and reports its working
 * folder and arguments in launched.txt. The script runs as a separate process, so the tests poll
 * for that file instead of expecting it at once.
 */
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include "support/TEventLoop.h"
#include "support/TTempBaseLayout.h"
#include "velmoshared/TVelmoFileSystemHelper.h"

using velmo::shared::TVelmoFileSystemHelper;
using velmo::testsupport::TTempBaseLayout;

namespace {

struct TModeCase
{
    int m_Mode;
    QStringList m_Arguments;
};

class TLauncherArgumentsTest : public ::testing::TestWithParam<TModeCase>
{
};

TEST_P(TLauncherArgumentsTest, eachStartModeShouldGiveItsArgumentList)
{
    // The text "x" is passed for every mode but may appear only in the list of mode 4.
    EXPECT_EQ(TVelmoFileSystemHelper::launcherArguments(GetParam().m_Mode, "x"), GetParam().m_Arguments);
}

// Modes 1 to 4 each have their own arguments; 0 and the values on either side of the range, 5 and
// -1, give an empty list.
INSTANTIATE_TEST_SUITE_P(Modes, TLauncherArgumentsTest,
                         ::testing::Values(TModeCase{0, {}}, TModeCase{1, {"--first-launch"}},
                                           TModeCase{2, {"--skip-selfupdate"}}, TModeCase{3, {"--show-ui"}},
                                           TModeCase{4, {"--patch", "x"}}, TModeCase{5, {}}, TModeCase{-1, {}}));

// A stand-in launcher that records its arguments and working folder.
QString writeLauncherStub(const TTempBaseLayout &layout, const QString &folder, QFile::Permissions permissions)
{
    // The output is collected in a .tmp file and renamed at the end, so launched.txt is complete
    // as soon as it exists and a polling test cannot read half of it. The folder comes first, then
    // one line for each argument.
    const QString script = "#!/bin/sh\npwd > \"" + layout.path("launched.txt") + ".tmp\"\n" +
                           "for a in \"$@\"; do echo \"$a\" >> \"" + layout.path("launched.txt") + ".tmp\"; done\n" +
                           "mv \"" + layout.path("launched.txt") + ".tmp\" \"" + layout.path("launched.txt") + "\"\n";
    const QString path = layout.writeFile(folder + "/Velmo", script.toUtf8());
    // This replaces the whole permission set, so a flag missing from the argument is cleared.
    QFile::setPermissions(path, permissions);
    return path;
}

// Equals mode 0755: only the owner may write. Adding WriteOther gives the variant that the search
// has to reject.
const QFile::Permissions s_Executable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                        QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;

TEST(TLauncherTest, launcherShouldBeFoundAboveTheProgramAndStartedThere)
{
    TTempBaseLayout layout;
    writeLauncherStub(layout, "", s_Executable);
    // The search starts two levels below the stub and has to pass through bin, which holds no
    // launcher.
    const QString programFolder = layout.path("bin/deeper");
    QDir().mkpath(programFolder);

    const std::optional<QDir> found = TVelmoFileSystemHelper::findLauncherDirectory(programFolder);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->absolutePath(), QDir(layout.basePath()).absolutePath());
    ASSERT_TRUE(TVelmoFileSystemHelper::startLauncherFrom(programFolder, 4, "/opt/client"));
    ASSERT_TRUE(velmo::testsupport::waitUntil([&] { return QFile::exists(layout.path("launched.txt")); }));
    const QList<QByteArray> lines = layout.readFile("launched.txt").trimmed().split('\n');
    // One line for the working folder and two for the arguments of mode 4.
    ASSERT_EQ(lines.size(), 3);
    // Both sides are made canonical because the temporary folder may be reached through a symbolic
    // link, which pwd may spell differently.
    EXPECT_EQ(QDir(QString::fromUtf8(lines[0])).canonicalPath(), QDir(layout.basePath()).canonicalPath());
    EXPECT_EQ(lines[1], "--patch");
    EXPECT_EQ(lines[2], "/opt/client");
}

// Started from its base folder, the client's working folder is the launcher's.
TEST(TLauncherTest, launcherInTheWorkingFolderShouldStart)
{
    TTempBaseLayout layout;
    writeLauncherStub(layout, "", s_Executable);
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(layout.basePath()));
    const bool started = TVelmoFileSystemHelper::startLauncherFrom(layout.binPath(), 4, "/opt/client");
    // The working folder belongs to the whole process. It is restored before the assertion, since
    // a failing ASSERT_TRUE returns at once and would leave it changed for later tests.
    QDir::setCurrent(before);
    ASSERT_TRUE(started);
    EXPECT_TRUE(velmo::testsupport::waitUntil([&] { return QFile::exists(layout.path("launched.txt")); }));
}

TEST(TLauncherTest, noTrustworthyLauncherShouldStartNothing)
{
    TTempBaseLayout layout;
    EXPECT_FALSE(TVelmoFileSystemHelper::startLauncherFrom(layout.binPath(), 3, {}));

    // Writable by others: somebody else could have replaced it.
    writeLauncherStub(layout, "bin", s_Executable | QFile::WriteOther);
    EXPECT_FALSE(TVelmoFileSystemHelper::findLauncherDirectory(layout.binPath()));
    // Not executable, and a folder of that name: neither is a launcher.
    writeLauncherStub(layout, "bin", QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_FALSE(TVelmoFileSystemHelper::findLauncherDirectory(layout.binPath()));
    // The file has to go first, because a folder of the same name cannot be created beside it.
    QFile::remove(layout.path("bin/Velmo"));
    QDir().mkpath(layout.path("bin/Velmo"));
    EXPECT_FALSE(TVelmoFileSystemHelper::startLauncherFrom(layout.binPath(), 3, {}));
}

} // namespace

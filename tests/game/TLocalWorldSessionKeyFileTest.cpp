#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "TLocalWorldLiveSessionTest.h"

namespace velmo::game {
namespace {

using tools::TLocalWorld;

/// The world's login service, which keeps the session key it hands out in a file; no session.
class TLocalWorldSessionKeyFileTest : public TLocalWorldLiveSessionTest
{
protected:
    void SetUp() override { ASSERT_TRUE(m_Folder.isValid()); }

    static QByteArray contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_Folder;
    const QString m_Path = m_Folder.filePath(QStringLiteral("localworld.session"));
};

// The key is never readable by others, not even for a moment: under a umask that lets everyone
// read new files, the file is created owner-only. The folder is watched while the key is written
// twice (a new file, then a replaced one): a mode given only after the creation would show as a
// change of the file's attributes.
TEST_F(TLocalWorldSessionKeyFileTest, theKeyFileShouldBeReadableByItsOwnerAloneFromItsCreation)
{
    QString error;
    ASSERT_TRUE(m_World.keepSessionKeyIn(m_Path, error)) << error.toStdString();
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, QFile::encodeName(m_Folder.path()).constData(), IN_CREATE | IN_ATTRIB), 0);
    const mode_t umask = ::umask(0);
    const QString firstKey = sessionKeyOf(m_World);
    const QString secondKey = sessionKeyOf(m_World);
    ::umask(umask);

    alignas(inotify_event) char events[4096];
    const ssize_t length = ::read(watch, events, sizeof events);
    ::close(watch);
    int created = 0;
    for (ssize_t offset = 0; offset < length;) {
        const auto *pEvent = reinterpret_cast<const inotify_event *>(events + offset);
        created += (pEvent->mask & IN_CREATE) != 0 ? 1 : 0;
        EXPECT_EQ(pEvent->mask & IN_ATTRIB, 0U) << "the mode of " << pEvent->name << " changed after its creation";
        offset += static_cast<ssize_t>(sizeof(inotify_event) + pEvent->len);
    }
    EXPECT_EQ(created, 2) << "a file made for each key";
    struct stat status = {};
    ASSERT_EQ(::stat(QFile::encodeName(m_Path).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600U);
    EXPECT_NE(firstKey, secondKey);
    EXPECT_EQ(contents(m_Path), secondKey.toLatin1());
    EXPECT_EQ(QDir(m_Folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("localworld.session")});
}

/// What stands at the key file's path instead of a file of the user's own.
struct TForeignPath
{
    const char *m_What;
    /// Puts it at the path; false when this user cannot.
    bool (*m_Place)(const QString &path, const QString &folder);
    const char *m_Reason;
};

class TLocalWorldForeignKeyPathTest : public TLocalWorldSessionKeyFileTest,
                                      public ::testing::WithParamInterface<TForeignPath>
{
};

// A path the key may not be kept at is refused when the world starts, with the reason; and if
// it appears there later, the world leaves it as it is and says why. What a link points to is
// never written.
TEST_P(TLocalWorldForeignKeyPathTest, shouldBeRefusedAndLeftAsItIs)
{
    const QString target = m_Folder.filePath(QStringLiteral("target"));
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("someone's") > 0);
    file.close();
    if (!GetParam().m_Place(m_Path, target)) {
        GTEST_SKIP() << "this user cannot make " << GetParam().m_What;
    }
    const QByteArray before = contents(m_Path);
    QString error;
    EXPECT_FALSE(m_World.keepSessionKeyIn(m_Path, error));
    EXPECT_TRUE(error.contains(QLatin1String(GetParam().m_Reason))) << error.toStdString();

    // The same thing put there after the world took the path.
    TLocalWorld world;
    QFile::remove(m_Path);
    QDir(m_Path).removeRecursively();
    ASSERT_TRUE(world.keepSessionKeyIn(m_Path, error)) << error.toStdString();
    ASSERT_TRUE(GetParam().m_Place(m_Path, target));
    QStringList events;
    QObject::connect(&world, &TLocalWorld::event, [&events](const QString &line) { events.append(line); });
    EXPECT_FALSE(sessionKeyOf(world).isEmpty()) << "the login goes on without a kept key";
    EXPECT_TRUE(events.filter(QLatin1String(GetParam().m_Reason)).size() == 1) << events.join('\n').toStdString();
    EXPECT_EQ(contents(m_Path), before);
    EXPECT_EQ(contents(target), "someone's");
}

INSTANTIATE_TEST_SUITE_P(
    KeyFile, TLocalWorldForeignKeyPathTest,
    ::testing::Values(
        TForeignPath{"ALink",
                     [](const QString &path, const QString &target) { return QFile::link(target, path); },
                     "is a symbolic link"},
        TForeignPath{"AFolder", [](const QString &path, const QString &) { return QDir().mkdir(path); },
                     "is not a plain file"},
        TForeignPath{"AnotherUsersFile",
                     [](const QString &path, const QString &target) {
                         // Only root can give a file away; nobody's ids on a usual system.
                         return QFile::copy(target, path) && ::chown(QFile::encodeName(path).constData(), 65534, 65534) == 0;
                     },
                     "belongs to another user"}),
    [](const ::testing::TestParamInfo<TForeignPath> &info) { return std::string(info.param.m_What); });

} // namespace
} // namespace velmo::game

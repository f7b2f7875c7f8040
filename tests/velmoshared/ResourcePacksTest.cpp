/*
 * Registers resource packs and checks both the failure reports and the contents of the graphics
 * pack. The failure tests turn the thrown error into text and compare it with the logged message.
 * Registration changes state shared by the whole process, and the last test expects a spell icon
 * count of 0 at its start, so no earlier test may load the graphics pack.
 */
#include "velmoshared/resourceshelper/ResourcePacks.h"
#include <stdexcept>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include "support/TLogCapture.h"
#include "velmoshared/resourceshelper/ImageProviders.h"
#include "velmoshared/resourceshelper/TImagestripImageProvider.h"
using namespace velmo::shared;

namespace {

// Returns the message of the std::runtime_error thrown by the registration, or a null string when
// it succeeds. Other exception types pass through and fail the test.
QString failureOf(const std::vector<QString> &names)
{
    try {
        registerResourcesBinaryFiles(names);
    } catch (const std::runtime_error &error) {
        return QString::fromUtf8(error.what());
    }
    return QString();
}

// Builds the path that the error messages are expected to quote: "broken" becomes
// broken_resources.rcc beside the test executable, whatever the working directory is.
QString packPath(const char *name)
{
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral("%1_resources.rcc").arg(QLatin1String(name)));
}

TEST(ResourcePacksTest, aMissingPackShouldBeLoggedAndEndTheRegistration)
{
    velmo::testsupport::TLogCapture log;
    const QString expected =
        QStringLiteral("Could not register resource 'nosuchpack'. File '%1' not found").arg(packPath("nosuchpack"));
    // The pack after the missing one is not tried.
    EXPECT_EQ(failureOf({QStringLiteral("nosuchpack"), QStringLiteral("graphics")}), expected);
    // Comparing the whole list also proves that the failure was logged once, with the same text as
    // the exception.
    EXPECT_EQ(log.criticals(), QStringList{expected});
}

TEST(ResourcePacksTest, aFileThatIsNoPackShouldBeLoggedAndEndTheRegistration)
{
    // The file goes into the executable's own folder, since packs are looked up there; that folder
    // must be writable for this test.
    QFile broken(packPath("broken"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a resource file");
    // Closing flushes the buffered bytes, so the registration sees the full content.
    broken.close();
    velmo::testsupport::TLogCapture log;
    const QString expected =
        QStringLiteral("Could not register resource 'broken' in File '%1'. Error while registering")
            .arg(packPath("broken"));
    EXPECT_EQ(failureOf({QStringLiteral("broken")}), expected);
    EXPECT_EQ(log.criticals(), QStringList{expected});
    broken.remove();
}

TEST(ResourcePacksTest, theGraphicsPackShouldGiveTheTwentyStripsTheirFrames)
{
    EXPECT_EQ(spellIconCount(), 0); // nothing registered yet
    ASSERT_EQ(failureOf({QStringLiteral("graphics")}), QString());
    QQmlEngine engine;
    registerImageProviders(&engine);

    const struct
    {
        const char *m_Id;
        int m_FrameWidth; ///< 0: square
        // A lower bound, so strips may grow. It covers the highest index in use: spell icon 137
        // needs 138 frames and player state 16 needs 17.
        int m_MinimumFrames;
    } strips[] = {
        {"creaturestateflags-speech", 0, 1},
        {"creaturestateflags-riskiness", 0, 1},
        {"creaturestateflags-summon", 0, 1},
        {"creaturestateflags-playerkiller", 0, 6},
        {"creaturestateflags-party", 0, 1},
        {"creaturestateflags-guild", 0, 1},
        {"playerstate-flags", 0, 17},
        {"playerstate-playerkiller-flags", 0, 1},
        {"playerstate-guildwar-flag", 0, 1},
        {"minimap-markers", 0, 20},
        {"vip-icons", 0, 11},
        {"spellgroup-icons", 0, 4},
        {"premium-icons", 0, 16},
        {"imbuement-icons", 0, 1},
        {"tutorial-mouse-hint-icons", 0, 4},
        {"spell-icons", 0, 138},
        {"store-button-animation", 106, 10},
        {"purchasecomplete-idle-animation", 108, 6},
        {"purchasecomplete-pressed-animation", 108, 13},
        {"dragonheader-animation", 192, 7},
    };
    for (const auto &strip : strips) {
        SCOPED_TRACE(strip.m_Id);
        // The cast gives null both for an id without a provider and for a provider of another
        // type, so the check below catches either.
        auto *provider =
            dynamic_cast<TImagestripImageProvider *>(engine.imageProvider(QString::fromLatin1(strip.m_Id)));
        ASSERT_NE(provider, nullptr);
        const QSize frame = provider->frameSize();
        ASSERT_GT(frame.height(), 0) << "strip missing from the pack";
        // Square strips take the frame height as their width; the animations state a width of
        // their own, such as 106.
        EXPECT_EQ(frame.width(), strip.m_FrameWidth > 0 ? strip.m_FrameWidth : frame.height());
        EXPECT_GE(provider->frameCount(), strip.m_MinimumFrames);
        // Wrapped in std::string because comparing two char pointers would compare addresses, not
        // text.
        if (std::string(strip.m_Id) == "spell-icons") {
            EXPECT_EQ(spellIconCount(), provider->frameCount());
        }
    }
    // The highlight pictures and shaders of the map are in the same pack.
    for (const char *file : {":/cursors/highlight-baseplate.png", ":/shaders/worldmap-highlight.vsh",
                             ":/shaders/worldmap-highlight.fsh", ":/images/title.jpg"}) {
        EXPECT_TRUE(QFile::exists(QString::fromLatin1(file))) << file;
    }
}

} // namespace

/*
 * Checks the configuration object against INI files in a temporary base directory: which file a
 * value comes from, how values out of range are clamped and stored again, and how the cache size
 * and the key are derived. The fixture writes conf/config.ini, builds a configuration over it and
 * reads the file back separately; without that file the built-in one supplies the values. Where
 * stored text is checked, an inner scope destroys the configuration first, so the file is read
 * after its last write.
 */
#include <gtest/gtest.h>
#include <QDir>
#include <QSettings>
#include "config/TVelmoConfig.h"
#include "shared/TFileSystemHelper.h"
#include "support/TTempBaseLayout.h"
#include "velmoshared/TVelmoFileSystemHelper.h"

using velmo::config::TVelmoConfig;
using velmo::testsupport::TTempBaseLayout;

namespace {

// The ULL factors keep products such as 8 * GiB (8589934592) in 64 bits; they do not fit into 32.
constexpr quint64 GiB = 1024ULL * 1024ULL * 1024ULL;

class TVelmoConfigTest : public ::testing::Test
{
protected:
    // Builds a new configuration on each call, so a test can rewrite conf/config.ini and call this
    // again to check the new content.
    std::unique_ptr<TVelmoConfig> makeConfig()
    {
        auto files = std::make_shared<velmo::shared::TVelmoFileSystemHelper>(
            m_Layout.baseDirectory(), std::make_shared<velmo::shared::TFileSystemHelper>());
        return std::make_unique<TVelmoConfig>(files);
    }
    void writeUserConfig(const QByteArray &content) { m_Layout.writeFile("conf/config.ini", content); }
    // Takes the key as SECTION/name and bypasses TVelmoConfig, so it shows what the file holds and
    // not what a getter makes of it.
    QVariant storedValue(const QString &key)
    {
        return QSettings(m_Layout.path("conf/config.ini"), QSettings::IniFormat).value(key);
    }

    TTempBaseLayout m_Layout;
};

TEST_F(TVelmoConfigTest, userFileShouldReplaceTheBuiltInOneEntirely)
{
    // The file sets one key only. A merge with the built-in file would give a sample rate of 30000
    // below; the expected 1000 shows that nothing is merged.
    writeUserConfig("[NETWORK]\nmaxConcurrentDownloads=0\n");
    {
        auto config = makeConfig();
        EXPECT_EQ(config->getMaxConcurrentDownloads(), 1u);
        EXPECT_EQ(config->getFpsHistorySampleRate().count(), 1000); // code default, not the built-in 30000
        EXPECT_EQ(config->getLoginWebService(), QUrl());
        EXPECT_EQ(config->getVelmoPageUrl().scheme(), "http");
    }
    EXPECT_EQ(storedValue("NETWORK/maxConcurrentDownloads").toUInt(), 1u);
}

// A user file that cannot be read leaves every value at its code default, and the
// configuration names the file for whoever has to tell the player; one that was read, or the
// built-in file, names nothing, also after a write-back.
TEST_F(TVelmoConfigTest, unreadableUserFileShouldBeNamedAndGiveTheCodeDefaults)
{
    // A directory under the file's name exists but cannot be opened as a file, whatever rights the
    // user running the test has.
    ASSERT_TRUE(QDir().mkpath(m_Layout.path("conf/config.ini")));
    auto unreadable = makeConfig();
    EXPECT_EQ(unreadable->getUnreadableFile(), m_Layout.path("conf/config.ini"));
    EXPECT_EQ(unreadable->getFpsHistorySampleRate().count(), 1000);
    EXPECT_EQ(unreadable->getLoginWebService(), QUrl());

    ASSERT_TRUE(QDir().rmdir(m_Layout.path("conf/config.ini")));
    EXPECT_TRUE(makeConfig()->getUnreadableFile().isEmpty()) << "the built-in file";
    writeUserConfig("[NETWORK]\nmaxConcurrentDownloads=0\n");
    auto read = makeConfig();
    // Comes before the next check, so that check also covers the state after the stored 0 was
    // raised to 1.
    EXPECT_EQ(read->getMaxConcurrentDownloads(), 1u);
    EXPECT_TRUE(read->getUnreadableFile().isEmpty());
}

TEST_F(TVelmoConfigTest, builtInFileShouldGiveItsValues)
{
    auto config = makeConfig();
    EXPECT_EQ(config->getFpsHistorySampleRate().count(), 30000);
    EXPECT_EQ(config->getFpsHistoryUploadRate().count(), 300);
    EXPECT_EQ(config->getRenderLoopType(), "basic");
    EXPECT_EQ(config->getStatusOptionsUrl().fragment(), "statusoptions");
    EXPECT_EQ(config->getStatusOptionsUrl().query(), "subtopic=manual&section=options_standalone");
    EXPECT_EQ(config->getVelmoStoreGetCoinsUrl().query(),
              "subtopic=redirectlogin&clienttarget=payment&clientselection=SC3");
    EXPECT_EQ(config->getLoginWebService().path(), "/services/login.php");
    // A write-back on the built-in file stays in memory and fails nothing.
    EXPECT_EQ(config->getSpritesheetCacheSize(8 * GiB), TVelmoConfig::defaultSpritesheetCacheSize(8 * GiB));
}

// One row of the clamp table. The stored value is raw text, so a row can hold something that is no
// number, and the getter's result is converted to double so that integer, duration and fractional
// settings share one row type.
struct TClampCase
{
    const char *m_Section;
    const char *m_Key;
    const char *m_Stored;
    std::function<double(const TVelmoConfig &)> m_Getter;
    double m_Expected;
    const char *m_WrittenBack; ///< nullptr: the file keeps the stored text
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TClampCase.
void PrintTo(const TClampCase &c, std::ostream *os)
{
    *os << c.m_Section << "/" << c.m_Key << "=" << c.m_Stored;
}

class TVelmoConfigClampTest : public TVelmoConfigTest, public ::testing::WithParamInterface<TClampCase>
{
};

TEST_P(TVelmoConfigClampTest, boundedValuesShouldBeClampedAndWrittenBack)
{
    const TClampCase &c = GetParam();
    writeUserConfig(QByteArray("[") + c.m_Section + "]\n" + c.m_Key + "=" + c.m_Stored + "\n");
    {
        auto config = makeConfig();
        EXPECT_DOUBLE_EQ(c.m_Getter(*config), c.m_Expected);
    }
    // Compared as text, so a legal 2.5 must come back unchanged and a raised factor must be stored
    // as 0.1 without extra digits.
    const QString stored = storedValue(QString(c.m_Section) + "/" + c.m_Key).toString();
    EXPECT_EQ(stored.toStdString(), c.m_WrittenBack ? c.m_WrittenBack : c.m_Stored);
}

// Many rows sit at a limit: 400 effects are kept, 401 become 400, and 0 is legal there but raised
// to 1 for downloads. Text that is no number ends at the lower limit, as 0 does: nonsense gives 1
// and fast gives 0.1.
INSTANTIATE_TEST_SUITE_P(
    Bounds, TVelmoConfigClampTest,
    ::testing::Values(
        TClampCase{"NETWORK", "maxConcurrentDownloads", "0",
                   [](const TVelmoConfig &c) { return c.getMaxConcurrentDownloads(); }, 1, "1"},
        TClampCase{"NETWORK", "maxConcurrentDownloads", "nonsense",
                   [](const TVelmoConfig &c) { return c.getMaxConcurrentDownloads(); }, 1, "1"},
        TClampCase{"GRAPHICS", "qsgAtlasWidth", "511", [](const TVelmoConfig &c) { return c.getQsgAtlasWidth(); }, 512,
                   "512"},
        TClampCase{"GRAPHICS", "qsgAtlasHeight", "4096", [](const TVelmoConfig &c) { return c.getQsgAtlasHeight(); },
                   4096, nullptr},
        TClampCase{"GRAPHICS", "maximumNumberOfEffects", "400",
                   [](const TVelmoConfig &c) { return c.getMaximumNumberOfEffects(); }, 400, nullptr},
        TClampCase{"GRAPHICS", "maximumNumberOfEffects", "401",
                   [](const TVelmoConfig &c) { return c.getMaximumNumberOfEffects(); }, 400, "400"},
        TClampCase{"GRAPHICS", "maximumNumberOfEffects", "0",
                   [](const TVelmoConfig &c) { return c.getMaximumNumberOfEffects(); }, 0, nullptr},
        TClampCase{"FPSHISTORY", "sampleRateMsec", "-5",
                   [](const TVelmoConfig &c) { return double(c.getFpsHistorySampleRate().count()); }, 100, "100"},
        TClampCase{"FPSHISTORY", "uploadRateSec", "0",
                   [](const TVelmoConfig &c) { return double(c.getFpsHistoryUploadRate().count()); }, 1, "1"},
        TClampCase{"SESSIONDUMP", "timeLapseFactor", "0", [](const TVelmoConfig &c) { return c.getTimeLapseFactor(); },
                   0.1, "0.1"},
        TClampCase{"SESSIONDUMP", "timeLapseFactor", "5000",
                   [](const TVelmoConfig &c) { return c.getTimeLapseFactor(); }, 1000, "1000"},
        TClampCase{"SESSIONDUMP", "timeLapseFactor", "fast",
                   [](const TVelmoConfig &c) { return c.getTimeLapseFactor(); }, 0.1, "0.1"},
        TClampCase{"SESSIONDUMP", "timeLapseFactor", "2.5",
                   [](const TVelmoConfig &c) { return c.getTimeLapseFactor(); }, 2.5, nullptr},
        TClampCase{"CHAT", "maxChatBacklogLength", "4",
                   [](const TVelmoConfig &c) { return c.getMaxChatBacklogLength(); }, 5, "5"},
        TClampCase{"CHAT", "maxChatInputHistoryLength", "0",
                   [](const TVelmoConfig &c) { return c.getMaxChatInputHistoryLength(); }, 1, "1"},
        TClampCase{"GRAPHICS", "spritesheetCacheSize", "1",
                   [](const TVelmoConfig &c) { return c.getSpritesheetCacheSize(8 * GiB); }, 2, "2"},
        TClampCase{"GRAPHICS", "spritesheetCacheSize", "900",
                   [](const TVelmoConfig &c) { return c.getSpritesheetCacheSize(8 * GiB); }, 900, nullptr}));

TEST_F(TVelmoConfigTest, spritesheetCacheDefaultShouldFollowTheMachinesMemory)
{
    EXPECT_EQ(TVelmoConfig::defaultSpritesheetCacheSize(16 * GiB), 2350u);
    EXPECT_EQ(TVelmoConfig::defaultSpritesheetCacheSize(6 * GiB), 2139u);
    EXPECT_EQ(TVelmoConfig::defaultSpritesheetCacheSize(4 * GiB), 350u);
    EXPECT_EQ(TVelmoConfig::defaultSpritesheetCacheSize(0), 350u);

    // The section is there but the key is not, so the getter falls back to the default for the
    // memory size passed to it.
    writeUserConfig("[GRAPHICS]\n");
    EXPECT_EQ(makeConfig()->getSpritesheetCacheSize(6 * GiB), 2139u);
}

TEST_F(TVelmoConfigTest, gameserverKeyShouldComeFromTheSettingOrTheBuiltInDefault)
{
    writeUserConfig("[NETWORK]\n");
    const QByteArray builtIn = makeConfig()->getGameserverRsaModulus();
    EXPECT_EQ(builtIn.size(), 128);
    // A nonzero first byte means the modulus fills all 128 bytes and is not a shorter number
    // padded in front.
    EXPECT_NE(static_cast<unsigned char>(builtIn.at(0)), 0u);

    const QByteArray hex = QByteArray(254, 'a') + "0F";
    writeUserConfig("[NETWORK]\ngameserverRsaModulus=" + hex + "\n");
    const QByteArray configured = makeConfig()->getGameserverRsaModulus();
    EXPECT_EQ(configured, QByteArray::fromHex(hex));
    EXPECT_EQ(configured.size(), 128);

    // In turn: an odd digit count, one byte too many, the right length with characters that are
    // not hex, and an empty value. QByteArray::fromHex alone would not detect these, since it
    // skips invalid characters and also turns 255 digits into 128 bytes. A key that is present but
    // empty throws, whereas a missing key gives the built-in modulus.
    for (const QByteArray &invalid : {QByteArray(255, 'a'), QByteArray(258, 'a'), QByteArray(254, 'a') + "zz", QByteArray()}) {
        writeUserConfig("[NETWORK]\ngameserverRsaModulus=" + invalid + "\n");
        EXPECT_THROW(makeConfig()->getGameserverRsaModulus(), std::runtime_error) << invalid.size();
    }
}

} // namespace

/*
 * Exercises the helper that maps the client's settings, logs, dumps, map images and licences to
 * folders below one base directory. The tests work on real files in a temporary layout: they write
 * directly and read through the helper, or the other way round, so that paths and contents are
 * checked separately. Missing files mostly show up as null or empty results, whereas a corrupt
 * options file or a missing base directory raises an exception.
 */
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QSettings>
#include "shared/TCoordinate.h"
#include "shared/TFileSystemHelper.h"
#include "support/TTempBaseLayout.h"
#include "velmoshared/TVelmoFileSystemHelper.h"

using velmo::shared::TCoordinate;
using velmo::shared::TFileSystemHelper;
using velmo::shared::TVelmoFileSystemHelper;
using velmo::testsupport::TTempBaseLayout;

namespace {

class TVelmoFileSystemHelperTest : public ::testing::Test
{
protected:
    // Has to be declared before m_Helper, whose initialiser uses both this member and m_pFiles.
    TTempBaseLayout m_Layout;
    std::shared_ptr<TFileSystemHelper> m_pFiles = std::make_shared<TFileSystemHelper>();
    TVelmoFileSystemHelper m_Helper{m_Layout.baseDirectory(), m_pFiles};
};

TEST_F(TVelmoFileSystemHelperTest, constructionShouldRequireAnExistingBaseAndCreateNothing)
{
    const QString missing = m_Layout.path("nowhere");
    try {
        TVelmoFileSystemHelper helper(QDir(missing), m_pFiles);
        // FAIL records the failure and returns; it throws nothing, so the catch block cannot
        // swallow it.
        FAIL() << "expected std::invalid_argument";
    } catch (const std::invalid_argument &error) {
        EXPECT_EQ(error.what(), "base directory '" + missing.toStdString() + "' does not exist");
    }
    // The fixture has already built a helper on this base, so finding only the layout's own bin
    // folder shows that construction adds none.
    EXPECT_EQ(QDir(m_Layout.basePath()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList({"bin"}));
}

TEST_F(TVelmoFileSystemHelperTest, folderGettersShouldCreateOnDemandButConfNever)
{
    const QString tilePath = m_Helper.getMinimapColorImagePath(TCoordinate(31, 32, 7));
    EXPECT_EQ(tilePath, QDir::toNativeSeparators(m_Layout.path("minimap/Minimap_Color_31_32_7.png")));
    // Asking for the path was enough to create the folder, though no image has been written.
    EXPECT_TRUE(QDir(m_Layout.path("minimap")).exists());
    EXPECT_EQ(m_Helper.getMinimapWaypointCostImagePath(TCoordinate(1, 2, 3)),
              QDir::toNativeSeparators(m_Layout.path("minimap/Minimap_WaypointCost_1_2_3.png")));
    EXPECT_EQ(m_Helper.getLogTextFilePath("chat"), QDir::toNativeSeparators(m_Layout.path("log/chat.txt")));

    EXPECT_EQ(m_Helper.getConfFilePath("config.ini"), QDir::toNativeSeparators(m_Layout.path("conf/config.ini")));
    EXPECT_FALSE(QDir(m_Layout.path("conf")).exists());
}

TEST_F(TVelmoFileSystemHelperTest, configSettingsShouldFallBackToTheBuiltInFile)
{
    auto builtIn = m_Helper.getConfigSettings();
    // The ":/" prefix marks a Qt resource, compiled into the program, so this default does not
    // depend on the base folder.
    EXPECT_EQ(builtIn->fileName(), ":/conf/config.ini");
    EXPECT_EQ(builtIn->value("FPSHISTORY/sampleRateMsec").toInt(), 30000);

    m_Layout.writeFile("conf/config.ini", "[FPSHISTORY]\nsampleRateMsec=1234\n");
    // The settings are requested anew because the choice between the two files is made by the
    // call; the object obtained earlier still refers to the built-in one.
    EXPECT_EQ(m_Helper.getConfigSettings()->value("FPSHISTORY/sampleRateMsec").toInt(), 1234);
}

TEST_F(TVelmoFileSystemHelperTest, crashDumpsShouldBeFoundByNameAndDeletedWithTheirMetadataOnly)
{
    EXPECT_TRUE(m_Helper.getCrashdumpFilePath().isNull());
    // b.dmp is written first, yet A.dmp has to be found, because the name decides.
    m_Layout.writeFile("crashdump/b.dmp", "b");
    m_Layout.writeFile("crashdump/A.dmp", "a");
    m_Layout.writeFile("crashdump/A.dmp.json", R"({"k":"v"})");
    m_Layout.writeFile("crashdump/notes.txt", "keep");

    const QString first = m_Helper.getCrashdumpFilePath();
    EXPECT_EQ(QFileInfo(first).fileName(), "A.dmp");
    EXPECT_EQ(m_Helper.readCrashMetadata(first), R"({"k":"v"})");
    // A dump without a JSON file gives empty metadata and no exception.
    EXPECT_TRUE(m_Helper.readCrashMetadata(m_Layout.path("crashdump/b.dmp")).isEmpty());

    m_Helper.deleteCrashdumps();
    EXPECT_EQ(QDir(m_Layout.path("crashdump")).entryList(QDir::Files), QStringList({"notes.txt"}));
}

TEST_F(TVelmoFileSystemHelperTest, clientOptionsShouldLoadOrRaiseOnCorruptJson)
{
    // A file that does not exist gives a null document, which keeps a first start apart from the
    // corrupt file below.
    EXPECT_TRUE(m_Helper.loadClientOptions().isNull());

    // The conf folder does not exist yet, so writing has to create it, although getConfFilePath
    // does not.
    m_Helper.writeClientOptions(QJsonDocument(QJsonObject{{"clientOptionsVersion", 5}}));
    // The line break and four blanks show that the JSON is written indented.
    EXPECT_TRUE(m_Layout.readFile("conf/clientoptions.json").contains("\n    \"clientOptionsVersion\": 5"));
    EXPECT_EQ(m_Helper.loadClientOptions().object().value("clientOptionsVersion").toInt(), 5);

    m_Layout.writeFile("conf/clientoptions.json", "{ broken");
    try {
        m_Helper.loadClientOptions();
        FAIL() << "expected std::runtime_error";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "Unable to load client options, file might be corrupted");
    }
}

TEST_F(TVelmoFileSystemHelperTest, minimapMarkersAndLicencesShouldRoundTripThroughTheirFolders)
{
    EXPECT_TRUE(m_Helper.readMinimapMarkers().isEmpty());
    // The length is given because the data begins with a zero byte, where a C string would end.
    // The bytes are not valid UTF-8 either, so a detour through text would change them.
    m_Helper.writeMinimapMarkers(QByteArray("\x00\x01\xff", 3));
    EXPECT_EQ(m_Helper.readMinimapMarkers(), QByteArray("\x00\x01\xff", 3));

    m_Layout.writeFile("3rdpartylicences/one.txt", "first");
    EXPECT_EQ(m_Helper.readThirdPartyLicences(), "first");
    m_Layout.writeFile("3rdpartylicences/two.txt", "second");
    const QString both = m_Helper.readThirdPartyLicences();
    // Either order is accepted, as only the blank line between the texts matters here.
    EXPECT_TRUE(both == "first\n\nsecond" || both == "second\n\nfirst") << both.toStdString();
    // The licence window wraps the lines itself: a paragraph wrapped for a terminal reads as one.
    m_Layout.writeFile("3rdpartylicences/two.txt",
                       "Permission is hereby granted, free of charge, to any person obtaining\n"
                       "a copy of this software.");
    EXPECT_TRUE(m_Helper.readThirdPartyLicences().contains(
        "Permission is hereby granted, free of charge, to any person obtaining a copy of this software."));

    EXPECT_EQ(m_Helper.appendToLogTextFile("chat", "a"), m_Helper.getLogTextFilePath("chat"));
    m_Helper.appendToLogTextFile("chat", "b");
    // The second call adds to the file, and no separator or line break is put in between.
    EXPECT_EQ(m_Layout.readFile("log/chat.txt"), "ab");
    m_Helper.writeSystemSurvey("survey");
    EXPECT_EQ(m_Layout.readFile("log/systemsurvey.txt"), "survey");
}

TEST_F(TVelmoFileSystemHelperTest, aLogFileNameShouldBeOneSafeNameInsideTheLogFolder)
{
    // Separators, reserved and control characters become underscores, and dots and blanks at the
    // start are dropped. "../../conf/clientoptions" thus becomes ".._.._conf_clientoptions" and
    // then "_.._conf_clientoptions", a single name that cannot leave the folder. If nothing
    // remains, the name is "unnamed".
    const struct
    {
        QString m_Name;
        QString m_File;
    } cases[] = {
        {"Trade", "Trade.txt"},
        {"Ann's Channel", "Ann's Channel.txt"},
        {"../../conf/clientoptions", "_.._conf_clientoptions.txt"},
        {"..", "unnamed.txt"},
        {" . hidden", "hidden.txt"},
        {"a\\b:c*d?e\"f<g>h|i", "a_b_c_d_e_f_g_h_i.txt"},
        {QString("nul") + QChar(0) + "and\ttab\nline", "nul_and_tab_line.txt"},
        {"", "unnamed.txt"},
        {QString(300, 'x'), QString(100, 'x') + ".txt"},
        {QString(99, 'x') + QString::fromUtf8("\xF0\x9F\x98\x80"), QString(99, 'x') + ".txt"},
    };
    // The last two cases concern length: a name is cut to 100 UTF-16 units before the suffix. The
    // emoji takes units 100 and 101, so cutting there would leave half a surrogate pair; it is
    // dropped whole and 99 remain.
    for (const auto &c : cases) {
        EXPECT_EQ(m_Helper.getLogTextFilePath(c.m_Name), QDir::toNativeSeparators(m_Layout.path("log/" + c.m_File)))
            << c.m_Name.toStdString();
    }
}

TEST_F(TVelmoFileSystemHelperTest, anAppendThatCannotWriteShouldReportNoFile)
{
    // A folder that bears the log file's name makes opening it for writing fail, whatever
    // permissions the user has.
    ASSERT_TRUE(QDir().mkpath(m_Layout.path("log/chat.txt")));
    EXPECT_TRUE(m_Helper.appendToLogTextFile("chat", "lost").isNull());
}

} // namespace

/*
 * Feeds JSON texts to the content catalogue and checks which entries it keeps, which it judges
 * valid, which sheets it registers and which version it takes. Parsing goes through the entries in
 * order and fills the asset list and the sheet metadata side by side, so an entry can be a valid
 * asset without registering a sheet. One invalid entry makes the result false, yet the other
 * entries and their sheets remain. Parsing the same object again can leave the earlier result in
 * place, so most tests start with a new catalogue.
 */
#include <stdexcept>
#include <gtest/gtest.h>
#include <QJsonDocument>
#include "assets/TContentCatalog.h"
#include "support/TLogCapture.h"

using velmo::assets::TAsset;
using velmo::assets::TContentCatalog;

namespace {

// A typing error in a test's JSON would give a null document, which could pass for a rejected
// catalogue; the check reports it together with the text.
QJsonDocument json(const char *text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << text;
    return document;
}

// A catalogue text with the expected overall result. m_EntriesValid has one flag per entry kept,
// in file order, and is empty if none is kept.
struct TCatalogCase
{
    const char *m_Label;
    const char *m_Json;
    bool m_Valid;
    std::vector<bool> m_EntriesValid;
};

void PrintTo(const TCatalogCase &c, std::ostream *os)
{
    *os << c.m_Label;
}

class TCatalogValidityTest : public ::testing::TestWithParam<TCatalogCase>
{
};

} // namespace

TEST_P(TCatalogValidityTest, parseShouldJudgeEveryEntry)
{
    TContentCatalog catalog;
    EXPECT_EQ(catalog.parse(json(GetParam().m_Json)), GetParam().m_Valid);
    std::vector<bool> entriesValid;
    for (const TAsset &asset : catalog.getAssets()) {
        entriesValid.push_back(asset.isValid());
    }
    // Comparing whole vectors checks the number and order of the entries as well as their flags.
    EXPECT_EQ(entriesValid, GetParam().m_EntriesValid);
}

// Position matters for an element that is no object: a number in first place leaves no entries at
// all, while the same number after a good entry is kept as an invalid one.
INSTANTIATE_TEST_SUITE_P(
    Catalogs, TCatalogValidityTest,
    ::testing::Values(
        TCatalogCase{"empty array", "[]", false, {}},
        TCatalogCase{"top-level object", R"({"type": "client", "file": "a"})", false, {}},
        TCatalogCase{"number before a good entry", R"([5, {"type": "client", "file": "a"}])", false, {}},
        TCatalogCase{"number after a good entry", R"([{"type": "appearances", "file": "a"}, 5])", false,
                     {true, false}},
        TCatalogCase{"all four types", R"([{"type": "sprite", "file": "s"}, {"type": "appearances", "file": "a"},
                     {"type": "client", "file": "c"}, {"type": "updater", "file": "u"}])",
                     true, {true, true, true, true}},
        TCatalogCase{"type names are case-sensitive", R"([{"type": "Sprite", "file": "s"}])", false, {false}},
        TCatalogCase{"numeric file", R"([{"type": "client", "file": 3}])", false, {false}},
        TCatalogCase{"missing type", R"([{"file": "x"}, {"type": "client", "file": "c"}])", false, {false, true}},
        TCatalogCase{"unknown type in the middle",
                     R"([{"type": "client", "file": "a"}, {"type": "music", "file": "m"}, {"type": "client", "file": "b"}])",
                     false, {true, false, true}}));

TEST(TContentCatalogTest, entriesShouldKeepTypeAndFileInFileOrder)
{
    TContentCatalog catalog;
    // The unknown key "extra" must not make the entry invalid.
    ASSERT_TRUE(catalog.parse(json(R"([{"type": "updater", "file": "up.exe", "extra": 1},
                                        {"type": "sprite", "file": "s.lzma"}])")));
    ASSERT_EQ(catalog.getAssets().size(), 2u);
    EXPECT_EQ(catalog.getAssets()[0].getType(), velmo::assets::AssetTypeUpdater);
    EXPECT_EQ(catalog.getAssets()[0].getFileName(), "up.exe");
    EXPECT_EQ(catalog.getAssets()[1].getType(), velmo::assets::AssetTypeSprite);
}

TEST(TContentCatalogTest, spriteEntriesShouldRegisterTheirSheetsOnlyWithIntegerFieldsAndAKnownType)
{
    velmo::testsupport::TLogCapture log;
    TContentCatalog catalog;
    // All six entries are valid assets, so the result is true; bad sheet fields only keep a sheet
    // from being registered. Two of the six qualify, a.lzma and b.lzma.
    EXPECT_TRUE(catalog.parse(json(R"([
        {"type": "sprite", "file": "b.lzma", "spritetype": 1, "firstspriteid": 101, "lastspriteid": 172},
        {"type": "sprite", "file": "fraction", "spritetype": 0, "firstspriteid": 1.5, "lastspriteid": 100},
        {"type": "sprite", "file": "text", "spritetype": "0", "firstspriteid": 1, "lastspriteid": 100},
        {"type": "sprite", "file": "missing", "spritetype": 0, "firstspriteid": 1},
        {"type": "sprite", "file": "unknown-type", "spritetype": 4, "firstspriteid": 300, "lastspriteid": 400},
        {"type": "sprite", "file": "a.lzma", "spritetype": 0, "firstspriteid": 1, "lastspriteid": 100}])")));
    const auto sheets = catalog.spritesheetsMetadataManager();
    // The order differs from the JSON, where b.lzma comes first: a.lzma covers sprites 1 to 100
    // and b.lzma 101 to 172.
    EXPECT_EQ(sheets->getSpritesheetFiles(), (std::vector<QString>{"a.lzma", "b.lzma"}));
    // 150 lies inside 101 to 172, away from both ends, so the lookup has to work by range.
    const auto b = sheets->getSpritesheetMetadataForSpriteId(150);
    EXPECT_EQ(b.m_File, "b.lzma");
    EXPECT_EQ(b.m_FirstSpriteId, 101u);
    EXPECT_EQ(b.m_LastSpriteId, 172u);
    EXPECT_EQ(b.m_SpriteType, 1);
    // 350 falls in the range 300 to 400 of the entry with the unknown type, so getting the
    // placeholder name proves that this sheet was left out.
    EXPECT_EQ(sheets->getSpritesheetFileForSpriteId(350), "invalid_spritesheet_id");
    EXPECT_EQ(log.warnings().filter("unknown-type").size(), 1) << log.warnings().join('\n').toStdString();
}

TEST(TContentCatalogTest, sheetsOfValidEntriesShouldBeRegisteredEvenWhenTheCatalogIsInvalid)
{
    TContentCatalog catalog;
    EXPECT_FALSE(catalog.parse(json(R"([{"type": "Sprite", "file": "x"},
        {"type": "sprite", "file": "a", "spritetype": 0, "firstspriteid": 1, "lastspriteid": 144}])")));
    // The invalid entry comes first, so this also shows that parsing goes on after it; sprite 7
    // lies in the range 1 to 144.
    EXPECT_EQ(catalog.spritesheetsMetadataManager()->getSpritesheetFileForSpriteId(7), "a");
}

TEST(TContentCatalogTest, lastIntegerVersionOfTheAppearancesEntriesShouldWin)
{
    struct TVersionCase
    {
        const char *m_Json;
        qint32 m_Version;
    };
    // In the second case 7.5 is not an integer, so the earlier 3 stays. A missing version gives 0,
    // and so does a version on an entry that is not of type appearances.
    const TVersionCase cases[] = {
        {R"([{"type": "appearances", "file": "a", "version": 3}, {"type": "appearances", "file": "b", "version": 7}])", 7},
        {R"([{"type": "appearances", "file": "a", "version": 3}, {"type": "appearances", "file": "b", "version": 7.5}])", 3},
        {R"([{"type": "appearances", "file": "a"}])", 0},
        {R"([{"type": "client", "file": "a", "version": 9}])", 0},
    };
    for (const TVersionCase &c : cases) {
        // A new object per case keeps a version found in one case from showing up in the next.
        TContentCatalog catalog;
        catalog.parse(json(c.m_Json));
        EXPECT_EQ(catalog.getVersion(), c.m_Version) << c.m_Json;
    }
}

TEST(TContentCatalogTest, duplicateSheetShouldStopParsingAtThatEntry)
{
    TContentCatalog catalog;
    EXPECT_THROW(catalog.parse(json(R"([
        {"type": "sprite", "file": "a", "spritetype": 0, "firstspriteid": 1, "lastspriteid": 144},
        {"type": "sprite", "file": "a", "spritetype": 0, "firstspriteid": 145, "lastspriteid": 288}])")),
                 std::invalid_argument);
    // The first entry was stored before the second one threw, so a caller that catches the
    // exception finds a partly filled catalogue.
    EXPECT_EQ(catalog.getAssets().size(), 1u);
}

TEST(TContentCatalogTest, failedParseShouldKeepThePreviousResult)
{
    TContentCatalog catalog;
    EXPECT_FALSE(catalog.parse(json("[]")));
    ASSERT_TRUE(catalog.parse(json(R"([{"type": "client", "file": "a"}])")));
    // On a new catalogue a top-level object gives false, as in the table of cases. Here the result
    // is true because the one valid entry from the parse before is still held, so true does not
    // prove that this document was accepted.
    EXPECT_TRUE(catalog.parse(json(R"({"not": "an array"})")));
    EXPECT_EQ(catalog.getAssets().size(), 1u);
}

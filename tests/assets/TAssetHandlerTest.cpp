/*
 * Runs an asset manager, its handler and the two managers behind it over a temporary folder, and
 * checks what arrives at the far end. Starting the manager sends sheet metadata and then each
 * file's bytes through signals to the handler, which fills the spritesheet and appearances
 * managers that the tests query. The sheet metadata has to come before the appearance catalogue,
 * and one test calls the handler directly to pin that order. The parameterised cases replace the
 * catalogue with an unusable one and expect exactly one error text, collected by the fixture.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QStringList>
#include "assetgenerator/TSyntheticAppearanceCatalogue.h"
#include "support/TEventLoop.h"
#include "support/TGeneratedAssets.h"
#include "support/TLogCapture.h"
#include "support/TTempBaseLayout.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TReadOnlyMemoryBlob.h"
#include "sprites/TSpritesheetCache.h"
#include "sprites/TSpritesheetDecompressor.h"
#include "sprites/TSpritesheetManager.h"
#include "appearances/TAppearancesManager.h"
#include "assets/TAssetFileSystemHelper.h"
#include "assets/TAssetHandler.h"
#include "assets/TAssetManager.h"

using namespace velmo;
using assets::TAsset;
using Catalogue = tools::TSyntheticAppearanceCatalogue;

namespace {

namespace proto = protobuf::appearances;

/// Decodes at once, and counts how often it was asked to.
class TCountingDecompressor : public sprites::TSpritesheetDecompressor
{
public:
    // The sheet is decoded in the caller's thread and the signal is emitted before the call
    // returns, so a test can read m_Calls straight after asking for a sheet.
    void decompressSpritesheet(sprites::TSpritesheetID id, sprites::TCompressedSpritesheetPointer pSheet) override
    {
        ++m_Calls;
        Q_EMIT decompressingSpritesheetFinished(id, decodeSpritesheet(pSheet));
    }
    int m_Calls = 0;
};

/// The client's asset chain over a throw-away asset folder: the asset manager, the handler and
/// the two managers it feeds, wired as the client wires them.
class TAssetHandlerTest : public ::testing::Test
{
protected:
    TAssetHandlerTest()
    {
        QObject::connect(&m_Manager, &assets::TAssetManager::spritesheetMetadataComplete, &m_Handler,
                         &assets::TAssetHandler::handleSpritesheetMetadata);
        QObject::connect(&m_Manager, &assets::TAssetManager::assetDataAccessible, &m_Handler,
                         &assets::TAssetHandler::handleAssetData);
        // Errors are collected instead of failing the test here, because loadAll() stops waiting
        // on them and the failure cases compare their text.
        QObject::connect(&m_Manager, &assets::TAssetManager::error, &m_Manager,
                         [this](const QString &reason) { m_Errors << reason; });
    }
    // The generated files are copied first and the catalogue is written after them, so the given
    // catalogue is the one left in the folder.
    void writeCatalogue(const proto::Appearances &catalogue)
    {
        testsupport::copyGeneratedAssets(m_Layout.path("assets"));
        m_Layout.writeFile("assets/appearances.dat", Catalogue::serialise(catalogue));
    }
    /// Starts the manager and lets it read every file.
    void loadAll()
    {
        m_Manager.start();
        // The condition itself drives the event loop, as the manager hands over its files in
        // event-loop turns. An error ends the wait too, since a file that cannot be read keeps the
        // manager from ever reaching COMPLETE.
        testsupport::waitUntil([this] {
            QCoreApplication::processEvents();
            return m_Manager.getState() == assets::TAssetManager::COMPLETE || !m_Errors.isEmpty();
        });
        // An error can end the wait while files are still queued. These extra turns let them
        // through, so that a second error would still show up in m_Errors.
        for (int i = 0; i < 10; ++i) {
            QCoreApplication::processEvents();
        }
    }

    // Declared before m_Manager, which is built from its path; members are destroyed in reverse
    // order, so the folder object also outlives the manager.
    testsupport::TTempBaseLayout m_Layout;
    // Shared with m_pSheets, so the fixture can read the call count of the very object that the
    // sheet manager uses.
    std::shared_ptr<TCountingDecompressor> m_pDecompressor = std::make_shared<TCountingDecompressor>();
    std::shared_ptr<sprites::TSpritesheetManager> m_pSheets = std::make_shared<sprites::TSpritesheetManager>(
        m_pDecompressor, std::make_shared<sprites::TSpritesheetCache>(10));
    std::shared_ptr<appearances::TAppearancesManager> m_pAppearances =
        std::make_shared<appearances::TAppearancesManager>();
    // Gets the same two managers that the fixture holds, so whatever the handler stores can be
    // checked through m_pSheets and m_pAppearances.
    assets::TAssetHandler m_Handler{m_pSheets, m_pAppearances};
    assets::TAssetManager m_Manager{std::make_shared<assets::TAssetFileSystemHelper>(
        m_Layout.baseDirectory(), QStringLiteral("assets"), std::make_shared<shared::TFileSystemHelper>())};
    QStringList m_Errors;
};

// One unusable catalogue and the error it must cause. m_Bytes is a function, so the bytes are
// built inside the test that uses them; m_Reason has to match the whole text after the file name
// prefix.
struct TBrokenCatalogue
{
    const char *m_Label;
    std::function<QByteArray()> m_Bytes;
    const char *m_Reason;
};
// GoogleTest finds this through the argument's namespace and prints the label in place of the raw
// object.
void PrintTo(const TBrokenCatalogue &c, std::ostream *os) { *os << c.m_Label; }

class TAssetHandlerFailureTest : public TAssetHandlerTest, public ::testing::WithParamInterface<TBrokenCatalogue> {};

// Each call works on its own copy of the standard catalogue, so a change made for one case cannot
// reach another.
QByteArray changed(const std::function<void(proto::Appearances &)> &change)
{
    proto::Appearances catalogue = Catalogue::standardCatalogue();
    change(catalogue);
    return Catalogue::serialise(catalogue);
}

} // namespace

TEST_F(TAssetHandlerTest, theGeneratedAssetsShouldReachTheSheetAndAppearanceManagers)
{
    testsupport::copyGeneratedAssets(m_Layout.path("assets"));
    loadAll();
    ASSERT_TRUE(m_Errors.isEmpty()) << m_Errors.join('\n').toStdString();
    ASSERT_EQ(m_Manager.getState(), assets::TAssetManager::COMPLETE);

    // Sheets stay compressed until someone asks for one.
    EXPECT_EQ(m_pDecompressor->m_Calls, 0);
    // The count goes from 0 to 1: loading decodes nothing, and this one request decodes one sheet.
    m_pSheets->getSpritesheet(QStringLiteral("sprites-1-144.png.lzma"));
    EXPECT_EQ(m_pDecompressor->m_Calls, 1);

    const auto special = m_pAppearances->getSpecialAppearancesForProtocolParsing();
    EXPECT_TRUE(special.isCumulative(Catalogue::StackableObject));
    EXPECT_TRUE(special.isLiquid(Catalogue::LiquidContainerObject));
    EXPECT_TRUE(special.isLiquid(Catalogue::LiquidPoolObject));
    EXPECT_TRUE(special.isAnimated(Catalogue::AnimatedObject));
    EXPECT_TRUE(m_pAppearances->getUseableAppearances().isMultiUse(Catalogue::MultiUseObject));
    EXPECT_EQ(m_pAppearances->getMarketAppearances().size(), 2u);
    // The lookup reports an unknown id by throwing, so not throwing is the whole check.
    for (const quint32 effect : {Catalogue::TutorialMarkerEffect, Catalogue::TutorialMarkerHighlightEffect}) {
        EXPECT_NO_THROW(m_pAppearances->getAppearanceType(appearances::EAppearanceCategory::Effect, effect));
    }
    const auto &outfit = m_pAppearances->getAppearanceType(appearances::EAppearanceCategory::Outfit, 0);
    // Sets are compared, so an additional sheet fails the test just as a missing one does.
    EXPECT_EQ(m_pAppearances->getSpritesheetMapping()->getSpritesheets(outfit),
              std::set<QString>{QStringLiteral("sprites-433-468.png.lzma")});
    const auto &creature = m_pAppearances->getAppearanceType(appearances::EAppearanceCategory::Outfit,
                                                             Catalogue::CreatureOutfit);
    EXPECT_EQ(m_pAppearances->getSpritesheetMapping()->getSpritesheets(creature),
              std::set<QString>{QStringLiteral("sprites-289-360.png.lzma")});
}

TEST_F(TAssetHandlerTest, otherAssetsAndTheCatalogueBeforeTheSheetsShouldBeHandledAsTheyCome)
{
    // The manager is not started here, so the handler has received no sheet metadata; these types
    // must be accepted even so.
    for (const int type : {assets::AssetTypeClient, assets::AssetTypeUpdater, assets::AssetTypeUnknown}) {
        EXPECT_NO_THROW(m_Handler.handleAssetData(TAsset(type, QStringLiteral("x.bin"), true),
                                                  std::make_shared<shared::TReadOnlyMemoryBlob>(QByteArray("x"))));
    }
    // The message is compared as well as the type, which shows that the refusal is about the
    // missing sheet metadata and not about the empty bytes.
    try {
        m_Handler.handleAssetData(TAsset(assets::AssetTypeAppearances, QStringLiteral("appearances.dat"), true),
                                  std::make_shared<shared::TReadOnlyMemoryBlob>(QByteArray()));
        FAIL() << "the catalogue needs the sheets first";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "m_pSpritesheetsMetadataManager == nullptr");
    }
}

TEST_P(TAssetHandlerFailureTest, aCatalogueThatCannotBeLoadedShouldBeReportedAgainstItsFile)
{
    writeCatalogue(Catalogue::standardCatalogue());
    // Replaces the good catalogue written just before, so the rest of the folder stays complete
    // and only this file can cause the error.
    m_Layout.writeFile("assets/appearances.dat", GetParam().m_Bytes());
    testsupport::TLogCapture log;
    loadAll();
    ASSERT_EQ(m_Errors.size(), 1);
    // The manager supplies the prefix with the file name; the remainder is the reason given while
    // the handler worked on the data.
    EXPECT_EQ(m_Errors.first(), QStringLiteral("Failed to access 'appearances.dat': ") + GetParam().m_Reason);
}

// The first case already fails at parsing. The others are well-formed catalogues with one change
// each, so they fail only when their content is checked.
INSTANTIATE_TEST_SUITE_P(
    Catalogues, TAssetHandlerFailureTest,
    ::testing::Values(
        TBrokenCatalogue{"no catalogue at all", [] { return QByteArray("\x0a\x7f\x01", 3); },
                         "Failed to parse appearance catalogue"},
        TBrokenCatalogue{"stackable liquid",
                         [] {
                             return changed([](proto::Appearances &c) {
                                 c.mutable_object(1)->mutable_flags()->set_liquidpool(true);
                             });
                         },
                         "A cumulative appearance can't be at the same time a liquid appearance and vice versa"},
        TBrokenCatalogue{"no effect 13",
                         [] { return changed([](proto::Appearances &c) { c.mutable_effect(0)->set_id(12); }); },
                         "The TAppearanceType::ID 13 does not exist in EFFECTS!"},
        TBrokenCatalogue{"market for any profession",
                         [] {
                             return changed([](proto::Appearances &c) {
                                 // Object 1 is the stackable one that the liquid case changes too;
                                 // its id, 3031, is part of the expected message.
                                 c.mutable_object(1)->mutable_flags()->mutable_market()->add_restrict_to_profession(
                                     protobuf::shared::PLAYER_PROFESSION_ANY);
                             });
                         },
                         "appearance 3031: unhandled enum value"}));

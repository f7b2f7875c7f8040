/*
 * Checks that the time of the session's frames reaches the pictures in the market's item list. A
 * synthetic catalogue is changed so that its animated torch can be traded, then loaded into a
 * market storage that hangs on a session double. The controller is connected to that session and
 * lists a category, and the test calls the storage's frame step itself with rising times. Signals
 * of the listed item and of the storage show whether a frame changed something.
 */
#include <memory>
#include <QJsonDocument>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include "assetgenerator/TSyntheticAppearanceCatalogue.h"
#include "assetgenerator/TSyntheticAssetGenerator.h"
#include "gamewindow/TDialogTestFixture.h"
#include "support/TGameSessionDouble.h"
#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TAppearanceInstanceTracker.h"
#include "appearances/TAppearancesManager.h"
#include "assets/TContentCatalog.h"
#include "game/TPlayerData.h"
#include "market/TMarketAppearanceStorage.h"
#include "market/TMarketStorage.h"
#include "market/marketdialog/TMarketController.h"
#include "market/marketdisplay/TDisplayMarketItem.h"
using namespace velmo;
using namespace velmo::market;

namespace {

using Catalogue = tools::TSyntheticAppearanceCatalogue;

/// The generator's torch, whose picture has three phases, offered on the market among "others".
std::shared_ptr<TMarketAppearanceStorage> marketWithTorch()
{
    // The market flags go in before the catalogue is serialised, since the appearances manager
    // reads only the serialised bytes.
    protobuf::appearances::Appearances catalogue = Catalogue::standardCatalogue();
    for (auto &type : *catalogue.mutable_object()) {
        if (type.id() == Catalogue::AnimatedObject) {
            auto &market = *type.mutable_flags()->mutable_market();
            market.set_category(protobuf::shared::ITEM_CATEGORY_OTHERS);
            // Both ids point at the torch itself, so the listed item carries the torch's own type
            // id, which the test checks.
            market.set_trade_as_object_id(type.id());
            market.set_show_as_object_id(type.id());
            market.set_name("torch");
        }
    }
    assets::TContentCatalog catalog;
    catalog.parse(QJsonDocument(tools::TSyntheticAssetGenerator::catalogEntries()));
    auto pAppearances = std::make_shared<appearances::TAppearancesManager>();
    pAppearances->loadAppearances(Catalogue::serialise(catalogue), catalog.spritesheetsMetadataManager());
    // Loading is completed before the sprite sheet mapping and the market appearances are asked
    // for below.
    pAppearances->completeLoading(catalog.spritesheetsMetadataManager().get());
    auto pStorage = std::make_shared<TMarketAppearanceStorage>(std::make_shared<appearances::TAppearanceInstanceFactory>(
        pAppearances, std::make_shared<appearances::TAppearanceInstanceTracker>(pAppearances->getSpritesheetMapping())));
    pStorage->setAppearanceTypes(pAppearances->getMarketAppearances());
    return pStorage;
}

class TMarketPictureAnimationTest : public testsupport::TDialogTestFixture
{
protected:
    void SetUp() override
    {
        TDialogTestFixture::SetUp();
        m_pSession->m_pPlayerData = std::make_shared<game::TPlayerData>(1, false);
        // The player data is set first because the market storage is built with it, and both are
        // in the session before the controller is connected.
        m_pSession->m_pMarketStorage = std::make_shared<TMarketStorage>(marketWithTorch(), m_pSession->m_pPlayerData);
        m_pController = std::make_unique<TMarketController>(&m_Engine, m_pRoot.get());
        m_pController->connectToGameSession(m_pSession);
        m_pController->showDialog();
    }
    void TearDown() override
    {
        // The controller uses the engine and root item of the base fixture, so it has to go before
        // them.
        m_pController.reset();
        TDialogTestFixture::TearDown();
    }

    std::shared_ptr<testsupport::TGameSessionDouble> m_pSession = std::make_shared<testsupport::TGameSessionDouble>();
    std::unique_ptr<TMarketController> m_pController;
};

// The session's frame step hands every frame's time to the market storage; the listed torch
// then shows its next phase, and a list without anything animated is left alone.
TEST_F(TMarketPictureAnimationTest, theFrameStepMovesAListedTorchToItsNextPicture)
{
    m_pController->onMarketCategorySelected(protobuf::shared::ITEM_CATEGORY_OTHERS, false, false, false, false);
    const QVariant listed = m_pController->getDialogItem()->property("categoryItemModel");
    // The view keeps the list as a script value; it is unwrapped to a list of variants that hold
    // object pointers.
    const QVariantList items = listed.value<QJSValue>().toVariant().toList();
    ASSERT_EQ(items.size(), 1);
    auto *pTorch = qobject_cast<TDisplayMarketItem *>(items[0].value<QObject *>());
    ASSERT_NE(pTorch, nullptr);
    ASSERT_EQ(pTorch->getAppearanceTypeID(), static_cast<int>(Catalogue::AnimatedObject));
    // Read before the first frame, as the picture to compare with.
    const auto firstPicture = pTorch->getDisplaySpriteWrapper()->getSpriteInfo();
    QSignalSpy pictureChanged(pTorch, &TDisplayMarketItem::displaySpriteChanged);

    // Frames of 16 ms over a second pass every phase (150 to 250 ms each) more than once.
    for (qint64 frameTime = 0; frameTime <= 1000 && pictureChanged.isEmpty(); frameTime += 16) {
        // Times run 0, 16, 32 up to 992, at most 63 calls. The loop ends at the first change, so
        // the picture compared below is the one right after it and not the first phase come round
        // again.
        m_pSession->m_pMarketStorage->updateForNextFrame(frameTime);
    }
    ASSERT_FALSE(pictureChanged.isEmpty());
    EXPECT_NE(pTorch->getDisplaySpriteWrapper()->getSpriteInfo(), firstPicture);

    m_pController->onMarketCategorySelected(protobuf::shared::ITEM_CATEGORY_VALUABLES, false, false, false, false);
    // Created after the category change, so the signals of that change itself are not counted.
    QSignalSpy listRefreshed(m_pSession->m_pMarketStorage.get(), &TMarketStorage::categoryItemPropertyUpdated);
    // At least 1008 ms after the last frame of the loop, longer than the longest phase of 250 ms,
    // so an animated item in this list would have been due for a new picture.
    m_pSession->m_pMarketStorage->updateForNextFrame(2000);
    EXPECT_TRUE(listRefreshed.isEmpty());
}

} // namespace

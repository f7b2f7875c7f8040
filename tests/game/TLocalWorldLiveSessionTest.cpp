#include "TLocalWorldLiveSessionTest.h"
#include <iterator>
#include <QSignalSpy>
#include "localworld/TLocalWorldStore.h"
#include "creatures/TCreatureStorage.h"
#include "input/actions/TGameActionOpenStoreWithServiceType.h"
#include "store/TStoreProtocolMessageHandler.h"
#include "store/TStoreStorage.h"

namespace velmo::game {
namespace {

// No creature of the local world is marked: a mark would frame each of them in its colour.
TEST_F(TLocalWorldLiveSessionTest, everyCreatureOfTheWorldShouldComeWithoutAFrame)
{
    const auto pCreatures = m_pSession->getCreatureStorage();
    for (const tools::TLocalCreature &creature : m_World.creatures()) {
        const auto pCreature = pCreatures->getCreature(creature.m_Id);
        ASSERT_NE(pCreature, nullptr) << creature.m_Name;
        EXPECT_TRUE(pCreature->getFrameColors().isEmpty()) << creature.m_Name;
    }
}

// The store button's request gets the store's balance and categories, which open the dialog; the
// offers of each category come when the dialog asks for them.
TEST_F(TLocalWorldLiveSessionTest, theStoreShouldOpenWithABalanceCategoriesAndTheirOffers)
{
    using Store = tools::TLocalWorldStore;
    const auto pHandler = m_pSession->getStoreProtocolMessageHandler();
    const auto pStore = m_pSession->getStoreStorage();
    QSignalSpy opened(pHandler.get(), &store::TStoreProtocolMessageHandler::requestOpenStoreDialog);
    publish(std::make_shared<input::TGameActionOpenStoreWithServiceType>(0));
    ASSERT_TRUE(framesUntil([&] { return opened.count() > 0; }));
    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(pStore->getBalance(), (store::TStoreBalance{Store::TotalCoins, Store::TransferableCoins, true}));
    ASSERT_EQ(pStore->getCategories().size(), std::size(Store::Categories));
    for (std::size_t index = 0; index < std::size(Store::Categories); ++index) {
        const QString name = QString::fromLatin1(Store::Categories[index]);
        EXPECT_EQ(pStore->getCategories()[index].m_Name, name);
        // What the dialog does when the category is chosen.
        pHandler->requestCategoryOffers(name);
        ASSERT_TRUE(framesUntil([&] { return !pStore->findCategory(name)->m_Offers.empty(); })) << name.toStdString();
        for (const store::TStoreOffer &offer : pStore->findCategory(name)->m_Offers) {
            EXPECT_TRUE(offer.m_CanBeBought) << offer.m_Name.toStdString();
            EXPECT_GT(offer.m_Price, 0U) << offer.m_Name.toStdString();
        }
    }
}

} // namespace
} // namespace velmo::game

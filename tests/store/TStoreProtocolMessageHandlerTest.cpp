/*
 * Checks the handler between the store's protocol messages and its storage. In one direction a
 * test builds a server message, passes it to the handler, and looks at the storage, the market's
 * coin count and the signals that ask for dialogs or notifications. In the other it calls the
 * handler's request methods and examines the messages sent out through its signals. Several tests
 * send numbers outside the known enum values to see how much of a message still takes effect.
 * Offers belong to categories, so tests about them first load the category tree.
 */
#include <memory>
#include <gtest/gtest.h>
#include <QSignalSpy>
#include "support/SignalRecording.h"
#include "support/TEventLoop.h"
#include "support/TLogCapture.h"
#include "game/TPlayerData.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionOpenStoreWithServiceType.h"
#include "input/actions/TGameActionSimple.h"
#include "market/TMarketAppearanceStorage.h"
#include "market/TMarketStorage.h"
#include "store/TStoreGameActionHandler.h"
#include "store/TStoreProtocolMessageHandler.h"
#include "store/TStoreStorage.h"

namespace velmo::store {
namespace {

namespace proto = protobuf::protocol;
using Handler = TStoreProtocolMessageHandler;

// The parent is named by text, and an empty name puts the category at the top level. The highlight
// state is cast from a plain number so that tests can send values the handler must reject.
void addCategory(proto::GameserverMessageIngameShop &message, const char *name, const char *parent = "",
                 int highlight = 0)
{
    proto::StoreCategory &category = *message.add_categories();
    category.set_name(name);
    category.set_parent_category(parent);
    category.set_highlight_state(static_cast<proto::EStoreHighlightState>(highlight));
    category.add_image_identifiers("icon.png");
}

// Returns the offer inside the message, not a copy, so callers can set further fields on it. The
// state is cast from a number to allow values without a name.
proto::StoreOffer &addOffer(proto::GameserverMessageIngameShopOffers &message, quint32 id, int state)
{
    proto::StoreOffer &offer = *message.add_offers();
    offer.set_offer_id(id);
    offer.set_price(250);
    offer.set_disabled_state(static_cast<proto::EStoreOfferDisabledState>(state));
    return offer;
}

class TStoreProtocolMessageHandlerTest : public ::testing::Test
{
protected:
    // Gives two top-level categories, "Premium" and "Outfits", with "Boosts" below "Premium". The
    // parent is added before its child. Handling this message also sets a balance and asks for the
    // dialog, so spies that should not count those effects are created after this call.
    void openWithCategories()
    {
        proto::GameserverMessageIngameShop message;
        message.set_has_balance_(true);
        message.mutable_balance()->set_total_credits(300);
        message.mutable_balance()->set_transferable_credits(200);
        addCategory(message, "Premium");
        addCategory(message, "Boosts", "Premium");
        addCategory(message, "Outfits");
        m_Handler.handleIngameShopMessage(message);
    }

    // Initialisers run in declaration order: the handler takes both storages, so it comes after
    // them, and the recorder connects to the handler, so it comes last.
    std::shared_ptr<TStoreStorage> m_pStorage = std::make_shared<TStoreStorage>();
    std::shared_ptr<market::TMarketStorage> m_pMarketStorage = std::make_shared<market::TMarketStorage>(
        std::make_shared<market::TMarketAppearanceStorage>(nullptr), std::make_shared<game::TPlayerData>(1, false));
    Handler m_Handler{m_pStorage, m_pMarketStorage};
    // Keeps the sent offer requests as message objects in a shared list, so a test can read their
    // fields after the signal has been emitted. An empty list shows that nothing was asked of the
    // server.
    std::shared_ptr<std::vector<proto::GameclientMessageRequestShopOffers>> m_pOfferRequests =
        testsupport::recordSignal<proto::GameclientMessageRequestShopOffers>(&m_Handler,
                                                                             &Handler::sendRequestShopOffers);
};

TEST_F(TStoreProtocolMessageHandlerTest, theShopMessageShouldStoreBalanceAndTreeAndOpenTheDialog)
{
    QSignalSpy opened(&m_Handler, &Handler::requestOpenStoreDialog);
    openWithCategories();
    EXPECT_EQ(m_pStorage->getBalance(), (TStoreBalance{300, 200, true}));
    // Three categories were sent but two are at the top level, since "Boosts" hangs below
    // "Premium". The assertion guards the indexing that follows.
    ASSERT_EQ(m_pStorage->getCategories().size(), 2u);
    EXPECT_EQ(m_pStorage->getCategories()[0].m_Subcategories[0].m_Name, QStringLiteral("Boosts"));
    EXPECT_EQ(m_pStorage->getCategories()[1].m_ImageIdentifiers, std::vector<QString>{QStringLiteral("icon.png")});
    EXPECT_EQ(opened.count(), 1);

    // A bad highlight state ends the handling at that category: the balance and the categories
    // before it are kept, the ones after it and the dialog are not; the bad one is logged.
    testsupport::TLogCapture log;
    proto::GameserverMessageIngameShop bad;
    bad.set_has_balance_(true);
    bad.mutable_balance()->set_total_credits(500);
    bad.mutable_balance()->set_transferable_credits(400);
    addCategory(bad, "Mounts");
    // State 4 is the bad one here. The categories on either side of it are valid, so the test can
    // tell stopping at this point from skipping a single category or rejecting the whole message.
    addCategory(bad, "Houses", "", 4);
    addCategory(bad, "Boxes");
    m_Handler.handleIngameShopMessage(bad);
    EXPECT_EQ(m_pStorage->getBalance(), (TStoreBalance{500, 400, true}));
    EXPECT_NE(m_pStorage->findCategory(QStringLiteral("Mounts")), nullptr);
    EXPECT_EQ(m_pStorage->findCategory(QStringLiteral("Houses")), nullptr);
    EXPECT_EQ(m_pStorage->findCategory(QStringLiteral("Boxes")), nullptr);
    // Still the one signal from the first message; the broken one added none.
    EXPECT_EQ(opened.count(), 1);
    ASSERT_EQ(log.warnings().size(), 1);
    EXPECT_TRUE(log.warnings().first().contains("Houses")) << log.warnings().first().toStdString();
}

TEST_F(TStoreProtocolMessageHandlerTest, offersShouldLeaveOutState2AndSelectTheirCategoryWithoutARequest)
{
    openWithCategories();
    // Created after the tree is loaded, so changes of selection during loading do not count
    // towards the single one expected below.
    QSignalSpy selected(m_pStorage.get(), &TStoreStorage::selectedCategoryChanged);
    proto::GameserverMessageIngameShopOffers message;
    message.set_category_name("Boosts");
    // Offers 1 to 4 carry the states 0, 2, 1 and 5. State 0 can be bought, state 2 is left out
    // altogether, and states 1 and 5 are kept but cannot be bought, so an unfamiliar state such as
    // 5 does not make an offer buyable. The stored ids are therefore 1, 3 and 4, in the order
    // sent.
    addOffer(message, 1, 0).set_disabled_reason("");
    addOffer(message, 2, 2);
    addOffer(message, 3, 1).set_disabled_reason("Too many.");
    addOffer(message, 4, 5);
    proto::StoreProduct &product = *message.mutable_offers(0)->add_products();
    product.set_name("XP Boost");
    product.set_extra_text("kept");
    m_Handler.handleIngameShopOffersMessage(message);

    const TStoreCategory *pBoosts = m_pStorage->getSelectedCategory();
    ASSERT_NE(pBoosts, nullptr);
    ASSERT_EQ(pBoosts->m_Offers.size(), 3u);
    const bool expectedBuyable[] = {true, false, false};
    const TOfferID expectedIds[] = {1, 3, 4};
    for (std::size_t index = 0; index < 3; ++index) {
        EXPECT_EQ(pBoosts->m_Offers[index].m_OfferID, expectedIds[index]);
        EXPECT_EQ(pBoosts->m_Offers[index].m_CanBeBought, expectedBuyable[index]);
    }
    EXPECT_EQ(pBoosts->m_Offers[1].m_DisabledReason, QStringLiteral("Too many."));
    EXPECT_EQ(pBoosts->m_Offers[0].m_Products[0].m_ExtraText, QStringLiteral("kept"));
    ASSERT_EQ(selected.count(), 1);
    // The selection changes because its offers have just arrived, and the signal carries false. No
    // offer request may follow, or the answer to one request would set off the next.
    EXPECT_FALSE(selected.at(0).at(0).toBool());
    EXPECT_TRUE(m_pOfferRequests->empty());

    // A highlight state out of range keeps the offers stored before.
    proto::GameserverMessageIngameShopOffers bad;
    bad.set_category_name("Boosts");
    // The offer itself is new and could be bought, so the highlight state of 9 is the reason it
    // must not replace the three stored offers.
    addOffer(bad, 7, 0).set_highlight_state(static_cast<proto::EStoreHighlightState>(9));
    m_Handler.handleIngameShopOffersMessage(bad);
    EXPECT_EQ(m_pStorage->findCategory(QStringLiteral("Boosts"))->m_Offers.size(), 3u);
}

TEST_F(TStoreProtocolMessageHandlerTest, aCreditBalanceWithoutBalanceShouldStoreTheEmptyOneAndGiveTheMarketNoCoins)
{
    proto::GameserverMessageCreditBalance message;
    message.set_has_balance_(true);
    message.mutable_balance()->set_total_credits(90);
    message.mutable_balance()->set_transferable_credits(40);
    m_Handler.handleCreditBalanceMessage(message);
    // Of the 90 credits, the market counts the 40 transferable ones, not the total.
    EXPECT_EQ(m_pMarketStorage->getDepotCount(market::TMarketStorage::StoreCoinTypeID), 40);
    // The balance of 90 and 40 is still inside the message. The flag decides whether it counts, so
    // the amounts must be ignored, and the market's earlier 40 coins must be taken away as well.
    message.set_has_balance_(false);
    m_Handler.handleCreditBalanceMessage(message);
    EXPECT_EQ(m_pStorage->getBalance(), TStoreBalance{});
    EXPECT_EQ(m_pMarketStorage->getDepotCount(market::TMarketStorage::StoreCoinTypeID), 0);
}

TEST_F(TStoreProtocolMessageHandlerTest, purchaseAnswersShouldNotifyAndRefreshOnlyASelectedCategory)
{
    QSignalSpy purchased(&m_Handler, &Handler::requestPurchaseSuccessNotification);
    QSignalSpy failed(&m_Handler, &Handler::requestPurchaseErrorNotification);
    QSignalSpy information(&m_Handler, &Handler::requestInformationNotification);
    proto::GameserverMessageIngameShopSuccess success;
    success.set_message("Thank you.");
    // The transferable amount is not set and reads as 0 by the protobuf default, which gives the
    // stored balance of 50 and 0. That balance still counts as valid.
    success.mutable_balance()->set_total_credits(50);
    m_Handler.handleIngameShopSuccessMessage(success);
    EXPECT_EQ(purchased.count(), 1);
    // No category is selected yet, so there is nothing to refresh; the purchase is nevertheless
    // announced and its balance stored.
    EXPECT_TRUE(m_pOfferRequests->empty());
    EXPECT_EQ(m_pStorage->getBalance(), (TStoreBalance{50, 0, true}));

    openWithCategories();
    m_pStorage->selectCategory(QStringLiteral("Boosts"), true);
    m_Handler.handleIngameShopSuccessMessage(success);
    proto::GameserverMessageIngameShopError error;
    // Three error types lead to one error and one information notification in total, so at least
    // one of them shows neither. The message object is reused, with the type as the one field that
    // changes.
    for (const int type : {1, 4, 7}) {
        error.set_error_type(static_cast<proto::EIngameShopErrorType>(type));
        m_Handler.handleIngameShopErrorMessage(error);
    }
    ASSERT_EQ(m_pOfferRequests->size(), 2u);
    // The refresh names the selected category and asks for it by the category request type, not by
    // one of the service types used for opening the store.
    EXPECT_EQ((*m_pOfferRequests)[0].category_name(), "Boosts");
    EXPECT_EQ((*m_pOfferRequests)[0].request_type(), proto::EShopRequestType_Category);
    EXPECT_EQ(failed.count(), 1);
    EXPECT_EQ(information.count(), 1);
}

TEST_F(TStoreProtocolMessageHandlerTest, historyDeepLinksAndPurchaseDataShouldDropValuesOutOfRange)
{
    QSignalSpy history(m_pStorage.get(), &TStoreStorage::transactionHistoryChanged);
    QSignalSpy deeplinks(&m_Handler, &Handler::storeDeeplinkChanged);
    QSignalSpy nameChanges(&m_Handler, &Handler::requestCharacterNameChangeInputDialog);
    proto::GameserverMessageTransactionHistory page;
    page.set_current_page(1);
    page.set_number_of_pages(3);
    // A reference into the page, so changing the entry below changes the page that is sent again.
    proto::StoreTransactionHistory &entry = *page.add_entries();
    entry.set_transaction_type(static_cast<proto::EStoreTransactionType>(2));
    entry.set_amount(-250);
    m_Handler.handleTransactionHistoryMessage(page);
    // Type 3 is out of range, and the same page is sent again with it. The whole page is dropped:
    // the change signal stays at one, and the stored entry is the one from the first delivery.
    entry.set_transaction_type(static_cast<proto::EStoreTransactionType>(3));
    m_Handler.handleTransactionHistoryMessage(page);
    EXPECT_EQ(history.count(), 1);
    ASSERT_EQ(m_pStorage->getTransactionHistory().m_Entries.size(), 1u);
    EXPECT_EQ(m_pStorage->getTransactionHistory().m_Entries[0].m_Amount, -250);

    proto::GameserverMessageSetStoreDeeplink deeplink;
    // Target 6 is passed on and 8 is dropped without a signal. The good value comes first, so the
    // check of the first signal below also shows which of the two got through.
    for (const int target : {6, 8}) {
        deeplink.set_deeplink_target(static_cast<proto::EStoreDeeplinkTarget>(target));
        m_Handler.handleSetStoreDeeplinkMessage(deeplink);
    }
    ASSERT_EQ(deeplinks.count(), 1);
    EXPECT_EQ(deeplinks.at(0).at(0).value<EServiceType>(), EServiceType(6));

    proto::GameserverMessageRequestPurchaseData purchaseData;
    purchaseData.set_offer_id(77);
    // One of the three product types leads to the name change dialog; the others must not open it.
    // The signal carries the offer id, which the dialog's answer needs for the purchase.
    for (const int type : {0, 1, 2}) {
        purchaseData.set_product_type(static_cast<proto::EShopProductType>(type));
        m_Handler.handleRequestPurchaseDataMessage(purchaseData);
    }
    ASSERT_EQ(nameChanges.count(), 1);
    EXPECT_EQ(nameChanges.at(0).at(0).toUInt(), 77u);
}

TEST_F(TStoreProtocolMessageHandlerTest, requestsShouldSetEveryFieldAndOpeningShouldEmptyTheTree)
{
    const auto pOpened =
        testsupport::recordSignal<proto::GameclientMessageOpenIngameShop>(&m_Handler, &Handler::sendOpenIngameShop);
    const auto pBought = testsupport::recordSignal<proto::GameclientMessageBuyIngameShopOffer>(
        &m_Handler, &Handler::sendBuyIngameShopOffer);
    const auto pEvents =
        testsupport::recordSignal<proto::GameclientMessageStoreEvent>(&m_Handler, &Handler::sendStoreEvent);
    // The tree is filled first; otherwise finding it empty after openStore() would show nothing.
    openWithCategories();
    m_Handler.openStore(EServiceType(5));
    EXPECT_TRUE(m_pStorage->getCategories().empty());
    m_Handler.openStoreAtCategory(QStringLiteral("Outfits"));
    ASSERT_EQ(pOpened->size(), 2u);
    // The service type turns into the request type with the same number, here 5.
    EXPECT_EQ((*pOpened)[0].request_type(), proto::EShopRequestType_5);
    // The presence of the field is checked, not its content: the category name has to be set in
    // the message even when the store is not opened at a category.
    EXPECT_TRUE((*pOpened)[0].has_category_name());
    EXPECT_EQ((*pOpened)[1].category_name(), "Outfits");

    m_Handler.buyOffer(3);
    // A null name is still written to the message. A purchase without a new name leaves the field
    // out, so the two kinds can be told apart by its presence and not by whether it is empty.
    m_Handler.buyOfferWithNewCharacterName(4, QString());
    ASSERT_EQ(pBought->size(), 2u);
    EXPECT_FALSE((*pBought)[0].has_new_character_name());
    EXPECT_EQ((*pBought)[1].product_type(), proto::EShopProductType_NameChange);
    EXPECT_TRUE((*pBought)[1].has_new_character_name());

    m_Handler.reportOfferViewed(9);
    ASSERT_EQ(pEvents->size(), 1u);
    // Presence is checked because reading an unset field would quietly give its default value.
    EXPECT_TRUE((*pEvents)[0].has_event_type());
    EXPECT_EQ((*pEvents)[0].event_value(), 9u);
}

TEST_F(TStoreProtocolMessageHandlerTest, theStoreActionShouldOpenTheStoreAtItsServiceType)
{
    const auto pOpened =
        testsupport::recordSignal<proto::GameclientMessageOpenIngameShop>(&m_Handler, &Handler::sendOpenIngameShop);
    // The test's handler, not owned by the action handler.
    TStoreGameActionHandler actions(std::shared_ptr<Handler>(&m_Handler, [](Handler *) {}));
    actions.handleGameAction(std::make_shared<input::TGameActionOpenStoreWithServiceType>(3));
    // An action of another kind arrives through the same entry point and must be ignored, so the
    // count of opened stores below stays at 1.
    actions.handleGameAction(std::make_shared<input::TGameActionSimple>(input::GameActionTypeQuitGame));
    ASSERT_EQ(pOpened->size(), 1u);
    EXPECT_EQ((*pOpened)[0].request_type(), proto::EShopRequestType_3);
}

} // namespace
} // namespace velmo::store

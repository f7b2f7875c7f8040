/*
 * Tests the store dialog's controller with a real store storage and protocol handler on a session
 * double, without a server. A test plays the server by emitting the handler's signals or writing
 * to the storage, and plays the player by calling the controller's methods. What the controller
 * asks for is read from the handler's send signals, recorded as protobuf messages; what the player
 * sees is read from the controller's getters and the properties of the dialogs' items. Notes are
 * compared by text id and not by wording, and the last test checks that the English translation
 * has a text for these ids.
 */
#include <memory>
#include <vector>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTranslator>
#include "TDialogTestFixture.h"
#include "support/SignalRecording.h"
#include "support/TEventLoop.h"
#include "support/TGameSessionDouble.h"
#include "support/TIdTextsTranslation.h"
#include "support/TStoreImageServer.h"
#include "support/TTempBaseLayout.h"
#include "config/TClientOptions.h"
#include "config/TGeneralOptions.h"
#include "game/TPlayerData.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/IGameAction.h"
#include "market/TMarketAppearanceStorage.h"
#include "market/TMarketStorage.h"
#include "shared/TFileSystemHelper.h"
#include "store/TDynamicallyLoadedImageManager.h"
#include "store/TStoreProtocolMessageHandler.h"
#include "store/TStoreStorage.h"
#include "velmoshared/TVelmoFileSystemHelper.h"
#include "gamewindow/base/TGenericEnterTextDialogController.h"
#include "gamewindow/base/TMessageDialogController.h"
#include "gamewindow/store/TStoreDialogController.h"
#include "gamewindow/store/TStorePurchaseConfirmationDialogController.h"
#include "gamewindow/store/TStorePurchaseSuccessDialogController.h"
#include "gamewindow/store/TTransferCreditsDialogController.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {

namespace proto = protobuf::protocol;
using store::TStoreProtocolMessageHandler;

store::TStoreOffer storeOffer(store::TOfferID id, quint32 price)
{
    store::TStoreOffer result;
    result.m_OfferID = id;
    result.m_Name = QStringLiteral("Offer %1").arg(id);
    result.m_Price = price;
    result.m_CanBeBought = true;
    return result;
}

store::TStoreCategory storeCategory(const char *name)
{
    store::TStoreCategory result;
    result.m_Name = QString::fromLatin1(name);
    return result;
}

/// The store dialog controller on a session that has the real store storage and handler; the
/// handler's requests are recorded instead of reaching a server.
class TStoreDialogControllerTest : public testsupport::TDialogTestFixture
{
protected:
    void SetUp() override
    {
        TDialogTestFixture::SetUp();
        // Both are put into the session before the controller connects to it, so that it finds
        // them there. The tests keep their own pointers to the same two objects.
        m_pSession->m_pStoreStorage = m_pStorage;
        m_pSession->m_pStoreProtocolMessageHandler = m_pHandler;
        m_pController = std::make_unique<TStoreDialogController>(m_pImageManager, m_pOptions, m_pSession->m_pClock,
                                                                 &m_Engine, m_pRoot.get());
        m_pController->connectToGameSession(m_pSession);
    }
    void TearDown() override
    {
        // The controller was given plain pointers to the base fixture's engine and root item, so
        // it has to go before the base tears down.
        m_pController.reset();
        TDialogTestFixture::TearDown();
    }

    /// Two main categories as the server sends them; the first with two subcategories.
    void fillStore()
    {
        // The second argument names the parent, and an empty one makes a main category, so parents
        // are added before their children. This gives main categories Premium (0) and Outfits (1),
        // and under Premium the subcategories Boosts (0) and Scrolls (1). Only Premium and Scrolls
        // get offers; tests that choose the others start from an empty offer list.
        m_pStorage->addOrUpdateCategory(storeCategory("Premium"), QString());
        m_pStorage->addOrUpdateCategory(storeCategory("Boosts"), QStringLiteral("Premium"));
        m_pStorage->addOrUpdateCategory(storeCategory("Scrolls"), QStringLiteral("Premium"));
        m_pStorage->addOrUpdateCategory(storeCategory("Outfits"), QString());
        m_pStorage->setCategoryOffers(QStringLiteral("Premium"), {storeOffer(5, 250), storeOffer(6, 900)});
        m_pStorage->setCategoryOffers(QStringLiteral("Scrolls"), {storeOffer(8, 20)});
    }
    static bool isShown(const TDialogControllerBase &dialog)
    {
        // A dialog may have no item yet, which counts as not shown; the null check has to come
        // before isVisible.
        return dialog.getDialogItem() && dialog.getDialogItem()->isVisible();
    }
    /// The caption and text of the store's message dialog, or empty while it is closed.
    QStringList note() const
    {
        const TMessageDialogController &dialog = *m_pController->getMessageDialog();
        if (!isShown(dialog)) {
            // A shown note has two entries, even when its texts are empty, so an empty list can
            // only mean that the dialog is closed.
            return {};
        }
        return {dialog.getDialogItem()->property("caption").toString(),
                dialog.getDialogItem()->property("message").toString()};
    }
    std::vector<store::TOfferID> boughtOffers() const
    {
        // The ids stand in the order of sending, so a test sees both which offers were bought and
        // in what order.
        std::vector<store::TOfferID> ids;
        for (const auto &message : *m_pPurchases) {
            ids.push_back(message.offer_id());
        }
        return ids;
    }
    static QStringList names(const QList<QObject *> &objects)
    {
        QStringList result;
        for (QObject *object : objects) {
            // The controller's lists hold plain QObject pointers, so the name is read as a
            // property, the same way QML reads it.
            result << object->property("name").toString();
        }
        return result;
    }

    // Declared before the options, whose initialiser asks it for the base directory. Being
    // temporary, it keeps the tests' options apart from those of an installed client.
    testsupport::TTempBaseLayout m_Layout;
    std::shared_ptr<config::TClientOptions> m_pOptions =
        std::make_shared<config::TClientOptions>(std::make_shared<shared::TVelmoFileSystemHelper>(
            m_Layout.baseDirectory(), std::make_shared<shared::TFileSystemHelper>()));
    std::shared_ptr<store::TStoreStorage> m_pStorage = std::make_shared<store::TStoreStorage>();
    // Handler and session share the storage above, so whatever a test writes into it is what both
    // of them see.
    std::shared_ptr<TStoreProtocolMessageHandler> m_pHandler = std::make_shared<TStoreProtocolMessageHandler>(
        m_pStorage, std::make_shared<market::TMarketStorage>(std::make_shared<market::TMarketAppearanceStorage>(nullptr),
                                                             std::make_shared<game::TPlayerData>(1, false)));
    std::shared_ptr<store::TDynamicallyLoadedImageManager> m_pImageManager =
        store::createDynamicallyLoadedImageManager();
    std::shared_ptr<testsupport::TGameSessionDouble> m_pSession = std::make_shared<testsupport::TGameSessionDouble>();
    std::unique_ptr<TStoreDialogController> m_pController;
    // The three recorders connect while the fixture is constructed, before SetUp connects the
    // controller, so no request goes unnoticed. They need m_pHandler, which therefore stands above
    // them.
    std::shared_ptr<std::vector<proto::GameclientMessageBuyIngameShopOffer>> m_pPurchases =
        testsupport::recordSignal<proto::GameclientMessageBuyIngameShopOffer>(
            m_pHandler.get(), &TStoreProtocolMessageHandler::sendBuyIngameShopOffer);
    std::shared_ptr<std::vector<proto::GameclientMessageRequestShopOffers>> m_pOfferRequests =
        testsupport::recordSignal<proto::GameclientMessageRequestShopOffers>(
            m_pHandler.get(), &TStoreProtocolMessageHandler::sendRequestShopOffers);
    std::shared_ptr<std::vector<proto::GameclientMessageGetTransactionHistory>> m_pPageRequests =
        testsupport::recordSignal<proto::GameclientMessageGetTransactionHistory>(
            m_pHandler.get(), &TStoreProtocolMessageHandler::sendGetTransactionHistory);
};

TEST_F(TStoreDialogControllerTest, TheServersAnswerOpensTheDialogWithTheStoredCategoriesAndAnInvalidBalance)
{
    fillStore();
    // Filling the storage alone does not open the dialog; that takes the handler's signal on the
    // next line.
    EXPECT_FALSE(isShown(*m_pController));
    Q_EMIT m_pHandler->requestOpenStoreDialog();
    ASSERT_TRUE(isShown(*m_pController));
    QQuickItem *view = m_pController->getDialogItem();
    EXPECT_EQ(view->property("controller").value<QObject *>(), m_pController.get());
    EXPECT_EQ(view->property("dynamicallyLoadedImageManager").value<QObject *>(), m_pImageManager.get());
    EXPECT_EQ(names(m_pController->getCategoryList()), QStringList({"Premium", "Outfits"}));
    // No balance was ever sent.
    QObject *balance = m_pController->getBalance();
    // The balance object exists even before a balance is known, so a view reads isValid from it
    // and need not handle null.
    ASSERT_NE(balance, nullptr);
    EXPECT_FALSE(balance->property("isValid").toBool());

    QSignalSpy balanceChanged(m_pController.get(), &TStoreDialogController::balanceChanged);
    m_pStorage->setBalance({300, 200, true});
    // One change of the storage gives one signal. The balance is fetched anew below, as the object
    // from before need not be the current one.
    ASSERT_EQ(balanceChanged.count(), 1);
    EXPECT_TRUE(m_pController->getBalance()->property("isValid").toBool());
    EXPECT_EQ(m_pController->getBalance()->property("totalBalance").toInt(), 300);
}

TEST_F(TStoreDialogControllerTest, ChoosingCategoriesAsksForTheirOffersAndIgnoresIndexesOutOfRange)
{
    // Without a view, which would choose the first category itself.
    fillStore();
    QSignalSpy subcategories(m_pController.get(), &TStoreDialogController::subcategoryListChanged);
    QSignalSpy selected(m_pController.get(), &TStoreDialogController::selectedCategoryChanged);
    // With two main categories the valid indexes are 0 and 1, so -1 and 2 lie just outside on
    // either side. Both must leave everything as it was: no signal, no request, no selection.
    for (int index : {-1, 2}) {
        m_pController->selectMainCategory(index);
    }
    EXPECT_EQ(subcategories.count(), 0);
    EXPECT_EQ(selected.count(), 0);
    EXPECT_TRUE(m_pOfferRequests->empty());
    EXPECT_EQ(m_pController->getSelectedMainCategoryIndex(), -1);

    // Created only now, so that it counts the signals of the one valid choice below.
    QSignalSpy offersChanged(m_pController.get(), &TStoreDialogController::availableOffersChanged);
    m_pController->selectMainCategory(0);
    ASSERT_EQ(m_pOfferRequests->size(), 1u);
    EXPECT_EQ(m_pOfferRequests->back().category_name(), "Premium");
    EXPECT_EQ(m_pController->getSelectedMainCategoryIndex(), 0);
    EXPECT_EQ(m_pController->getSelectedCategory()->property("name").toString(), "Premium");
    // Emptied first, then filled: the view is told both times.
    EXPECT_EQ(offersChanged.count(), 2);
    EXPECT_EQ(m_pController->getAvailableOffers().size(), 2);
    EXPECT_EQ(subcategories.count(), 2);
    EXPECT_EQ(names(m_pController->getSubcategoryList()), QStringList({"Boosts", "Scrolls"}));

    // Each subcategory stays reachable while another one is selected.
    m_pController->selectSubCategory(1);
    // Scrolls has no children of its own. If choosing it replaced the subcategory list with its
    // children, index 0 would find nothing here and the third request would not be sent.
    m_pController->selectSubCategory(0);
    ASSERT_EQ(m_pOfferRequests->size(), 3u);
    EXPECT_EQ(m_pOfferRequests->at(1).category_name(), "Scrolls");
    EXPECT_EQ(m_pOfferRequests->at(2).category_name(), "Boosts");
    // The selected category is now a subcategory, so no main category counts as selected, not even
    // its parent.
    EXPECT_EQ(m_pController->getSelectedMainCategoryIndex(), -1);
    // One past the last subcategory: ignored in the same way as a main index out of range.
    m_pController->selectSubCategory(2);
    EXPECT_EQ(m_pOfferRequests->size(), 3u);

    // Offers arriving for a category replace the list shown.
    m_pStorage->setCategoryOffers(QStringLiteral("Boosts"), {storeOffer(11, 30), storeOffer(12, 40), storeOffer(13, 50)});
    // Boosts is the selected category and had no offers until now. The three offers show up
    // without a new choice, since the controller listens to the storage; the one at index 2 has
    // the id 13.
    EXPECT_EQ(m_pController->getAvailableOffers().size(), 3);
    EXPECT_EQ(m_pController->getAvailableOffers().at(2)->property("offerID").toInt(), 13);
}

TEST_F(TStoreDialogControllerTest, BuyingAsksFirstUntilThePlayerSaysNotToAskAgain)
{
    fillStore();
    m_pController->showDialog();
    const auto &confirmation = *m_pController->getPurchaseConfirmationDialog();
    // The rest of the test relies on the question being switched on by default.
    ASSERT_TRUE(m_pOptions->getGeneralOptions()->askBeforeBuyingStoreProducts());

    // No stored offer has the id 99, so there is nothing to confirm: no question, no note and no
    // purchase.
    m_pController->buyOffer(99);
    EXPECT_FALSE(isShown(confirmation));
    EXPECT_TRUE(note().isEmpty());
    EXPECT_TRUE(m_pPurchases->empty());

    m_pController->buyOffer(6);
    EXPECT_TRUE(isShown(confirmation));
    // The question alone must not buy; the purchase is sent only after the player confirms.
    EXPECT_TRUE(m_pPurchases->empty());

    // Emits the confirmation dialog's signal by name, as its button would. The argument says
    // whether to ask again next time: false sends the purchase of offer 6 and also switches the
    // option off, which the lines below check.
    QMetaObject::invokeMethod(m_pController->getPurchaseConfirmationDialog().get(), "purchaseRequested",
                              Q_ARG(bool, false));
    EXPECT_EQ(boughtOffers(), std::vector<store::TOfferID>({6}));
    EXPECT_EQ(note(), QStringList({"store_processing_order_caption", "store_processing_order"}));
    EXPECT_FALSE(m_pOptions->getGeneralOptions()->askBeforeBuyingStoreProducts());

    // With the option off, offer 5 is bought at once and the confirmation stays closed.
    m_pController->buyOffer(5);
    EXPECT_FALSE(isShown(confirmation));
    EXPECT_EQ(boughtOffers(), std::vector<store::TOfferID>({6, 5}));
    EXPECT_EQ(m_pPurchases->back().product_type(), proto::EShopProductType_Plain);
}

TEST_F(TStoreDialogControllerTest, ANameChangeAsksForTheNameAndBuysWithIt)
{
    m_pController->showDialog();
    // The signal carries the offer's id. The storage is empty in this test, so the 7 in the
    // purchase below can only come from here, kept by the controller while the player types the
    // name.
    Q_EMIT m_pHandler->requestCharacterNameChangeInputDialog(7);
    const auto &nameDialog = *m_pController->getNameEntryDialog();
    ASSERT_TRUE(isShown(nameDialog));
    EXPECT_EQ(nameDialog.getDialogItem()->property("enteredText").toString(), QString());
    // The dialog for entering text is a general one, so the store has to give it an empty start
    // text and its own limit.
    EXPECT_EQ(nameDialog.getDialogItem()->property("maxInputLength").toInt(), 29);

    m_pController->getNameEntryDialog()->onOkClicked(QStringLiteral("Brave Knight"));
    // The name travels inside the purchase message itself, together with the product type for name
    // changes; there is no separate request for it.
    ASSERT_EQ(m_pPurchases->size(), 1u);
    EXPECT_EQ(m_pPurchases->back().offer_id(), 7u);
    EXPECT_EQ(m_pPurchases->back().product_type(), proto::EShopProductType_NameChange);
    EXPECT_EQ(m_pPurchases->back().new_character_name(), "Brave Knight");
    EXPECT_EQ(note(), QStringList({"store_processing_order_caption", "store_processing_order"}));
}

TEST_F(TStoreDialogControllerTest, ATransferNeedsAtLeastOneCoinPacket)
{
    // Recorded in this test only. The connection must exist before requestTransfer is emitted, or
    // the message would be lost.
    auto transfers = testsupport::recordSignal<proto::GameclientMessageTransferCurrency>(
        m_pHandler.get(), &TStoreProtocolMessageHandler::sendTransferCurrency);
    m_pStorage->setCreditPacketSize(25);
    m_pController->showDialog();
    const auto &transferDialog = *m_pController->getTransferCreditsDialog();

    // 24 transferable coins are one short of a packet of 25, so the note appears. The total of 100
    // would be enough, which shows that the second number decides and not the first.
    m_pStorage->setBalance({100, 24, true});
    m_pController->requestTransferCredits();
    EXPECT_FALSE(isShown(transferDialog));
    EXPECT_EQ(note(), QStringList({"store_not_enough_coins_for_transfer_caption", "store_not_enough_coins_for_transfer"}));

    // Without closing it, the old note would still be open, and the check for an empty note below
    // could not tell that the second click raised none.
    m_pController->getMessageDialog()->closeDialog();
    // Exactly one packet: the limit itself is enough, and the dialog gets both numbers to work
    // with.
    m_pStorage->setBalance({100, 25, true});
    m_pController->requestTransferCredits();
    ASSERT_TRUE(isShown(transferDialog));
    EXPECT_TRUE(note().isEmpty());
    EXPECT_EQ(transferDialog.property("transferableCredits").toInt(), 25);
    EXPECT_EQ(transferDialog.property("creditPacketSize").toInt(), 25);

    QMetaObject::invokeMethod(m_pController->getTransferCreditsDialog().get(), "requestTransfer",
                              Q_ARG(QString, QStringLiteral("Friend")), Q_ARG(int, 25));
    ASSERT_EQ(transfers->size(), 1u);
    EXPECT_EQ(transfers->back().receiver(), "Friend");
    EXPECT_EQ(transfers->back().amount(), 25u);
    // Unlike a purchase, a sent transfer shows no processing note; its result comes later as a
    // note from the server.
    EXPECT_TRUE(note().isEmpty());
}

// The server may name no packet size at all: the click then answers with the note, where the
// transfer dialog would open nothing.
TEST_F(TStoreDialogControllerTest, ATransferClickWithoutAPacketSizeShowsTheNote)
{
    // A plain comparison with the packet size would not catch this case: 100 transferable coins
    // are not fewer than 0, so the dialog would open. A size of 0 therefore has to lead to the
    // note on its own account.
    m_pStorage->setCreditPacketSize(0);
    m_pController->showDialog();
    m_pStorage->setBalance({250, 100, true});
    m_pController->requestTransferCredits();
    EXPECT_FALSE(isShown(*m_pController->getTransferCreditsDialog()));
    EXPECT_EQ(note(), QStringList({"store_not_enough_coins_for_transfer_caption", "store_not_enough_coins_for_transfer"}));
}

TEST_F(TStoreDialogControllerTest, HistoryPagesAreAskedForFourteenEntriesAtATime)
{
    auto opened = testsupport::recordSignal<proto::GameclientMessageOpenTransactionHistory>(
        m_pHandler.get(), &TStoreProtocolMessageHandler::sendOpenTransactionHistory);
    m_pController->showDialog();
    // Has to exist before the history is opened, as the signal comes while that call is still
    // running.
    QSignalSpy pageChanged(m_pController.get(), &TStoreDialogController::transactionPageChanged);
    m_pController->openTransactionHistory();
    ASSERT_EQ(opened->size(), 1u);
    EXPECT_EQ(opened->back().entries_per_page(), 14u);
    // Published during the call, so the view's button is enabled before it disables itself.
    EXPECT_GE(pageChanged.count(), 1);
    // There is a page object before the server has answered, so the view has something to read
    // meanwhile.
    ASSERT_NE(m_pController->getTransactionPage(), nullptr);

    store::TStoreTransactionHistoryPage page;
    // A page in the middle, 3 of 6, so that it has a neighbour on both sides.
    page.m_CurrentPage = 3;
    page.m_NumberOfPages = 6;
    m_pStorage->setTransactionHistory(page);
    EXPECT_EQ(m_pController->getTransactionPage()->property("currentPage").toInt(), 3);
    m_pController->nextTransactionPage();
    // Requests count from the page shown, and that stays 3 until an answer arrives. So next asks
    // for 4, and previous then asks for 2, not for 3.
    m_pController->previousTransactionPage();
    ASSERT_EQ(m_pPageRequests->size(), 2u);
    EXPECT_EQ(m_pPageRequests->at(0).page(), 4u);
    EXPECT_EQ(m_pPageRequests->at(0).entries_per_page(), 14u);
    EXPECT_EQ(m_pPageRequests->at(1).page(), 2u);

    // A failed page request brings the page shown back, so its buttons work again.
    QObject *shown = m_pController->getTransactionPage();
    // Forgets the signals so far, so that the count of 1 below belongs to the failed request
    // alone.
    pageChanged.clear();
    Q_EMIT m_pHandler->requestTransactionHistoryErrorNotification(QStringLiteral("Try later."));
    EXPECT_EQ(note(), QStringList({"store_history_error", "Try later."}));
    ASSERT_EQ(pageChanged.count(), 1);
    ASSERT_NE(m_pController->getTransactionPage(), nullptr);
    // The same page 3 in a new object. A QML property that is given the same pointer again does
    // not report a change, so handing out the old object could leave the buttons as they were.
    EXPECT_NE(m_pController->getTransactionPage(), shown);
    EXPECT_EQ(m_pController->getTransactionPage()->property("currentPage").toInt(), 3);
}

struct TNoteCase
{
    // Becomes the last part of the test's name, which GoogleTest allows to hold only letters,
    // digits and underscores, and which must differ between the cases.
    const char *m_Name;
    // A pointer to one of the handler's signals. They all take a single QString, so one test body
    // can emit whichever the case names.
    void (TStoreProtocolMessageHandler::*m_Signal)(QString);
    const char *m_Caption;
};

// Takes the whole store fixture over and adds the parameter that TEST_P needs.
class TStoreNoteTest : public TStoreDialogControllerTest, public ::testing::WithParamInterface<TNoteCase>
{
};

TEST_P(TStoreNoteTest, ServerNotesShowInTheMessageDialogWithTheirCaption)
{
    // With the question off, buyOffer shows the processing note at once, although the store is
    // left empty here.
    m_pOptions->getGeneralOptions()->setAskBeforeBuyingStoreProducts(false);
    m_pController->showDialog();
    m_pController->buyOffer(5);
    // The note must be open before the server's words arrive, as the test is about one note
    // replacing another in the same dialog.
    ASSERT_EQ(note(), QStringList({"store_processing_order_caption", "store_processing_order"}));
    // The call binds tighter than ->*, hence the brackets around the member access; get() is
    // needed because shared_ptr has no ->* of its own.
    Q_EMIT(m_pHandler.get()->*GetParam().m_Signal)(QStringLiteral("The server's <b>words</b>"));
    // The text reaches the dialog unchanged, tags included, and only the caption depends on the
    // signal.
    EXPECT_EQ(note(), QStringList({GetParam().m_Caption, "The server's <b>words</b>"}));
    EXPECT_FALSE(isShown(*m_pController->getPurchaseSuccessDialog()));
}

// Four signals that differ in nothing but the caption. The history error is not among them,
// because it also has to bring the shown page back and has its own check above.
INSTANTIATE_TEST_SUITE_P(
    Notes, TStoreNoteTest,
    ::testing::Values(
        TNoteCase{"TransferSuccess", &TStoreProtocolMessageHandler::requestTransferSuccessNotification,
                  "store_success_caption"},
        TNoteCase{"PurchaseError", &TStoreProtocolMessageHandler::requestPurchaseErrorNotification,
                  "store_purchase_failed"},
        TNoteCase{"TransferError", &TStoreProtocolMessageHandler::requestTransferErrorNotification,
                  "store_transfer_failed"},
        TNoteCase{"Information", &TStoreProtocolMessageHandler::requestInformationNotification,
                  "store_information"}),
    [](const auto &info) { return std::string(info.param.m_Name); });

TEST_F(TStoreDialogControllerTest, APurchaseSuccessReplacesTheProcessingNoteWithTheSuccessDialog)
{
    m_pOptions->getGeneralOptions()->setAskBeforeBuyingStoreProducts(false);
    m_pController->showDialog();
    m_pController->buyOffer(5);
    ASSERT_FALSE(note().isEmpty());
    Q_EMIT m_pHandler->requestPurchaseSuccessNotification(QStringLiteral("  You bought it.\n"));
    // The processing note has to close by itself, or it would stay open beside the success dialog.
    EXPECT_TRUE(note().isEmpty());
    const auto &success = *m_pController->getPurchaseSuccessDialog();
    ASSERT_TRUE(isShown(success));
    // The two leading spaces and the line break at the end of the server's text are gone.
    EXPECT_EQ(success.property("message").toString(), "You bought it.");
}

TEST_F(TStoreDialogControllerTest, ClosingDropsTheShownObjectsAndSubDialogsButKeepsTheStore)
{
    fillStore();
    m_pController->showDialog();
    m_pController->selectMainCategory(0);
    // The steps before closing fill each thing that is checked afterwards: a selection with
    // subcategories and offers, a history page and an open confirmation. Otherwise the checks for
    // null and empty would prove nothing.
    m_pController->openTransactionHistory();
    m_pController->buyOffer(5);
    ASSERT_TRUE(isShown(*m_pController->getPurchaseConfirmationDialog()));

    m_pController->requestClose();
    EXPECT_FALSE(isShown(*m_pController));
    EXPECT_FALSE(isShown(*m_pController->getPurchaseConfirmationDialog()));
    EXPECT_EQ(m_pController->getBalance(), nullptr);
    EXPECT_EQ(m_pController->getSelectedCategory(), nullptr);
    EXPECT_EQ(m_pController->getTransactionPage(), nullptr);
    EXPECT_TRUE(m_pController->getCategoryList().isEmpty());
    EXPECT_TRUE(m_pController->getSubcategoryList().isEmpty());
    EXPECT_TRUE(m_pController->getAvailableOffers().isEmpty());
    // Only the objects made for the view are dropped. The storage keeps its two main categories,
    // so the dialog can be shown again without the server.
    EXPECT_EQ(m_pStorage->getCategories().size(), 2u);
    // The chosen index outlives the closing, although the object of the selected category is gone.
    EXPECT_EQ(m_pController->getSelectedMainCategoryIndex(), 0);

    // Another session: the old one's store is no longer heard.
    m_pController->showDialog();
    // Leaving the session closes the dialog and, unlike a plain close, also forgets the chosen
    // category.
    m_pController->connectToGameSession(nullptr);
    EXPECT_FALSE(isShown(*m_pController));
    EXPECT_EQ(m_pController->getSelectedMainCategoryIndex(), -1);
    Q_EMIT m_pHandler->requestOpenStoreDialog();
    EXPECT_FALSE(isShown(*m_pController));
    // Without a session these three calls must simply do nothing: no purchase, and no note that
    // would wait for an answer.
    m_pController->buyOffer(5);
    m_pController->requestTransferCredits();
    m_pController->openTransactionHistory();
    EXPECT_EQ(boughtOffers().size(), 0u);
    EXPECT_TRUE(note().isEmpty());
}

/// The rows the table highlights.
QVariantList highlightedRows(QQuickItem *pTable)
{
    // The table's selection can only be walked with a JavaScript callback, so the rows are
    // gathered inside QML. The expression runs in the table's context with the table as its scope
    // object, which is how the bare name selection is found; the resulting array comes back as a
    // list of row numbers.
    QQmlExpression rows(qmlContext(pTable), pTable,
                        QStringLiteral("(function() { var rows = []; selection.forEach(function(row) { rows.push(row) });"
                                       " return rows })()"));
    return rows.evaluate().toList();
}

TEST_F(TStoreDialogControllerTest, TheStoreOpenedAgainWhileShownKeepsTheListedCategoryHighlighted)
{
    fillStore();
    Q_EMIT m_pHandler->requestOpenStoreDialog();
    ASSERT_TRUE(isShown(*m_pController));
    QQuickItem *pMain = m_pController->getDialogItem()->findChild<QQuickItem *>(QStringLiteral("mainCategories"));
    ASSERT_NE(pMain, nullptr);
    // Waits for both the highlight and the controller's index. The view's own choice sends a
    // request, and that has to be over before the loop below starts counting requests.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return highlightedRows(pMain) == QVariantList{0} && m_pController->getSelectedMainCategoryIndex() == 0; }))
        << "the view chooses the first category itself";

    // The first category as the view chose it, then one the player chose.
    for (const int chosen : {-1, 1}) {
        SCOPED_TRACE(chosen);
        if (chosen >= 0) {
            m_pController->selectMainCategory(chosen);
            ASSERT_TRUE(testsupport::waitUntil([&] { return highlightedRows(pMain) == QVariantList{chosen}; }));
        }
        // Index and request count are noted just before the second opening, which must change
        // neither of them.
        const int listed = m_pController->getSelectedMainCategoryIndex();
        const std::size_t requests = m_pOfferRequests->size();
        // A double click on the store button: the server answers the second click too.
        Q_EMIT m_pHandler->requestOpenStoreDialog();
        ASSERT_TRUE(isShown(*m_pController));
        // The highlight may follow only after the event loop has run, so it is waited for and not
        // read at once.
        EXPECT_TRUE(testsupport::waitUntil([&] { return highlightedRows(pMain) == QVariantList{listed}; }))
            << "highlighted: " << QVariant(highlightedRows(pMain)).toStringList().join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(m_pController->getSelectedMainCategoryIndex(), listed);
        EXPECT_EQ(m_pOfferRequests->size(), requests) << "the listed offers are not asked for again";
    }
}

TEST_F(TStoreDialogControllerTest, GetCoinsPublishesItsGameAction)
{
    const auto published = testsupport::recordSignal<std::shared_ptr<input::IGameAction>>(
        m_pController.get(), &TStoreDialogController::publishGameAction);
    // The dialog need not be shown for this; the controller publishes the action and leaves
    // opening the page to whoever handles it.
    m_pController->openGetCoinsUrl();
    ASSERT_EQ(published->size(), 1u);
    ASSERT_NE(published->front(), nullptr);
    EXPECT_EQ(published->front()->getType(), input::GameActionTypeOpenStoreGetCoinsUrl);
}

TEST_F(TStoreDialogControllerTest, StorePicturesComeFromTheAddressTheServerNames)
{
    testsupport::TStoreImageServer server;
    server.serve(64, QStringLiteral("offer.png"), {64, 64}, Qt::magenta);
    QSignalSpy ready(m_pImageManager.get(), &store::TDynamicallyLoadedImageManager::imageReady);
    // The image manager is never told the address directly. The handler's signal reaches it
    // through the controller, which was given this manager in SetUp, so the address must be
    // announced before the picture is requested.
    Q_EMIT m_pHandler->storeImageBaseUrlChanged(server.baseUrl());
    m_pImageManager->requestImage({QStringLiteral("offer.png"), 64, 64});
    ASSERT_TRUE(testsupport::waitUntil([&] { return ready.count() == 1; }));
    // One request for one picture: it was fetched once and not tried again.
    EXPECT_EQ(server.requestCount(), 1);
}

TEST(TStoreDialogTextsTest, everyNoteTheStoreShowsShouldReadInEnglish)
{
    QTranslator english;
    ASSERT_TRUE(english.load(testsupport::TIdTextsTranslation::englishTranslationFile()));
    QCoreApplication::installTranslator(&english);
    for (const char *id :
         {"enter_text_new_character_caption", "enter_text_new_character_description", "store_processing_order_caption",
          "store_processing_order", "store_not_enough_coins_for_transfer_caption",
          "store_not_enough_coins_for_transfer", "store_success_caption", "store_purchase_failed",
          "store_transfer_failed", "store_history_error", "store_information"}) {
        // qtTrId returns the id itself when no text is found, so a result equal to the id means
        // that the translation lacks it.
        const QString text = qtTrId(id);
        EXPECT_FALSE(text.isEmpty() || text == QLatin1String(id)) << id;
    }
    // Left installed, it would turn ids into English texts, and tests that compare ids would fail.
    QCoreApplication::removeTranslator(&english);
}

} // namespace

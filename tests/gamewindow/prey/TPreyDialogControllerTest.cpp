/*
 * Runs the prey dialog's controller against a session double and checks when it opens, which boxes
 * it shows, how it formats balances and which game actions it publishes. Prey slots reach the
 * storage through the protocol message handler, while prices, reroll amounts and gold are set
 * directly on the storage and the player data. The controller gets at them once
 * connectToGameSession is called. Published actions gather in m_pActions, which is cleared before
 * a step whose actions are checked. Expected texts are mostly translation ids with their
 * placeholders, some of them filled in.
 */
#include "gamewindow/prey/TPreyDialogController.h"
#include <algorithm>
#include <memory>
#include <gtest/gtest.h>
#include <QQuickItem>
#include <QSignalSpy>
#include "TDialogTestFixture.h"
#include "support/PreyDataMessages.h"
#include "support/SignalRecording.h"
#include "support/TGameSessionDouble.h"
#include "support/TGeneratedAppearances.h"
#include "support/TIdTextsTranslation.h"
#include "support/TTempBaseLayout.h"
#include "config/TClientOptions.h"
#include "game/TPlayerData.h"
#include "gamewindow/base/TMessageDialogButton.h"
#include "gamewindow/base/TMessageDialogController.h"
#include "gamewindow/prey/TPreyRenderInfo.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionOpenStoreWithServiceType.h"
#include "input/actions/TGameActionPreySystem.h"
#include "input/actions/TGameActionRequestResourceBalance.h"
#include "input/actions/TGameActionSetStatusLine.h"
#include "input/actions/TGameActionSimple.h"
#include "prey/TPreyProtocolMessageHandler.h"
#include "prey/TPreyStorage.h"
#include "shared/TFileSystemHelper.h"
#include "velmoshared/TVelmoFileSystemHelper.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {

namespace proto = protobuf::protocol;

/// The prey dialog's controller over a session whose prey slots the prey handler fills as the
/// server's messages would; slot 0 active, 1 inactive, 2 locked unless a test says otherwise.
class TPreyDialogControllerTest : public testsupport::TDialogTestFixture
{
protected:
    // The base fixture is set up before the controller is built on its engine and root item.
    // Recording starts before any session is connected, so no action is missed. The session shares
    // the storage and player data with the fixture, so values a test sets later are seen through
    // the session as well.
    void SetUp() override
    {
        TDialogTestFixture::SetUp();
        m_pController = std::make_unique<TPreyDialogController>(m_pOptions, &m_Engine, m_pRoot.get());
        m_pActions = testsupport::recordSignal<std::shared_ptr<input::IGameAction>>(
            m_pController.get(), &TPreyDialogController::publishGameAction);
        m_pSession->m_pPreyStorage = m_pStorage;
        m_pSession->m_pPlayerData = m_pPlayerData;
    }
    // The controller holds on to the engine and root item it was built with, so it goes before the
    // base fixture is torn down. Left to the member's own destructor, it would outlive TearDown.
    void TearDown() override
    {
        m_pController.reset();
        TDialogTestFixture::TearDown();
    }

    /// A slot in State; FreeRerollMinutes 0 makes its free list reroll available.
    void receive(quint32 slot, int state, quint32 FreeRerollMinutes = 600)
    {
        // Just an active slot names a creature. Both branches spell out the initializer_list type
        // because the conditional operator does not accept bare braces.
        proto::GameserverMessagePreyData message = testsupport::preyDataMessage(
            slot, state, state == prey::STATE_ACTIVE ? std::initializer_list<const char *>{"cave rat"}
                                                     : std::initializer_list<const char *>{});
        message.set_unlock_option(proto::EPreyUnlockOption_0);
        message.set_bonus_type(proto::EPreyBonusType_2);
        message.set_bonus_value(30);
        message.set_bonus_grade(4);
        message.set_time_left(3600);
        message.set_time_until_free_list_reroll(FreeRerollMinutes);
        // m_Handler was built with the storage the fixture started with. A test that replaces
        // m_pStorage therefore needs a handler of its own, or its messages fill the old storage.
        m_Handler.handlePreyDataMessage(message);
    }
    void receiveAllSlots()
    {
        receive(0, prey::STATE_ACTIVE);
        receive(1, prey::STATE_INACTIVE);
        receive(2, prey::STATE_LOCKED);
    }
    // Without this flag a request to open the dialog ends in the mainland notice instead.
    void onMainland() { m_pPlayerData->setPlayerStateFlag(true); }

    // Keeps the order of getButtons(), so comparing the result with a list checks the number and
    // order of the buttons as well as their kind.
    static std::vector<EMessageDialogButtonIdentifier> buttons(TMessageDialogController *pDialog)
    {
        std::vector<EMessageDialogButtonIdentifier> shown;
        for (const TMessageDialogButton *pButton : pDialog->getButtons()) {
            shown.push_back(pButton->getIdentifier());
        }
        return shown;
    }
    // Gives an empty string both for a box that has no item yet and for a hidden one, so a single
    // text comparison also proves that the box is visible.
    static QString shownText(TMessageDialogController *pDialog)
    {
        QQuickItem *pItem = pDialog->getDialogItem();
        return pItem && pItem->isVisible() ? pItem->property("message").toString() : QString();
    }
    int actionType(std::size_t index) const { return m_pActions->at(index)->getType(); }

    testsupport::TIdTextsTranslation m_Texts;
    testsupport::TTempBaseLayout m_Layout;
    // Members are initialised in the order of declaration, so m_Layout has to stay above this one,
    // which asks it for the base directory.
    std::shared_ptr<config::TClientOptions> m_pOptions =
        std::make_shared<config::TClientOptions>(std::make_shared<shared::TVelmoFileSystemHelper>(
            m_Layout.baseDirectory(), std::make_shared<shared::TFileSystemHelper>()));
    // Has to stay above m_Handler, whose initialiser takes this pointer.
    std::shared_ptr<prey::TPreyStorage> m_pStorage = std::make_shared<prey::TPreyStorage>();
    prey::TPreyProtocolMessageHandler m_Handler{m_pStorage, testsupport::generatedAppearanceInstanceFactory()};
    std::shared_ptr<game::TPlayerData> m_pPlayerData = std::make_shared<game::TPlayerData>(1, false);
    std::shared_ptr<testsupport::TGameSessionDouble> m_pSession = std::make_shared<testsupport::TGameSessionDouble>();
    std::unique_ptr<TPreyDialogController> m_pController;
    // Filled by the recorder from SetUp in the order of publishing; tests check the size before
    // they index into it.
    std::shared_ptr<std::vector<std::shared_ptr<input::IGameAction>>> m_pActions;
};

TEST_F(TPreyDialogControllerTest, OpeningNeedsTheMainlandAndCompleteDataThenAsksForTheBalancesFirst)
{
    // The last three fields are the possible outcomes, and each row expects exactly one of them.
    struct Case
    {
        const char *name;
        bool mainland;
        int slots;
        bool notice;
        bool statusLine;
        bool dialog;
    };
    const Case cases[] = {
        {"off the main land with complete data", false, 3, true, false, false},
        {"on the main land with a slot missing", true, 2, false, true, false},
        {"on the main land with complete data", true, 3, false, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs an empty storage. The first row fills slots 0 to 2; if they were kept,
        // the second row, which sends just 0 and 1, would no longer have a slot missing.
        m_pStorage = std::make_shared<prey::TPreyStorage>();
        prey::TPreyProtocolMessageHandler handler{m_pStorage, testsupport::generatedAppearanceInstanceFactory()};
        m_pSession->m_pPreyStorage = m_pStorage;
        for (int slot = 0; slot < c.slots; ++slot) {
            proto::GameserverMessagePreyData message = testsupport::preyDataMessage(slot, prey::STATE_INACTIVE);
            handler.handlePreyDataMessage(message);
        }
        m_pPlayerData->setPlayerStateFlag(c.mainland);
        m_pController->connectToGameSession(m_pSession);
        // Drops whatever connecting may have published, so the counts below cover just the request
        // to open.
        m_pActions->clear();

        // As the prey widget's button or a hotkey asks.
        m_pController->handleGameAction(std::make_shared<input::TGameActionSimple>(input::GameActionTypeShowPrey));

        // Comparing the match with c.notice checks both directions: the notice appears when
        // expected and stays away otherwise.
        EXPECT_EQ(shownText(m_pController->mainlandNotice()) == QStringLiteral("prey_need_to_reach_main_text %1 %2"),
                  c.notice);
        // The item can be null as long as the dialog has not been opened, which counts as not
        // shown.
        const bool dialogShown = m_pController->getDialogItem() && m_pController->getDialogItem()->isVisible();
        EXPECT_EQ(dialogShown, c.dialog);
        if (c.statusLine) {
            ASSERT_EQ(m_pActions->size(), 1u);
            EXPECT_EQ(std::static_pointer_cast<input::TGameActionSetStatusLine>(m_pActions->at(0))->getText(),
                      QStringLiteral("prey_information_not_available %1 %2"));
        } else if (c.dialog) {
            ASSERT_EQ(m_pActions->size(), 3u);
            std::vector<qint32> resources;
            for (const auto &pAction : *m_pActions) {
                // The type is checked before the cast, as static_pointer_cast does no check at run
                // time.
                ASSERT_EQ(pAction->getType(), input::GameActionTypeRequestResourceBalance);
                resources.push_back(
                    std::static_pointer_cast<input::TGameActionRequestResourceBalance>(pAction)->getResourceType());
            }
            // One request per resource type, in this order and with no other action between them.
            EXPECT_EQ(resources, (std::vector<qint32>{0, 1, 10}));
        } else {
            EXPECT_TRUE(m_pActions->empty());
        }
        // The same controller serves the next row, where a notice or dialog left open would be
        // taken for a new one. Both are closed whatever the row showed.
        m_pController->mainlandNotice()->closeDialog();
        m_pController->closeButtonClicked();
    }
}

TEST_F(TPreyDialogControllerTest, BonusRerollIsConfirmedByAmountOwnedAndSentForTheLatestSlot)
{
    struct Case
    {
        quint32 owned;
        const char *text;
        std::vector<EMessageDialogButtonIdentifier> buttons;
    };
    // The amount owned picks the text: 0 leaves nothing to confirm and offers just Cancel, 1 has
    // its own wording for the last reroll, and 12 fills the first placeholder of the plural text.
    const Case cases[] = {
        {0, "prey_confirm_bonus_reroll_not_possible %1 %2", {MessageDialogButtonCancel}},
        {1, "prey_confirm_bonus_reroll_last %1 %2", {MessageDialogButtonYes, MessageDialogButtonNo}},
        {12, "prey_confirm_bonus_reroll_plural 12 %2", {MessageDialogButtonYes, MessageDialogButtonNo}},
    };
    receiveAllSlots();
    onMainland();
    m_pController->connectToGameSession(m_pSession);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.owned);
        m_pStorage->setBonusRerollAmount(c.owned);
        EXPECT_EQ(m_pController->bonusRerollsTooExpensive(), c.owned == 0);
        // The second request comes while the box of the first is still open. The box must then
        // show one text and one set of buttons, not those of both requests.
        m_pController->onRequestBonusReroll(2);
        m_pController->onRequestBonusReroll(0);
        EXPECT_EQ(shownText(m_pController->bonusRerollConfirmation()), QString::fromLatin1(c.text));
        EXPECT_EQ(buttons(m_pController->bonusRerollConfirmation()), c.buttons);
        // Closed without an answer, so slot 0 is the last one asked for when the loop ends.
        m_pController->bonusRerollConfirmation()->closeDialog();
    }
    m_pActions->clear();
    // The amount is still 12 from the last row, so Yes is on offer. The action must carry slot 1,
    // not slot 2 or 0 from the unanswered requests.
    m_pController->onRequestBonusReroll(1);
    m_pController->bonusRerollConfirmation()->onDialogButtonClicked(QVariant::fromValue(MessageDialogButtonYes));
    ASSERT_EQ(m_pActions->size(), 1u);
    const auto pReroll = std::static_pointer_cast<input::TGameActionPreySystem>(m_pActions->at(0));
    EXPECT_EQ(pReroll->getType(), input::GameActionTypePreyBonusReroll);
    EXPECT_EQ(pReroll->getPreySlot(), 1);
}

TEST_F(TPreyDialogControllerTest, ListRerollIsConfirmedFreeAffordableOrNotPossible)
{
    struct Case
    {
        const char *name;
        quint32 freeRerollMinutes;
        quint64 gold;
        const char *text;
        bool yes;
    };
    // The price is 2,000. With 100 gold the reroll is still offered because it is free; 1,500
    // falls short and 1,234,567 is enough. The two paid texts take their numbers in opposite
    // order, which the expected strings pin down.
    const Case cases[] = {
        {"free though unaffordable", 0, 100, "prey_confirm_list_reroll_free %1 %2", true},
        {"unaffordable: total, then price", 600, 1500, "prey_confirm_list_reroll_not_possible 1,500 2,000", false},
        {"affordable: price, then total", 600, 1234567, "prey_confirm_list_reroll_normal 2,000 1,234,567", true},
    };
    onMainland();
    m_pStorage->setListRerollPrice(2000);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        receive(0, prey::STATE_ACTIVE);
        // Sending the slot again replaces its reroll time from the row before; the storage and its
        // price are kept for all rows.
        receive(1, prey::STATE_INACTIVE, c.freeRerollMinutes);
        receive(2, prey::STATE_LOCKED);
        // Just the bank balance is set here, so it is also the total that the texts show.
        m_pPlayerData->setBankBalance(c.gold);
        m_pController->connectToGameSession(m_pSession);
        m_pActions->clear();

        m_pController->onRequestListReroll(1);
        EXPECT_EQ(shownText(m_pController->listRerollConfirmation()), QString::fromLatin1(c.text));
        const auto shown = buttons(m_pController->listRerollConfirmation());
        EXPECT_EQ(std::count(shown.begin(), shown.end(), MessageDialogButtonYes), c.yes ? 1 : 0);
        // The row without Yes is answered with Cancel, which must publish nothing.
        m_pController->listRerollConfirmation()->onDialogButtonClicked(
            QVariant::fromValue(c.yes ? MessageDialogButtonYes : MessageDialogButtonCancel));
        ASSERT_EQ(m_pActions->size(), c.yes ? 1u : 0u);
        if (c.yes) {
            const auto pReroll = std::static_pointer_cast<input::TGameActionPreySystem>(m_pActions->at(0));
            EXPECT_EQ(pReroll->getType(), input::GameActionTypePreyListReroll);
            EXPECT_EQ(pReroll->getPreySlot(), 1);
        }
    }
}

TEST_F(TPreyDialogControllerTest, BalancesAreUnknownWithoutASessionAndFollowTheSession)
{
    const QString unknown = qtTrId("dummy_unknown");
    EXPECT_EQ(m_pController->bankBalance(), unknown);
    EXPECT_EQ(m_pController->inventoryBalance(), unknown);
    EXPECT_EQ(m_pController->totalBalance(), unknown);
    EXPECT_EQ(m_pController->bonusRerolls(), unknown);
    EXPECT_EQ(m_pController->listRerollPrice(), unknown);
    // An unknown price or amount does not count as too expensive.
    EXPECT_FALSE(m_pController->bonusRerollsTooExpensive());
    EXPECT_FALSE(m_pController->listRerollTooExpensive());
    // Nothing to confirm against.
    m_pController->onRequestBonusReroll(0);
    m_pController->onRequestListReroll(0);
    // A null item shows that the box was never opened, which says more than finding it hidden.
    EXPECT_EQ(m_pController->bonusRerollConfirmation()->getDialogItem(), nullptr);
    EXPECT_EQ(m_pController->listRerollConfirmation()->getDialogItem(), nullptr);

    receiveAllSlots();
    m_pStorage->setListRerollPrice(5000);
    m_pStorage->setBonusRerollAmount(1234);
    m_pPlayerData->setBankBalance(999000);
    m_pPlayerData->setInventoryBalance(1000);
    m_pController->connectToGameSession(m_pSession);
    EXPECT_EQ(m_pController->preyList().size(), 3);
    EXPECT_EQ(m_pController->bankBalance(), QStringLiteral("999,000"));
    EXPECT_EQ(m_pController->inventoryBalance(), QStringLiteral("1,000"));
    // The total is 999,000 in the bank plus 1,000 carried. It is one string with three spellings,
    // longest first, split by the character Qt uses between length variants, so a text item can
    // pick the first that fits.
    EXPECT_EQ(m_pController->totalBalance(),
              QStringLiteral("1,000,000") + QChar(0x9C) + QStringLiteral("1,000 k") + QChar(0x9C) + QStringLiteral("1 kk"));
    EXPECT_EQ(m_pController->bonusRerolls(), QStringLiteral("1,234"));
    EXPECT_FALSE(m_pController->listRerollTooExpensive());

    // The player spends gold: the price check follows the balances.
    QSignalSpy priceCheck(m_pController.get(), &TPreyDialogController::priceCheckChanged);
    // Leaves the 1,000 gold carried, which is below the price of 5,000.
    m_pPlayerData->setBankBalance(0);
    // wait() counts just the signals that arrive after it starts, so the update has to come from
    // the event loop and not from within setBankBalance.
    EXPECT_TRUE(priceCheck.wait(1000));
    EXPECT_TRUE(m_pController->listRerollTooExpensive());

    QSignalSpy listChanged(m_pController.get(), &TPreyDialogController::preyListChanged);
    // Losing the session must empty the list, announce that, and turn the balances back to
    // unknown. The price check, true a moment ago, becomes false again.
    m_pController->connectToGameSession(nullptr);
    EXPECT_TRUE(m_pController->preyList().isEmpty());
    EXPECT_FALSE(listChanged.isEmpty());
    EXPECT_EQ(m_pController->totalBalance(), unknown);
    EXPECT_FALSE(m_pController->listRerollTooExpensive());
}

TEST_F(TPreyDialogControllerTest, SlotRequestsStoreButtonAndServerMessagesReachTheirPlaces)
{
    receiveAllSlots();
    onMainland();
    m_pStorage->setBonusRerollAmount(2);
    m_pController->connectToGameSession(m_pSession);
    m_pActions->clear();

    // The slot models' own requests go through the controller.
    auto *pInactive = qobject_cast<TPreyRenderInfo *>(m_pController->preyList().at(1));
    pInactive->listRerollClicked();
    // Any text will do here, as the wording is covered by the list reroll test; what counts is
    // that the slot's click opened the box.
    EXPECT_FALSE(shownText(m_pController->listRerollConfirmation()).isEmpty());
    auto *pActive = qobject_cast<TPreyRenderInfo *>(m_pController->preyList().at(0));
    pActive->rerollPreyBonusClicked();
    EXPECT_EQ(shownText(m_pController->bonusRerollConfirmation()), QStringLiteral("prey_confirm_bonus_reroll_plural 2 %2"));

    m_pController->getMoreBonusRerollsClicked();
    // The actions were last cleared before the two slot requests, so a size of one also shows that
    // those requests opened boxes without publishing anything.
    ASSERT_EQ(m_pActions->size(), 1u);
    EXPECT_EQ(std::static_pointer_cast<input::TGameActionOpenStoreWithServiceType>(m_pActions->at(0))->getServiceType(),
              7);

    // Shown whether or not the dialog is open, as sent.
    m_pController->onRequestShowMessageDialog(QStringLiteral("You have <b>no</b> luck."));
    // The markup must arrive unchanged, neither escaped nor stripped. The prey dialog itself was
    // never opened in this test.
    EXPECT_EQ(shownText(m_pController->serverInformation()), QStringLiteral("You have <b>no</b> luck."));
    EXPECT_EQ(m_pController->serverInformation()->getDialogItem()->property("caption").toString(),
              QStringLiteral("info %1 %2"));
}

} // namespace

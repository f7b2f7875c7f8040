/*
 * Drives the imbuing dialog controller with server messages fed into a test session and with
 * direct calls that stand for the player's clicks. The results are read back from the controller's
 * properties, from named items in the QML view and from the client messages gathered in m_Sent. A
 * refresh message opens the dialog, so the dialog tests begin with one before they select, imbue,
 * clear or close. Whether the server hears of a closing depends on the session's connected and
 * disconnected signals, which is why the fixture emits the first of them itself.
 */
#include <memory>
#include <QQuickItem>
#include <QSignalSpy>
#include "TImbuingTestSession.h"
#include "gamewindow/TDialogTestFixture.h"
#include "gamewindow/TPlaceholderTranslator.h"
#include "support/TEventLoop.h"
#include "support/TManualClock.h"
#include "game/TPremiumTimeStorage.h"
#include "gamewindow/base/TMessageDialogController.h"
#include "imbuing/TImbuingProtocolMessageHandler.h"
#include "imbuing/imbuingdialog/TImbuingDialogController.h"
#include "imbuing/imbuingdialog/TQmlAstralSource.h"
#include "imbuing/imbuingdialog/TQmlExistingImbuement.h"
#include "imbuing/imbuingdialog/TQmlImbuementData.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionOpenStoreWithServiceType.h"
using namespace velmo;
using namespace velmo::gamewindow;
using testsupport::TTestImbuement;
using testsupport::TTestSlot;
using testsupport::refreshMessage;

namespace {

namespace proto = protobuf::protocol;

// Builds a new controller for each test and attaches it to the test session. The helpers below
// read properties by name, as QML does, so renaming a property or an objectName breaks tests at
// run time and not at compile time.
class TImbuingDialogControllerTest : public testsupport::TDialogTestFixture, public testsupport::TImbuingSessionFixture
{
protected:
    void SetUp() override
    {
        TDialogTestFixture::SetUp();
        m_pController = std::make_unique<TImbuingDialogController>(
            m_pOptions, testsupport::generatedAppearanceInstanceFactory(), &m_Engine, m_pRoot.get());
        m_pController->setPremiumTimeStorage(m_pPremium);
        m_pController->connectToGameSession(m_pSession);
        // The session's connection is up, as it is before any server opens the dialog.
        Q_EMIT m_pSession->connected();
        // Drops whatever was recorded while connecting, because many tests compare the sent
        // messages with an exact list.
        m_Sent.clear();
    }
    void TearDown() override
    {
        // The controller was given plain pointers to the engine and the root item, so it goes
        // before the base fixture takes its turn.
        m_pController.reset();
        TDialogTestFixture::TearDown();
    }

    // Gathers the images in slot order, so that one comparison covers the number of slots, their
    // order and their state.
    QStringList slotImages() const
    {
        QStringList images;
        for (QObject *pSlot : m_pController->getImbuementSlots()) {
            images << pSlot->property("imageSource").toString();
        }
        return images;
    }
    // Without current data this gives an invalid QVariant, which converts to an empty string, 0 or
    // false.
    QVariant data(const char *name) const
    {
        QObject *pData = m_pController->getCurrentImbuementData();
        return pData ? pData->property(name) : QVariant();
    }
    // Finds the item by its objectName below the dialog's root item. A closed dialog and an
    // unknown name both give an invalid QVariant.
    QVariant viewProperty(const char *objectName, const char *property) const
    {
        QQuickItem *pView = m_pController->getDialogItem();
        QObject *pItem = pView ? pView->findChild<QObject *>(QString::fromLatin1(objectName)) : nullptr;
        return pItem ? pItem->property(property) : QVariant();
    }
    // Joins caption and message with "|" so that one comparison checks both, as in "Clear?|12,500
    // for Void". A closed dialog gives a null string.
    static QString dialogText(const TMessageDialogController *pDialog)
    {
        QQuickItem *pView = pDialog->getDialogItem();
        return pView ? pView->property("caption").toString() + "|" + pView->property("message").toString() : QString();
    }
    // Calls the dialog's own button handler with the button's number in a QVariant, so no click or
    // window focus is needed.
    static void answer(TMessageDialogController *pDialog, EMessageDialogButtonIdentifier button)
    {
        pDialog->onDialogButtonClicked(QVariant(static_cast<int>(button)));
    }
    // Sends one message per resource type, the bank's first, since each message carries a single
    // balance.
    void receiveBalances(quint64 bank, quint64 carried)
    {
        for (const auto &[type, balance] : {std::pair{proto::EResourceType_BankBalance, bank},
                                            std::pair{proto::EResourceType_InventoryMoney, carried}}) {
            proto::GameserverMessageResourceBalance message;
            message.set_resource_type(type);
            message.set_balance(balance);
            receive(proto::EGameserverMessageType_ResourceBalance, message);
        }
    }

    // The numbers after the sources are the gold cost, the extra cost of protection and the
    // success rate in percent. Vampirism thus costs 15,000, or 25,000 with protection. The
    // trailing true of m_Strike makes it premium only.
    const TTestImbuement m_Vampirism{7, "Vampirism", "Life Leech", {{5810, 20, "Vampire Teeth"}}, 15000, 10000, 35};
    const TTestImbuement m_Strike{9, "Strike", "Critical Hit", {{5811, 5, "Protective Charm"}}, 20000, 10000, 50, true};
    const TTestImbuement m_Void{8, "Void", "Mana Leech", {}, 30000, 10000, 90};
    // Must stay declared before m_pPremium, whose initializer takes this clock: members are
    // initialized in the order of their declaration.
    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremium = std::make_shared<game::TPremiumTimeStorage>(m_pClock);
    std::unique_ptr<TImbuingDialogController> m_pController;
};

TEST_F(TImbuingDialogControllerTest, aRefreshShouldOpenTheDialogWithThreeSlotsTheMissingOneLocked)
{
    // 1800 is the remaining time and 4500 the price of clearing. They come back below as a
    // fraction of the duration and as "4,500".
    TTestSlot occupied{true, m_Void, 1800, 4500};
    receiveRefresh(refreshMessage(3031, {occupied, {}}, {m_Vampirism}, {}));

    ASSERT_NE(m_pController->getDialogItem(), nullptr);
    EXPECT_TRUE(TDialogControllerBase::isAnyDialogOpen());
    EXPECT_EQ(slotImages(), (QStringList{"image://imbuement-icons/8", "/images/imbuing/imbuing-slot-empty.png",
                                         "/images/imbuing/imbuing-slot-locked.png"}));
    const QList<QObject *> slots = m_pController->getImbuementSlots();
    ASSERT_EQ(slots.size(), 3);
    for (int i = 0; i < 3; ++i) {
        // The message describes two slots, yet the third still gets its own id, 2. Only its
        // availability tells it apart from a free slot.
        EXPECT_EQ(slots[i]->property("slotId").toUInt(), static_cast<uint>(i));
        EXPECT_EQ(slots[i]->property("isActiveInUi").toBool(), i == 0);
        EXPECT_EQ(slots[i]->property("isAvailableForImbuement").toBool(), i < 2);
    }
    // The first slot is occupied: its imbuement is shown, fixed.
    EXPECT_EQ(m_pController->getImbuementCategories(), QStringList{"Mana Leech"});
    // Vampirism is on offer but absent from both lists: while an occupied slot is selected, they
    // hold just the imbuement in it.
    EXPECT_EQ(m_pController->getImbuementNamesForCategory(), QStringList{"Void"});
    QObject *pExisting = m_pController->getExistingImbuement();
    ASSERT_NE(pExisting, nullptr);
    EXPECT_EQ(pExisting->property("clearingGoldCostString").toString(), QStringLiteral("4,500"));
    // 1800 of 72000 is 0.025: the property is a fraction from 0 to 1, not a figure out of 100.
    EXPECT_DOUBLE_EQ(pExisting->property("remainingDurationPercentage").toDouble(), 1800.0 / 72000.0);
    EXPECT_TRUE(viewProperty("timeLeftProgressBar", "visible").toBool());
    EXPECT_FALSE(m_pController->getImbuedItemAppearanceInstance().isNull());
}

TEST_F(TImbuingDialogControllerTest, aFreeSlotShouldOfferTheSortedCategoriesAndTheFirstImbuementOfTheFirst)
{
    // Fixed texts make the composed strings predictable: "%1 of %2" turns into "3 of 5" for the
    // astral sources.
    const testsupport::TPlaceholderTranslator translator(
        std::map<QString, QString>{{"imbuing_premium_mark", " (P)"}, {"imbuing_resource_count", "%1 of %2"}});
    // A copy with another id and no premium flag gives one category two entries, of which only the
    // first may carry the premium mark.
    TTestImbuement secondStrike = m_Strike;
    secondStrike.m_ID = 10;
    secondStrike.m_Name = "Powerful Strike";
    secondStrike.m_PremiumOnly = false;
    // The player holds 3 of source 5811, where Strike needs 5, and 25 of source 5810, where
    // Vampirism needs 20. One imbuement is therefore short and the other covered.
    receiveRefresh(refreshMessage(3031, {{}, {}}, {m_Vampirism, m_Strike, secondStrike},
                                  {{5811, 3}, {5810, 25}}));

    EXPECT_EQ(m_pController->getImbuementCategories(), (QStringList{"Critical Hit", "Life Leech"}));
    EXPECT_EQ(m_pController->getImbuementNamesForCategory(), (QStringList{"Strike (P)", "Powerful Strike"}));
    EXPECT_EQ(m_pController->getExistingImbuement(), nullptr);
    // The premium mark belongs to the entries of the choice list; the name in the imbuement's data
    // stays without it.
    EXPECT_EQ(data("name").toString(), QStringLiteral("Strike"));
    EXPECT_EQ(data("successRateString").toString(), QStringLiteral("50%"));
    // The total with protection: 20,000 for the imbuement plus 10,000 for the protection.
    EXPECT_EQ(data("goldPlusProtectionGoldCostString").toString(), QStringLiteral("30,000"));
    EXPECT_FALSE(data("enoughAstralSourcesForImbuement").toBool()) << "3 of 5 claws";
    const QList<QObject *> sources = data("astralSources").value<QList<QObject *>>();
    ASSERT_EQ(sources.size(), 3) << "always three cells";
    EXPECT_EQ(sources[0]->property("resourceString").toString(), QStringLiteral("3 of 5"));
    EXPECT_FALSE(sources[0]->property("hasEnoughToImbue").toBool());
    EXPECT_EQ(sources[0]->property("name").toString(), QStringLiteral("Protective Charm"));
    // A cell without a requirement has no text but still counts as fulfilled, so it does not look
    // like a missing source.
    EXPECT_TRUE(sources[1]->property("resourceString").toString().isEmpty());
    EXPECT_TRUE(sources[1]->property("hasEnoughToImbue").toBool());
    EXPECT_EQ(viewProperty("categoriesCombobox", "currentIndex").toInt(), 0);
    EXPECT_EQ(viewProperty("imbuementCombobox", "currentIndex").toInt(), 0);

    // The player picks the other category, then the other imbuement of the first one.
    m_pController->requestSelectImbuementCategory(1);
    EXPECT_EQ(data("name").toString(), QStringLiteral("Vampirism"));
    EXPECT_TRUE(data("enoughAstralSourcesForImbuement").toBool());
    EXPECT_EQ(viewProperty("categoriesCombobox", "currentIndex").toInt(), 1);
    m_pController->requestSelectImbuementCategory(0);
    // The index counts within the selected category, so 1 means Powerful Strike only because
    // category 0 was chosen again just before.
    m_pController->requestSelectImbuement(1);
    EXPECT_EQ(data("name").toString(), QStringLiteral("Powerful Strike"));
    EXPECT_EQ(viewProperty("imbuementCombobox", "currentIndex").toInt(), 1);
}

TEST_F(TImbuingDialogControllerTest, aRefreshWithoutTheCurrentImbuementShouldFallBackToTheFirstOfTheFirstCategory)
{
    receiveRefresh(refreshMessage(3031, {{}}, {m_Vampirism, m_Void}, {}));
    // The categories sort to Life Leech, then Mana Leech, so index 1 leads to Void. A choice other
    // than the default is needed here, or keeping it could not be told from falling back.
    m_pController->requestSelectImbuementCategory(1);
    ASSERT_EQ(data("name").toString(), QStringLiteral("Void"));

    // Still offered: the choice stays, with the server's new numbers.
    TTestImbuement cheaperVoid = m_Void;
    // Only the price differs and the id stays 8. The selection must survive the refresh while its
    // data is replaced, so 100 has to show and not the old 30,000.
    cheaperVoid.m_GoldCost = 100;
    receiveRefresh(refreshMessage(3031, {{}}, {m_Vampirism, cheaperVoid}, {}));
    EXPECT_EQ(data("name").toString(), QStringLiteral("Void"));
    EXPECT_EQ(data("goldCost").toInt(), 100);

    // Void is gone now. Critical Hit sorts before Life Leech, which makes Strike the first
    // imbuement of the first category.
    receiveRefresh(refreshMessage(3031, {{}}, {m_Strike, m_Vampirism}, {}));
    EXPECT_EQ(data("name").toString(), QStringLiteral("Strike"));
    EXPECT_EQ(m_pController->getImbuementCategories(), (QStringList{"Critical Hit", "Life Leech"}));
}

TEST_F(TImbuingDialogControllerTest, nothingOfferedShouldShowThePlaceholder)
{
    const testsupport::TPlaceholderTranslator translator(
        std::map<QString, QString>{{"imbuing_nothing_available", "Nothing to imbue"}});
    // All three slots are free, so the placeholder comes from the empty offer and not from a
    // locked or occupied slot.
    receiveRefresh(refreshMessage(3031, {{}, {}, {}}, {}, {}));

    // Each choice list holds the single entry "-", and so does the placeholder's name.
    EXPECT_EQ(m_pController->getImbuementCategories(), QStringList{"-"});
    EXPECT_EQ(m_pController->getImbuementNamesForCategory(), QStringList{"-"});
    EXPECT_EQ(viewProperty("categoriesCombobox", "currentText").toString(), QStringLiteral("-"));
    EXPECT_EQ(viewProperty("imbuementCombobox", "currentText").toString(), QStringLiteral("-"));
    EXPECT_EQ(data("name").toString(), QStringLiteral("-"));
    EXPECT_TRUE(data("isDummyWhenNoImbuementAvailable").toBool());
    EXPECT_EQ(data("description").toString(), QStringLiteral("Nothing to imbue"));
    EXPECT_FALSE(viewProperty("categoriesCombobox", "enabled").toBool());
    EXPECT_FALSE(viewProperty("imbueButton", "enabled").toBool());
    // The row is hidden by its opacity, so a check of its visible property would not test the same
    // thing.
    EXPECT_EQ(viewProperty("actionRow", "opacity").toDouble(), 0.0);
}

TEST_F(TImbuingDialogControllerTest, imbuingShouldAskFirstAndSendTheChoiceOnlyOnYes)
{
    const testsupport::TPlaceholderTranslator translator(std::map<QString, QString>{
        {"imbuing_confirm_imbuing_title", "Imbue?"}, {"imbuing_confirm_imbuing_text", "%1 at %2% for %3"}});
    TTestImbuement odd = m_Vampirism;
    // 0.29 * 100 in double arithmetic lands just below 29, so a rate kept as a fraction and cut to
    // an integer would show 28%.
    odd.m_SuccessRate = 29;
    receiveRefresh(refreshMessage(3031, {{true, m_Void, 60, 10}, {}}, {odd}, {}));
    // Slot 0 is occupied by Void, so the free slot 1 has to be selected before Vampirism can be
    // imbued. It also makes the slot number in the sent message differ from a default 0.
    m_pController->requestSelectImbuementSlot(1);

    struct TCase
    {
        bool m_Charm;
        EMessageDialogButtonIdentifier m_Answer;
        const char *m_Shown;
    };
    // With the charm the question names 100% and 15,000 + 10,000 = 25,000 gold; without it, the
    // plain rate of 29% and 15,000. The No between two Yes answers shows that a refusal sends
    // nothing and does not block the next request.
    for (const TCase &testCase : {TCase{true, MessageDialogButtonYes, "Imbue?|Vampirism at 100% for 25,000"},
                                  TCase{false, MessageDialogButtonNo, "Imbue?|Vampirism at 29% for 15,000"},
                                  TCase{false, MessageDialogButtonYes, "Imbue?|Vampirism at 29% for 15,000"}}) {
        // Each round reads m_Sent[0], so messages of the round before must be gone.
        m_Sent.clear();
        m_pController->requestImbue(testCase.m_Charm);
        EXPECT_EQ(dialogText(m_pController->getImbueConfirmation()), QString::fromUtf8(testCase.m_Shown));
        answer(m_pController->getImbueConfirmation(), testCase.m_Answer);
        EXPECT_EQ(m_pController->getImbueConfirmation()->getDialogItem(), nullptr) << "closes on any answer";
        if (testCase.m_Answer == MessageDialogButtonNo) {
            EXPECT_TRUE(m_Sent.empty());
            continue;
        }
        // Has to be an ASSERT: the next line reads the first message, which must exist and be of
        // this type.
        ASSERT_EQ(sentTypes(), std::vector{proto::EGameclientMessageType_ApplyImbuement});
        const auto &apply = m_Sent[0]->GetExtension(proto::GameclientMessageApplyImbuement::payload);
        EXPECT_EQ(apply.slot(), 1u);
        EXPECT_EQ(apply.imbuement_id(), 7u);
        EXPECT_EQ(apply.use_protection_charm(), testCase.m_Charm);
    }
}

TEST_F(TImbuingDialogControllerTest, clearingShouldAskFirstAndSendTheSlotOnYes)
{
    const testsupport::TPlaceholderTranslator translator(std::map<QString, QString>{
        {"imbuing_confirm_clearing_title", "Clear?"}, {"imbuing_confirm_clearing_text", "%1 for %2"}});
    // The price of clearing, 12,500, comes from the slot and not from the imbuement. The question
    // shows it as %1 and the imbuement's name as %2.
    receiveRefresh(refreshMessage(3031, {{}, {true, m_Void, 60, 12500}}, {m_Vampirism}, {}));
    m_pController->requestSelectImbuementSlot(1);

    m_pController->requestClearImbuement();
    EXPECT_EQ(dialogText(m_pController->getClearConfirmation()), QStringLiteral("Clear?|12,500 for Void"));
    answer(m_pController->getClearConfirmation(), MessageDialogButtonYes);

    ASSERT_EQ(sentTypes(), std::vector{proto::EGameclientMessageType_ApplyClearingCharm});
    EXPECT_EQ(m_Sent[0]->GetExtension(proto::GameclientMessageApplyClearingCharm::payload).slot(), 1u);
}

TEST_F(TImbuingDialogControllerTest, selectingTheSelectedOrAMissingSlotShouldChangeNothing)
{
    receiveRefresh(refreshMessage(3031, {{}, {}}, {m_Vampirism}, {}));
    m_pController->requestSelectImbuementSlot(1);
    QQuickItem *pView = m_pController->getDialogItem();
    ASSERT_NE(pView, nullptr);
    QObject *pCharm = pView->findChild<QObject *>("useProtectionButton");
    ASSERT_NE(pCharm, nullptr);
    // The ticked charm button serves as a marker: the view unticks it on a change of slot, so it
    // stays ticked for as long as no change was announced.
    pCharm->setProperty("checked", true);
    // Created after slot 1 was selected, so the spy counts only what the calls below cause.
    QSignalSpy changes(m_pController.get(), &TImbuingDialogController::imbuingQmlDataChanged);

    m_pController->requestSelectImbuementSlot(1);
    // The dialog shows slots 0 to 2 whatever the message holds, which makes 3 the first id that
    // does not exist.
    m_pController->requestSelectImbuementSlot(3);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_TRUE(pCharm->property("checked").toBool()) << "the view was not told of a new slot";

    m_pController->requestSelectImbuementSlot(0);
    // A real change of slot is announced exactly once, and the same step resets the charm button.
    EXPECT_EQ(changes.count(), 1);
    EXPECT_FALSE(pCharm->property("checked").toBool());
    EXPECT_TRUE(m_pController->getImbuementSlots()[0]->property("isActiveInUi").toBool());
}

TEST_F(TImbuingDialogControllerTest, everyWayOfClosingShouldTellTheServer)
{
    // Each way of closing needs an open dialog of its own, so the refresh is repeated before every
    // one.
    const auto open = [this] { receiveRefresh(refreshMessage(3031, {{}}, {m_Vampirism}, {})); };
    open();
    m_pController->requestClose();
    EXPECT_EQ(m_pController->getDialogItem(), nullptr);
    // Closing also empties the controller's data, not just the view: no slots and no current
    // imbuement remain.
    EXPECT_TRUE(m_pController->getImbuementSlots().isEmpty());
    EXPECT_EQ(m_pController->getCurrentImbuementData(), nullptr);

    open();
    // The server's own request to close is answered with the same message that the player's
    // closing sends.
    receive(proto::EGameserverMessageType_CloseImbuingDialog, proto::GameserverMessageCloseImbuingDialog());
    EXPECT_EQ(m_pController->getDialogItem(), nullptr);

    open();
    receive(proto::EGameserverMessageType_Dead, proto::GameserverMessageDead());
    EXPECT_EQ(m_pController->getDialogItem(), nullptr);

    // m_Sent is not cleared between the three closings, so it must hold exactly one message for
    // each: the player's, the server's and the one on death.
    EXPECT_EQ(sentTypes(), std::vector<proto::EGameclientMessageType>(3, proto::EGameclientMessageType_CloseImbuingDialog));

    // A session change closes the dialog towards the old session; without a session nothing is sent.
    open();
    m_Sent.clear();
    m_pController->connectToGameSession(nullptr);
    EXPECT_EQ(sentTypes(), std::vector{proto::EGameclientMessageType_CloseImbuingDialog});
    // The dialog is already closed and there is no session left, so the count stays at 1.
    m_pController->closeDialog();
    EXPECT_EQ(m_Sent.size(), 1u);
}

TEST_F(TImbuingDialogControllerTest, aSessionThatEndedOrNeverConnectedIsNotToldOfTheClosing)
{
    const auto open = [this] { receiveRefresh(refreshMessage(3031, {{}}, {m_Vampirism}, {})); };
    // The connection went down with the dialog open; the client then hands over the next session.
    open();
    Q_EMIT m_pSession->disconnected();
    // The session change closes the dialog as usual, but the old session has reported its
    // disconnection, so no message goes out.
    m_pController->connectToGameSession(nullptr);
    EXPECT_EQ(m_pController->getDialogItem(), nullptr);
    EXPECT_EQ(sentTypes(), std::vector<proto::EGameclientMessageType>());

    // A session that has not connected: its login was refused before.
    m_pController->connectToGameSession(m_pSession);
    open();
    m_pController->requestClose();
    m_pController->connectToGameSession(nullptr);
    EXPECT_EQ(sentTypes(), std::vector<proto::EGameclientMessageType>());

    // Connected again, it hears the player close the dialog.
    m_pController->connectToGameSession(m_pSession);
    // Emitted only after the controller is attached again, in the same order as in SetUp. From
    // here on a closing is sent once more.
    Q_EMIT m_pSession->connected();
    open();
    m_pController->requestClose();
    EXPECT_EQ(sentTypes(), std::vector{proto::EGameclientMessageType_CloseImbuingDialog});
}

TEST_F(TImbuingDialogControllerTest, resultMessagesShouldShowInAnInformationDialog)
{
    const testsupport::TPlaceholderTranslator translator(std::map<QString, QString>{{"info", "Information"}});
    proto::GameserverMessageShowMessageDialog result;
    result.set_dialog_type(proto::EMessageDialogType_10);
    // The tags are part of the expected text below: the controller hands the server's message on
    // without stripping or escaping them.
    result.set_message("Your imbuement was <b>applied</b>.");
    receive(proto::EGameserverMessageType_ShowMessageDialog, result);

    EXPECT_EQ(dialogText(m_pController->getResultDialog()),
              QStringLiteral("Information|Your imbuement was <b>applied</b>."));
    answer(m_pController->getResultDialog(), MessageDialogButtonOk);
    EXPECT_EQ(m_pController->getResultDialog()->getDialogItem(), nullptr);
}

TEST_F(TImbuingDialogControllerTest, balancesAndPremiumShouldFollowThePlayer)
{
    const testsupport::TPlaceholderTranslator translator(
        std::map<QString, QString>{{"dummy_unknown", "?"}});
    // Both spies must exist before the first balance arrives, or its signal would go uncounted.
    QSignalSpy goldChanges(m_pController.get(), &TImbuingDialogController::goldBalanceChanged);
    QSignalSpy premiumChanges(m_pController.get(), &TImbuingDialogController::premiumStatusChanged);
    receiveBalances(1234567, 890);
    // The player data announces its changes once the turn ends.
    EXPECT_TRUE(testsupport::waitUntil([&] { return goldChanges.count() >= 1; }));
    // The total is the bank's 1,234,567 plus the 890 carried, which makes 1,235,457.
    EXPECT_EQ(m_pController->getTotalGoldBalance(), 1235457u);
    EXPECT_EQ(m_pController->getBankGoldBalanceString(), QStringLiteral("1,234,567"));
    EXPECT_EQ(m_pController->getInventoryGoldBalanceString(), QStringLiteral("890"));

    EXPECT_FALSE(m_pController->isPremium());
    // Premium comes from the storage given to the controller in SetUp, not from a server message.
    // Going from false to true is announced once.
    m_pPremium->updatePremiumTime(true, 0);
    EXPECT_TRUE(m_pController->isPremium());
    EXPECT_EQ(premiumChanges.count(), 1);

    // Without a session the numeric total falls to 0 while the texts show the word for an unknown
    // value, so a player with no gold can be told from one whose balance is not known.
    m_pController->connectToGameSession(nullptr);
    EXPECT_EQ(m_pController->getTotalGoldBalance(), 0u);
    EXPECT_EQ(m_pController->getBankGoldBalanceString(), QStringLiteral("?"));
    EXPECT_EQ(m_pController->getTotalGoldBalanceString(), QStringLiteral("?"));
}

TEST_F(TImbuingDialogControllerTest, thePremiumButtonShouldOpenTheStoresPremiumOffers)
{
    std::vector<std::shared_ptr<input::IGameAction>> published;
    QObject::connect(m_pController.get(), &TImbuingDialogController::publishGameAction,
                     [&published](std::shared_ptr<input::IGameAction> pAction) { published.push_back(pAction); });
    m_pController->requestOpenStoreWithPremiumCategory();

    ASSERT_EQ(published.size(), 1u);
    // The type is asserted before the cast because static_pointer_cast checks nothing at run time.
    ASSERT_EQ(published[0]->getType(), input::GameActionTypeOpenStoreWithServiceType);
    EXPECT_EQ(std::static_pointer_cast<input::TGameActionOpenStoreWithServiceType>(published[0])->getServiceType(), 2);
}

// Needs neither controller nor session, as the object is built straight from a slot. With 600 left
// of a duration of 0, a plain division would give infinity and not a usable fraction, so 0.0 is
// the required result.
TEST(TQmlExistingImbuementTest, anImbuementWithoutDurationShouldShowAnEmptyBar)
{
    imbuing::TImbuementSlotInfo slot;
    slot.m_RemainingTime = 600;
    slot.m_Imbuement.m_Duration = 0;
    EXPECT_EQ(imbuing::TQmlExistingImbuement(slot).getRemainingDurationPercentage(), 0.0);
}

} // namespace

/*
 * Checks which message the death dialog shows and what each answer to it sets off. A dead message
 * given to the game protocol handler opens the dialog. OK and the store button then lead to
 * sendEnterWorldMessage, while Cancel publishes a quit action marked as a logout. A wish for the
 * store is remembered in the controller until the player handler reports the world as entered, and
 * only then does the store handler emit sendOpenIngameShop. The first tests call the controller's
 * methods directly; the window fixture near the end repeats the main paths with real key presses
 * and a mouse click.
 */
#include <QSignalSpy>
#include <QTranslator>
#include "TDialogInWindowFixture.h"
#include "support/TLayoutWait.h"
#include "support/VisualDescendant.h"
#include "support/SignalRecording.h"
#include "support/TGameSessionDouble.h"
#include "support/TIdTextsTranslation.h"
#include "support/TReplayTestSession.h"
#include "config/TPlayerOptions.h"
#include "game/TGameProtocolMessageHandler.h"
#include "game/TPlayerProtocolMessageHandler.h"
#include "gamewindow/dialogs/TDeathDialogController.h"
#include "input/actions/TGameActionQuitGame.h"
#include "store/TStoreProtocolMessageHandler.h"
#include "store/TStoreStorage.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {

using TDeathDialogControllerTest = testsupport::TDialogTestFixture;

// Every type gets a fresh controller, so a message left over from one case cannot satisfy the
// next.
TEST_F(TDeathDialogControllerTest, MessageFollowsTheDeathType)
{
    struct TCase
    {
        // Kept as an int and cast only at the call, so that the table can also hold 4, a value for
        // which no dialog is expected.
        int m_Type;
        // Null means that no dialog may open for this type.
        const char *m_Message;
    };
    // The expected texts are bare ids, because qtTrId returns the id itself when no translation
    // for it is installed.
    const TCase cases[] = {{0, "death_dialog_regular_death"},
                           {1, "death_dialog_unfair_death"},
                           {2, "death_dialog_adventurers_blessing"},
                           {3, "death_dialog_no_penalty"},
                           {4, nullptr}};
    for (const TCase &deathCase : cases) {
        TDeathDialogController dialog(&m_Engine, m_pRoot.get());
        // The 75 leaves no trace in the expected texts, since a bare id has no place marker to
        // fill. The test with TIdTextsTranslation below sees a 75 arrive in the text.
        dialog.showDeadMessage(static_cast<game::EDeathType>(deathCase.m_Type), 75);
        if (!deathCase.m_Message) {
            EXPECT_EQ(dialog.getDialogItem(), nullptr) << "type " << deathCase.m_Type;
            continue;
        }
        // Has to stop the test on failure, as the next lines dereference the item.
        ASSERT_NE(dialog.getDialogItem(), nullptr) << "type " << deathCase.m_Type;
        EXPECT_EQ(dialog.getDialogItem()->property("message").toString(), deathCase.m_Message);
        EXPECT_EQ(dialog.getDialogItem()->property("caption").toString(), "death_dialog_caption");
        // Guards the three indexes below. The order is part of the check: the additional button,
        // which asks for the store, comes first, and the window test relies on that when it clicks
        // buttons[0].
        ASSERT_EQ(dialog.getButtons().size(), 3u);
        EXPECT_EQ(dialog.getButtons()[0]->getIdentifier(), MessageDialogButtonAdditional);
        EXPECT_EQ(dialog.getButtons()[1]->getIdentifier(), MessageDialogButtonOk);
        EXPECT_EQ(dialog.getButtons()[2]->getIdentifier(), MessageDialogButtonCancel);
    }
}

// Covers the controller's own reaction to its buttons with no session behind it. The store button
// must accept and set the store flag; Escape must publish one logout action.
TEST_F(TDeathDialogControllerTest, StoreReentersTheWorldAndCancelLogsOutToTheCharacterList)
{
    TDeathDialogController dialog(&m_Engine, m_pRoot.get());
    dialog.connectToGameSession(nullptr); // without a session it wires nothing; wired by hand below
    QSignalSpy accepted(&dialog, &TMessageDialogController::acceptClicked);
    // Holds shared pointers, so the actions outlive the signal that delivered them and can be
    // examined afterwards.
    std::vector<std::shared_ptr<input::IGameAction>> published;
    QObject::connect(&dialog, &TDeathDialogController::publishGameAction, &dialog,
                     [&published](const std::shared_ptr<input::IGameAction> &action) { published.push_back(action); });
    QObject::connect(&dialog, &TMessageDialogController::buttonClicked, &dialog, &TDeathDialogController::onButtonClicked);
    QObject::connect(&dialog, &TMessageDialogController::discardClicked, &dialog, &TDeathDialogController::onLogoutRequested);

    dialog.showDeadMessage(game::EDeathType(0), 0);
    dialog.onDialogButtonClicked(MessageDialogButtonAdditional);
    // Asking for the store counts as accepting too, so the player enters the world again by the
    // same signal.
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_TRUE(dialog.isStoreRequestedAfterWorldEntered());
    EXPECT_EQ(dialog.getDialogItem(), nullptr); // every button closes it

    // The store button closed the dialog, so it has to be shown again before Escape has anything
    // to answer.
    dialog.showDeadMessage(game::EDeathType(0), 0);
    dialog.onDialogEscapeKeyPressed();
    // Exactly one action after both answers also shows that the store button published none. The
    // assertion guards the access to published[0] below.
    ASSERT_EQ(published.size(), 1u);
    // The static_cast on the next line is valid only for this action type, so a mismatch has to
    // end the test here.
    ASSERT_EQ(published[0]->getType(), input::GameActionTypeQuitGame);
    EXPECT_TRUE(static_cast<const input::TGameActionQuitGame &>(*published[0]).isLogout());
}

// Walks through the life of the store request: entering the world without one opens nothing, the
// button sets it, the next entry uses it up, and a further entry finds it gone.
TEST_F(TDeathDialogControllerTest, StoreOpensThroughTheSessionsStoreHandlerOnTheNextWorldEnteredOnce)
{
    namespace proto = protobuf::protocol;
    const testsupport::TReplayTestSessionMaker maker;
    const auto pSession = maker.makeSession();
    TDeathDialogController dialog(&m_Engine, m_pRoot.get());
    dialog.connectToGameSession(pSession);
    QSignalSpy enterWorld(pSession->getGameProtocolMessageHandler().get(),
                          &game::TGameProtocolMessageHandler::sendEnterWorldMessage);
    // Records the messages themselves and not just their number, because the request type inside
    // is checked below.
    const auto pOpened = testsupport::recordSignal<proto::GameclientMessageOpenIngameShop>(
        pSession->getStoreProtocolMessageHandler().get(), &store::TStoreProtocolMessageHandler::sendOpenIngameShop);
    const auto enterTheWorld = [&pSession] {
        pSession->getPlayerProtocolMessageHandler()->handleWorldEnteredMessage(proto::GameserverMessageWorldEntered());
    };

    enterTheWorld(); // no store asked for yet
    dialog.showDeadMessage(game::EDeathType(0), 0);
    dialog.onDialogButtonClicked(MessageDialogButtonAdditional);
    EXPECT_EQ(enterWorld.count(), 1);
    // At this point entering has only been asked for. The store has to wait until the world is
    // reported as entered.
    EXPECT_TRUE(pOpened->empty());
    // Entered twice on purpose: the first entry opens the store and clears the request, so the
    // second must add nothing and the count stays at 1.
    enterTheWorld();
    enterTheWorld();
    ASSERT_EQ(pOpened->size(), 1u);
    EXPECT_EQ(pOpened->front().request_type(), proto::EShopRequestType_5);
    EXPECT_FALSE(dialog.isStoreRequestedAfterWorldEntered());
}

// Runs the whole path from the session's dead message to the answer and the store, then checks
// that changing the session cuts it off.
TEST_F(TDeathDialogControllerTest, TheSessionsDeathRequestShowsItOkReentersAndTheStoreOpensOnWorldEntered)
{
    namespace proto = protobuf::protocol;
    // Lives until the end of the test, so its texts hold for every dialog shown here. They carry
    // place markers behind the id, which makes visible what was filled in: 75 takes the first
    // place and %2 stays, as no second value was given.
    const testsupport::TIdTextsTranslation texts;
    const auto pSession = std::make_shared<testsupport::TGameSessionDouble>();
    // The three handlers are put into the double before connectToGameSession, so that the dialog
    // finds them there when it connects.
    pSession->m_pGameProtocolMessageHandler =
        std::make_shared<game::TGameProtocolMessageHandler>(nullptr, nullptr, pSession->m_pClock);
    pSession->m_pPlayerProtocolMessageHandler = std::make_shared<game::TPlayerProtocolMessageHandler>(
        nullptr, nullptr, nullptr, pSession->m_pClock, config::TPlayerOptions{}, false);
    pSession->m_pStoreProtocolMessageHandler =
        std::make_shared<store::TStoreProtocolMessageHandler>(std::make_shared<store::TStoreStorage>(), nullptr);
    TDeathDialogController dialog(&m_Engine, m_pRoot.get());
    dialog.connectToGameSession(pSession);
    QSignalSpy enterWorld(pSession->m_pGameProtocolMessageHandler.get(),
                          &game::TGameProtocolMessageHandler::sendEnterWorldMessage);
    const auto pOpened = testsupport::recordSignal<proto::GameclientMessageOpenIngameShop>(
        pSession->m_pStoreProtocolMessageHandler.get(), &store::TStoreProtocolMessageHandler::sendOpenIngameShop);
    proto::GameserverMessageDead unfairDeath;
    // The factor is the only field set, and that is enough to get the unfair death text.
    unfairDeath.set_fair_fight_factor(75);

    pSession->m_pGameProtocolMessageHandler->handleDeadMessage(unfairDeath);
    ASSERT_NE(dialog.getDialogItem(), nullptr);
    EXPECT_EQ(dialog.getDialogItem()->property("message").toString(), "death_dialog_unfair_death 75 %2");
    EXPECT_TRUE(dialog.getDialogItem()->property("useStyledText").toBool());
    // Return answers like OK: the world is entered again and the dialog closes, without a wish for
    // the store.
    dialog.onDialogReturnKeyPressed();
    EXPECT_EQ(enterWorld.count(), 1);
    EXPECT_EQ(dialog.getDialogItem(), nullptr);

    // A second death in the same session must open the dialog anew. The spy keeps counting, so the
    // expected number of entries goes from 1 to 2.
    pSession->m_pGameProtocolMessageHandler->handleDeadMessage(unfairDeath);
    dialog.onDialogButtonClicked(MessageDialogButtonAdditional);
    EXPECT_EQ(enterWorld.count(), 2);
    EXPECT_TRUE(pOpened->empty());
    pSession->m_pPlayerProtocolMessageHandler->handleWorldEnteredMessage(proto::GameserverMessageWorldEntered());
    ASSERT_EQ(pOpened->size(), 1u);
    EXPECT_EQ(pOpened->front().request_type(), proto::EShopRequestType_5);

    // A new session closes the dialog and the old one's death no longer reaches it.
    pSession->m_pGameProtocolMessageHandler->handleDeadMessage(unfairDeath);
    dialog.connectToGameSession(nullptr);
    EXPECT_EQ(dialog.getDialogItem(), nullptr);
    // The session double still holds the old handler, so it can take another death; the dialog has
    // to stay closed because it no longer listens.
    pSession->m_pGameProtocolMessageHandler->handleDeadMessage(unfairDeath);
    EXPECT_EQ(dialog.getDialogItem(), nullptr);
}

/// The dialog on a shown game window in the English texts, answered with the player's keys and
/// mouse: OK (Return) enters the world again, Cancel (Escape) logs out, "Store" enters again
/// and opens the store once the world is entered.
class TDeathDialogInWindowTest : public testsupport::TDialogInWindowFixture
{
protected:
    // The translator goes in before any dialog exists, so that texts are looked up in English from
    // the start. The handlers have to be in the session before the dialog is connected to it.
    void SetUp() override
    {
        ASSERT_TRUE(m_English.load(testsupport::TIdTextsTranslation::englishTranslationFile()));
        QCoreApplication::installTranslator(&m_English);
        TDialogInWindowFixture::SetUp();
        m_pSession->m_pGameProtocolMessageHandler =
            std::make_shared<game::TGameProtocolMessageHandler>(nullptr, nullptr, m_pSession->m_pClock);
        m_pSession->m_pPlayerProtocolMessageHandler = std::make_shared<game::TPlayerProtocolMessageHandler>(
            nullptr, nullptr, nullptr, m_pSession->m_pClock, config::TPlayerOptions{}, false);
        m_pSession->m_pStoreProtocolMessageHandler =
            std::make_shared<store::TStoreProtocolMessageHandler>(std::make_shared<store::TStoreStorage>(), nullptr);
        m_pDialog = std::make_unique<TDeathDialogController>(&m_Engine, m_pRoot.get());
        m_pDialog->connectToGameSession(m_pSession);
        // Only the published actions are recorded by hand. The buttons are wired by
        // connectToGameSession, which the test with a null session has to do for itself.
        QObject::connect(m_pDialog.get(), &TDeathDialogController::publishGameAction, m_pDialog.get(),
                         [this](const std::shared_ptr<input::IGameAction> &pAction) { m_Published.push_back(pAction); });
        m_pEnterWorld = std::make_unique<QSignalSpy>(m_pSession->m_pGameProtocolMessageHandler.get(),
                                                     &game::TGameProtocolMessageHandler::sendEnterWorldMessage);
    }
    // Undoes SetUp in reverse. The dialog was built on pointers to the engine and the root item,
    // so it goes before the base class resets the root; the translator is removed last.
    void TearDown() override
    {
        m_pEnterWorld.reset();
        m_pDialog.reset();
        TDialogInWindowFixture::TearDown();
        QCoreApplication::removeTranslator(&m_English);
    }
    /// The server tells of an unfair death; the dialog is shown and laid out.
    QQuickItem *die()
    {
        protobuf::protocol::GameserverMessageDead death;
        death.set_fair_fight_factor(75);
        m_pSession->m_pGameProtocolMessageHandler->handleDeadMessage(death);
        QQuickItem *pView = m_pDialog->getDialogItem();
        // The ASSERT macros return without a value and cannot be used in a function that returns
        // one. Callers that use the item therefore check it again.
        EXPECT_NE(pView, nullptr);
        // Sizes and positions are settled only after layout, and both the screenshot and the mouse
        // click depend on them.
        EXPECT_TRUE(testsupport::waitForLayout(m_Window));
        return pView;
    }
    // True for exactly one published action that is a logout. The order of the conditions matters:
    // the size is checked before front() is used, and the type before the cast.
    bool loggedOut() const
    {
        return m_Published.size() == 1 && m_Published.front()->getType() == input::GameActionTypeQuitGame &&
               static_cast<const input::TGameActionQuitGame &>(*m_Published.front()).isLogout();
    }

    QTranslator m_English;
    std::shared_ptr<testsupport::TGameSessionDouble> m_pSession = std::make_shared<testsupport::TGameSessionDouble>();
    std::unique_ptr<TDeathDialogController> m_pDialog;
    std::vector<std::shared_ptr<input::IGameAction>> m_Published;
    std::unique_ptr<QSignalSpy> m_pEnterWorld;
};

TEST_F(TDeathDialogInWindowTest, ReturnEntersTheWorldAgainAndEscapeLogsOut)
{
    QQuickItem *pView = die();
    ASSERT_NE(pView, nullptr);
    saveScreenshot(QStringLiteral("death-dialog"));
    // Both sides go through the same translation, so the check holds whatever the English wording
    // is.
    EXPECT_EQ(pView->property("caption").toString(), qtTrId("death_dialog_caption"));
    // The key is sent to the window and not to the controller, so this also needs the open dialog
    // to have the keyboard focus.
    press(Qt::Key_Return);
    EXPECT_EQ(m_pEnterWorld->count(), 1);
    EXPECT_TRUE(m_Published.empty());
    EXPECT_EQ(m_pDialog->getDialogItem(), nullptr);

    die();
    press(Qt::Key_Escape);
    // Still 1 from the Return above: Escape must not enter the world.
    EXPECT_EQ(m_pEnterWorld->count(), 1);
    EXPECT_TRUE(loggedOut());
    EXPECT_EQ(m_pDialog->getDialogItem(), nullptr);
}

TEST_F(TDeathDialogInWindowTest, TheStoreButtonEntersTheWorldAndOpensTheStoreThere)
{
    QQuickItem *pView = die();
    ASSERT_NE(pView, nullptr);
    // The buttons are looked up by name in the visual tree and expected in display order, with the
    // store button first.
    const std::vector<QQuickItem *> buttons = testsupport::visualDescendants(pView, QStringLiteral("messageDialogButton"));
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(buttons[0]->property("text").toString(), qtTrId("store"));
    const auto pOpened = testsupport::recordSignal<protobuf::protocol::GameclientMessageOpenIngameShop>(
        m_pSession->m_pStoreProtocolMessageHandler.get(), &store::TStoreProtocolMessageHandler::sendOpenIngameShop);
    // The click does not go through press(), which would have activated the window, so that is
    // done here.
    makeActive();
    // mouseClick expects window coordinates, so the button's centre is mapped out of its own
    // system. For a button of 80 x 20 at (300, 400) in the scene, the local point (40, 10) becomes
    // (340, 410).
    QTest::mouseClick(&m_Window, Qt::LeftButton, Qt::NoModifier,
                      buttons[0]->mapToScene(QPointF(buttons[0]->width() / 2, buttons[0]->height() / 2)).toPoint());
    EXPECT_EQ(m_pEnterWorld->count(), 1);
    EXPECT_EQ(m_pDialog->getDialogItem(), nullptr);
    EXPECT_TRUE(pOpened->empty());
    m_pSession->m_pPlayerProtocolMessageHandler->handleWorldEnteredMessage(
        protobuf::protocol::GameserverMessageWorldEntered());
    EXPECT_EQ(pOpened->size(), 1u);
}

} // namespace

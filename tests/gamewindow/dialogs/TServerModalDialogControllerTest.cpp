/*
 * Tests the controller for modal dialogs whose texts, buttons and choices come from the server.
 * serverShows() hands a message to the session's protocol handler, the controller opens the
 * dialog, and an answer given as positions leaves the handler as a signal carrying the server's
 * ids. recordAnswersOf() collects these signals in m_Answers. Several tests change the connected
 * session to check which dialogs stay open and that an answer does not reach a session that did
 * not ask.
 */
#include <QSignalSpy>
#include "TDialogTestFixture.h"
#include "support/TReplayTestSession.h"
#include "game/TServerModalDialogProtocolMessageHandler.h"
#include "gamewindow/dialogs/TServerModalDialogController.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {

namespace proto = protobuf::protocol;
using TAnswer = std::tuple<quint32, quint32, quint32>;

// The order of the calls fixes the positions that the dialog answers with; the value is the id
// sent back to the server.
void addPair(google::protobuf::RepeatedPtrField<proto::LabelValuePair> &pairs, const std::string &label, quint32 value)
{
    proto::LabelValuePair &pair = *pairs.Add();
    pair.set_label(label);
    pair.set_value(value);
}

/// Two buttons with the ids 5 and 9, three choices with the ids 12, 3 and 40; Return takes the
/// second button, Escape the first.
proto::GameserverMessageShowModalDialog ferryDialog(quint32 DialogId, bool Persistent = false)
{
    // The ids differ from the positions and the choices are not sorted, so mixing up id and
    // position shows: button position 1 is id 9, and choice position 2 is id 40.
    proto::GameserverMessageShowModalDialog message;
    message.set_dialog_id(DialogId);
    message.set_title("Ferry <b>");
    message.set_message("Where to?");
    addPair(*message.mutable_buttons(), "Stay", 5);
    addPair(*message.mutable_buttons(), "Go", 9);
    addPair(*message.mutable_choices(), "North", 12);
    addPair(*message.mutable_choices(), "South", 3);
    addPair(*message.mutable_choices(), "East", 40);
    message.set_default_enter_button(1);
    message.set_default_escape_button(0);
    message.set_is_persistent(Persistent);
    return message;
}

class TServerModalDialogControllerTest : public testsupport::TDialogTestFixture
{
protected:
    void SetUp() override
    {
        TDialogTestFixture::SetUp();
        // Created before recordAnswersOf() runs, because the controller then becomes the context
        // object of the recording connection.
        m_pDialog = std::make_unique<TServerModalDialogController>(&m_Engine, m_pRoot.get());
        m_pSession = m_Sessions.makeSession();
        recordAnswersOf(m_pSession);
        m_pDialog->connectToGameSession(m_pSession);
    }
    // The controller holds raw pointers to the engine and root item, so it is destroyed before the
    // base class tears down.
    void TearDown() override
    {
        m_pDialog.reset();
        TDialogTestFixture::TearDown();
    }
    void recordAnswersOf(const std::shared_ptr<game::IGameSession> &pSession)
    {
        using Handler = game::TServerModalDialogProtocolMessageHandler;
        // Call this once for each session: a second connection would record every answer twice.
        // The connection ends when the context object or the handler is destroyed.
        QObject::connect(pSession->getServerModalDialogProtocolMessageHandler().get(), &Handler::sendAnswerModalDialog,
                         m_pDialog ? static_cast<QObject *>(m_pDialog.get()) : m_pRoot.get(),
                         [this](const proto::GameclientMessageAnswerModalDialog &answer) {
                             m_Answers.emplace_back(answer.dialog_id(), answer.button(), answer.choice());
                         });
    }
    // Enters at the handler with a ready message, so no bytes are decoded here. The tests expect
    // the dialog to be there when this returns.
    void serverShows(const std::shared_ptr<game::IGameSession> &pSession,
                     const proto::GameserverMessageShowModalDialog &message)
    {
        pSession->getServerModalDialogProtocolMessageHandler()->handleShowModalDialogMessage(message);
    }

    testsupport::TReplayTestSessionMaker m_Sessions;
    std::shared_ptr<testsupport::TReplayTestSession> m_pSession;
    std::unique_ptr<TServerModalDialogController> m_pDialog;
    // Dialog id, button id and choice id, in the order the answers were sent. It keeps growing, so
    // loops clear it before each case.
    std::vector<TAnswer> m_Answers;
};

TEST_F(TServerModalDialogControllerTest, serverDialogShouldShowItsTextsChoicesAndDefaultButtons)
{
    serverShows(m_pSession, ferryDialog(77));
    QQuickItem *view = m_pDialog->getDialogItem();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->property("controller").value<QObject *>(), m_pDialog.get());
    EXPECT_EQ(m_pDialog->getDialogTitle(), QStringLiteral("Ferry <b>"));
    EXPECT_EQ(m_pDialog->getDialogText(), QStringLiteral("Where to?"));
    EXPECT_EQ(m_pDialog->getSelectionList(), (QStringList{"North", "South", "East"}));
    EXPECT_EQ(m_pDialog->getAnswerButtons(), (QStringList{"Stay", "Go"}));
    EXPECT_EQ(m_pDialog->getDefaultEnterButtonIndex(), 1);
    EXPECT_EQ(m_pDialog->getDefaultEscapeButtonIndex(), 0);
    auto *title = view->findChild<QObject *>("captionText");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->property("text").toString(), QStringLiteral("Ferry <b>"));
    // The title contains a tag on purpose: shown as rich text, it would be interpreted and not
    // displayed as sent.
    EXPECT_EQ(title->property("textFormat").toInt(), Qt::PlainText) << "server text is never markup";
    // The state is shared by all dialog controllers, so it is checked again after the answer to
    // see that closing resets it.
    EXPECT_TRUE(TDialogControllerBase::isAnyDialogOpen());

    // The view answers with positions; the server hears its own ids.
    auto *selection = view->findChild<QObject *>("selectionTable")->property("selection").value<QObject *>();
    ASSERT_NE(selection, nullptr);
    // Drops whatever the view has selected on opening; the range from 2 to 2 then selects just the
    // third row.
    QMetaObject::invokeMethod(selection, "clear");
    QMetaObject::invokeMethod(selection, "select", Q_ARG(QVariant, 2), Q_ARG(QVariant, 2));
    // Goes through the view's own function, so the selection is read in QML. Button position 1 and
    // row 2 become the ids 9 and 40.
    QMetaObject::invokeMethod(view, "answerDialog", Q_ARG(QVariant, 1));
    EXPECT_EQ(m_Answers, (std::vector<TAnswer>{{77, 9, 40}}));
    EXPECT_EQ(m_pDialog->getDialogItem(), nullptr);
    EXPECT_FALSE(TDialogControllerBase::isAnyDialogOpen());
}

// 255 stands for no button or no choice. Button and choice are looked up separately, so one being
// out of range leaves the other intact: button -1 with choice 0 gives 255 and 12.
TEST_F(TServerModalDialogControllerTest, positionsOutOfRangeShouldAnswerTheNoSelectionId)
{
    struct TCase
    {
        int m_ButtonIndex;
        int m_SelectionIndex;
        bool m_WithChoices;
        TAnswer m_Answer;
    };
    // Button 2 and choice 3 are each one past the end. In the last case position 0 is out of range
    // as well, because the choices are cleared.
    const TCase cases[] = {{0, 1, true, {77, 5, 3}},
                           {-1, 0, true, {77, 255, 12}},
                           {2, 3, true, {77, 255, 255}},
                           {1, -1, true, {77, 9, 255}},
                           {1, 0, false, {77, 9, 255}}};
    for (const TCase &answerCase : cases) {
        auto message = ferryDialog(77);
        if (!answerCase.m_WithChoices) {
            message.clear_choices();
        }
        m_Answers.clear();
        serverShows(m_pSession, message);
        m_pDialog->answerButtonClicked(answerCase.m_ButtonIndex, answerCase.m_SelectionIndex);
        EXPECT_EQ(m_Answers, std::vector<TAnswer>{answerCase.m_Answer})
            << "button " << answerCase.m_ButtonIndex << ", choice " << answerCase.m_SelectionIndex;
        EXPECT_EQ(m_pDialog->getDialogItem(), nullptr);
    }
}

TEST_F(TServerModalDialogControllerTest, aNewServerDialogShouldReplaceTheShownOneUnanswered)
{
    serverShows(m_pSession, ferryDialog(1));
    auto second = ferryDialog(2);
    second.set_title("Second");
    serverShows(m_pSession, second);
    EXPECT_TRUE(m_Answers.empty());
    EXPECT_EQ(m_pDialog->getDialogTitle(), QStringLiteral("Second"));
    // The answer carries dialog id 2 and the ids at position 0 of both lists, 5 and 12; nothing is
    // sent for dialog 1.
    m_pDialog->answerButtonClicked(0, 0);
    EXPECT_EQ(m_Answers, (std::vector<TAnswer>{{2, 5, 12}}));
}

TEST_F(TServerModalDialogControllerTest, logoutShouldCloseAllButPersistentDialogsAndNoneIsAnsweredElsewhere)
{
    struct TCase
    {
        const char *m_Name;
        bool m_Persistent;
        bool m_NewSession;
        // Only a logout with a dialog that is not persistent closes it; moving to a new session
        // leaves both kinds open.
        bool m_StaysOpen;
    };
    const TCase cases[] = {{"logout", false, false, false},
                           {"logout, persistent", true, false, true},
                           {"new session", false, true, true},
                           {"new session, persistent", true, true, true}};
    for (const TCase &change : cases) {
        // Each case ends with the controller on another session or on none, so the first session
        // is connected again before it shows a dialog.
        m_pDialog->connectToGameSession(m_pSession);
        serverShows(m_pSession, ferryDialog(77, change.m_Persistent));
        m_Answers.clear();
        // Stays null for a logout, which the controller sees as being connected to no session.
        std::shared_ptr<game::IGameSession> pNext;
        if (change.m_NewSession) {
            pNext = m_Sessions.makeSession();
            // The new session is recorded too, so an answer wrongly sent there would be noticed.
            recordAnswersOf(pNext);
        }
        m_pDialog->connectToGameSession(pNext);
        EXPECT_EQ(m_pDialog->getDialogItem() != nullptr, change.m_StaysOpen) << change.m_Name;
        // The dialog belongs to the old session, which is no longer connected: the click closes it
        // if it is still open, and no session gets an answer.
        m_pDialog->answerButtonClicked(1, 0);
        EXPECT_TRUE(m_Answers.empty()) << change.m_Name;
        EXPECT_EQ(m_pDialog->getDialogItem(), nullptr) << change.m_Name << ": an answer always closes";
        // The old session's dialogs no longer reach the controller.
        serverShows(m_pSession, ferryDialog(78));
        EXPECT_EQ(m_pDialog->getDialogItem(), nullptr) << change.m_Name;
    }
}

TEST_F(TServerModalDialogControllerTest, returnAndEscapeShouldClickTheServersDefaultButtons)
{
    struct TCase
    {
        int m_Key;
        quint32 m_EnterDefault;
        quint32 m_EscapeDefault;
        // The choice is 12 in all cases because the view opens with its first row selected and
        // nothing here changes that.
        std::vector<TAnswer> m_Answers;
    };
    // The server's values are positions among the buttons, passed on as they came; one that is
    // no button's position still answers, with the no-button id.
    const TCase cases[] = {{Qt::Key_Return, 1, 0, {{77, 9, 12}}},
                           {Qt::Key_Escape, 1, 0, {{77, 5, 12}}},
                           {Qt::Key_Return, 200, 0, {{77, 255, 12}}},
                           {Qt::Key_Escape, 1, 9, {{77, 255, 12}}}};
    for (const TCase &keyCase : cases) {
        m_Answers.clear();
        auto message = ferryDialog(77);
        message.set_default_enter_button(keyCase.m_EnterDefault);
        // A default of 9 is taken as a position, not as the id of "Go". There is no tenth button,
        // so the answer is 255.
        message.set_default_escape_button(keyCase.m_EscapeDefault);
        serverShows(m_pSession, message);
        QQuickItem *view = m_pDialog->getDialogItem();
        ASSERT_NE(view, nullptr);
        // Sent straight to the view, so the test needs neither a window nor keyboard focus.
        // sendEvent() delivers at once and does not take ownership, so the event can live on the
        // stack.
        QKeyEvent press(QEvent::KeyPress, keyCase.m_Key, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &press);
        EXPECT_EQ(m_Answers, keyCase.m_Answers) << "key " << keyCase.m_Key;
        // The answer should already have closed the dialog; this keeps a failed case from leaving
        // its dialog open for the next one.
        m_pDialog->closeDialog();
    }
}

} // namespace

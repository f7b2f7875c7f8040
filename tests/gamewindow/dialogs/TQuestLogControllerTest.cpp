/*
 * Runs the quest log controller on real session objects and checks what it requests, lists and
 * forgets. Server messages are put into a session's protocol queue and come out as the
 * controller's lists of lines and parts; requests going the other way are caught from the queue's
 * outgoing signal in m_Sent. A live session can send requests, while a replay session only
 * listens. The controller sees a session's data only after connectToGameSession, and connecting to
 * another session drops what came from the one before.
 */
#include <memory>
#include <vector>
#include <QSignalSpy>
#include "TDialogTestFixture.h"
#include "TPlaceholderTranslator.h"
#include "support/TGeneratedAppearances.h"
#include "support/TTempBaseLayout.h"
#include "config/TClientOptions.h"
#include "protocol/TProtocolMessageQueue.h"
#include "shared/TFileSystemHelper.h"
#include "velmoshared/TVelmoFileSystemHelper.h"
#include "game/TGameserverGameSession.h"
#include "game/TGameserverGameSessionMetaInfo.h"
#include "game/TSessiondumpGameSessionMetaInfo.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
#include "questlog/TQmlQuestLine.h"
#include "questlog/TQmlQuestLinePart.h"
#include "questlog/TQuestLogStorage.h"
#include "gamewindow/dialogs/TQuestLogController.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {

namespace proto = protobuf::protocol;

/// The live session, whose requests reach the queue's outgoing side; nothing is connected.
class TLiveSession : public game::TGameserverGameSession
{
public:
    using TGameserverGameSession::getProtocolMessageQueue;
    using TGameserverGameSession::TGameserverGameSession;
};

/// A session built the way replays are: its handlers hear the queue but send nothing.
class TReplaySession : public game::TGameSessionBase
{
public:
    using TGameSessionBase::getProtocolMessageQueue;
    using TGameSessionBase::TGameSessionBase;

    // The steps run in order of need: the storages and handlers are created first, and only then
    // are the handlers connected, which requires them to exist.
    void initializeWithMetaInfo(std::shared_ptr<game::TGameSessionMetaInfo> pMetaInfo) override
    {
        TGameSessionBase::initializeWithMetaInfo(pMetaInfo);
        createStorages(pMetaInfo);
        createProtocolMessageHandlers();
        connectProtocolMessageHandlers();
        createRenderProviders();
        createGameActionProvidersAndHandlers();
        connectGameActionRouting();
    }
    // Nothing to connect, end or play back: the tests put the messages into the queue themselves.
    void connectSession() override {}
    void disconnectSession() override {}
    void advanceSessiondumpPlayback() override {}
};

class TQuestLogControllerTest : public testsupport::TDialogTestFixture
{
protected:
    // Works for both session types because they take the same constructor arguments and both make
    // getProtocolMessageQueue public. The caller picks the meta info type that goes with the
    // session.
    template <typename TSession, typename TMetaInfo> std::shared_ptr<TSession> makeSession()
    {
        auto pSession = std::make_shared<TSession>(m_pFiles, velmo::testsupport::loadGeneratedAppearances(),
            velmo::testsupport::generatedAppearanceInstanceFactory(),
            m_pOptions, nullptr, nullptr);
        // Runs before the recorder below is connected, so a request made during the setup itself
        // would not show up in m_Sent.
        pSession->initializeWithMetaInfo(std::make_shared<TMetaInfo>());
        // Every request the session would put on the wire, in order.
        QObject::connect(pSession->getProtocolMessageQueue().get(),
                         &protocol::TProtocolMessageQueue::clientMessageReadyToProcess, pSession.get(),
                         [this](std::shared_ptr<proto::GameclientMessage> pMessage) { m_Sent.push_back(pMessage); });
        return pSession;
    }
    std::shared_ptr<TLiveSession> makeLiveSession()
    {
        return makeSession<TLiveSession, game::TGameserverGameSessionMetaInfo>();
    }

    // TPayload::payload names the extension that carries the payload, so the caller must pass the
    // message type that belongs to it. The tests read the controller right after this call and
    // therefore rely on the queue passing the message on before it returns.
    template <typename TPayload, typename TSession>
    static void receive(TSession &session, proto::EGameserverMessageType type, const TPayload &payload)
    {
        auto pMessage = std::make_shared<proto::GameserverMessage>();
        pMessage->set_type(type);
        *pMessage->MutableExtension(TPayload::payload) = payload;
        session.getProtocolMessageQueue()->enqueueGameserverMessage(pMessage);
    }
    template <typename TSession>
    static void receiveQuestLog(TSession &session, std::vector<std::tuple<quint32, const char *, bool>> lines)
    {
        proto::GameserverMessageQuestLog questLog;
        for (const auto &[id, name, completed] : lines) {
            // add_quest_lines returns a new element owned by the message. The reference makes the
            // setters write into that element; a copy would leave an empty line in the message.
            proto::QuestLine &line = *questLog.add_quest_lines();
            line.set_quest_id(id);
            line.set_name(name);
            line.set_completed(completed);
        }
        receive(session, proto::EGameserverMessageType_QuestLog, questLog);
    }
    template <typename TSession>
    static void receiveQuestLine(TSession &session, quint32 id, std::vector<std::pair<const char *, const char *>> parts)
    {
        proto::GameserverMessageQuestLine questLine;
        questLine.set_quest_id(id);
        for (const auto &[name, description] : parts) {
            proto::QuestFlag &flag = *questLine.add_flags();
            flag.set_name(name);
            flag.set_description(description);
        }
        receive(session, proto::EGameserverMessageType_QuestLine, questLine);
    }

    QStringList shownQuestLines() const
    {
        QStringList names;
        for (QObject *pLine : m_Controller.questLines()) {
            // displayText is the name as the view shows it, with the completed mark already
            // applied, so it can differ from the name the server sent.
            names << pLine->property("displayText").toString();
        }
        return names;
    }
    QStringList shownParts() const
    {
        QStringList parts;
        for (QObject *pPart : m_Controller.selectedQuestLineParts()) {
            parts << pPart->property("name").toString() + ": " + pPart->property("description").toString();
        }
        return parts;
    }
    // Returns the row count of the list with this object name in the view, or -1 when there is no
    // such list, which keeps a wrong name apart from an empty list. The dialog must be open, since
    // its item is used without a check.
    int viewCount(const char *listName) const
    {
        const auto *pList = m_Controller.getDialogItem()->findChild<QObject *>(listName);
        return pList ? pList->property("rowCount").toInt() : -1;
    }
    std::vector<proto::EGameclientMessageType> sentTypes() const
    {
        std::vector<proto::EGameclientMessageType> types;
        for (const auto &pMessage : m_Sent) {
            types.push_back(pMessage->type());
        }
        return types;
    }

    // The order of these members matters: m_pFiles takes its base directory from m_Layout, and
    // m_pOptions is built from m_pFiles. The controller comes last and so is destroyed first,
    // while the rest still exists.
    testsupport::TTempBaseLayout m_Layout;
    std::shared_ptr<shared::TVelmoFileSystemHelper> m_pFiles = std::make_shared<shared::TVelmoFileSystemHelper>(
        m_Layout.baseDirectory(), std::make_shared<shared::TFileSystemHelper>());
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>(m_pFiles);
    // Shared by all sessions that one test makes, in sending order.
    std::vector<std::shared_ptr<proto::GameclientMessage>> m_Sent;
    TQuestLogController m_Controller{&m_Engine, m_pRoot.get()};
};

TEST_F(TQuestLogControllerTest, openingShouldAskForTheQuestLogAndListTheAnswerSortedByName)
{
    const auto pSession = makeLiveSession();
    m_Controller.connectToGameSession(pSession);

    m_Controller.handleGameAction(std::make_shared<input::TGameActionSimple>(input::GameActionTypeShowQuestlog));
    ASSERT_NE(m_Controller.getDialogItem(), nullptr);
    EXPECT_TRUE(TDialogControllerBase::isAnyDialogOpen());
    EXPECT_EQ(sentTypes(), std::vector{proto::EGameclientMessageType_GetQuestLog});

    // Has to live while the names are read. A completed line gets its name filled into the
    // pattern, so "A" is shown as "A (done)"; an open line keeps its plain name.
    const testsupport::TPlaceholderTranslator translator(
        std::map<QString, QString>{{QStringLiteral("quest_line_completed"), QStringLiteral("%1 (done)")}});
    // The ids arrive as 3, 1, 2, 4 and must be listed as 1, 2, 4, 3.
    receiveQuestLog(*pSession, {{3, "b", false}, {1, "A", true}, {2, "a", false}, {4, "a", true}});
    // Upper case before lower case; equal names keep the server's order.
    EXPECT_EQ(shownQuestLines(), (QStringList{"A (done)", "a", "a (done)", "b"}));
    const QList<QObject *> lines = m_Controller.questLines();
    ASSERT_EQ(lines.size(), 4);
    // The ids pin down the order of the two lines named "a": 2 was sent before 4 and stays ahead
    // of it.
    EXPECT_EQ(lines[0]->property("questLineID").toInt(), 1);
    EXPECT_EQ(lines[1]->property("questLineID").toInt(), 2);
    EXPECT_EQ(lines[2]->property("questLineID").toInt(), 4);
    EXPECT_EQ(viewCount("questLinesTable"), 4) << "the view lists what the controller holds";

    // Opening again starts from an empty list and asks once more.
    QSignalSpy listChanges(&m_Controller, &TQuestLogController::questLinesChanged);
    // The dialog is still open at this point. Showing it again must empty the four lines at once,
    // with a single change signal, and not wait for the new answer.
    m_Controller.showDialog();
    EXPECT_TRUE(m_Controller.questLines().isEmpty());
    EXPECT_EQ(listChanges.count(), 1);
    ASSERT_EQ(sentTypes().size(), 2u);
    EXPECT_EQ(sentTypes().back(), proto::EGameclientMessageType_GetQuestLog);

    // An action of another type must not cause a third request.
    m_Controller.handleGameAction(std::make_shared<input::TGameActionSimple>(input::GameActionTypeShowPrey));
    EXPECT_EQ(sentTypes().size(), 2u) << "other actions are not the quest log's";
}

TEST_F(TQuestLogControllerTest, choosingAQuestLineShouldEmptyItsPartsAtOnceAndShowOnlyTheChosenLinesAnswer)
{
    const auto pSession = makeLiveSession();
    m_Controller.connectToGameSession(pSession);
    m_Controller.showDialog();
    receiveQuestLog(*pSession, {{10, "Mine", false}, {11, "Mill", false}});

    m_Controller.questLineDetailsRequest(10);
    // Entry 0 is the quest log request sent by showDialog, entry 1 the request for the chosen
    // line.
    ASSERT_EQ(m_Sent.size(), 2u);
    EXPECT_EQ(m_Sent[1]->type(), proto::EGameclientMessageType_GetQuestLine);
    EXPECT_EQ(m_Sent[1]->GetExtension(proto::GameclientMessageGetQuestLine::payload).quest_id(), 10u);
    EXPECT_EQ(m_Controller.selectedQuestLineId(), 10);

    // "Entrance" sorts before "shaft" because upper case comes first. The two parts named "shaft"
    // stay in the order sent, "go down" before "come up", so the description plays no part in the
    // sorting.
    receiveQuestLine(*pSession, 10, {{"shaft", "go down"}, {"Entrance", "find it"}, {"shaft", "come up"}});
    EXPECT_EQ(shownParts(), (QStringList{"Entrance: find it", "shaft: go down", "shaft: come up"}));
    EXPECT_EQ(viewCount("questFlagsTable"), 3);

    // Created after the first answer has been shown, so it counts only the emptying that the next
    // choice causes.
    QSignalSpy partChanges(&m_Controller, &TQuestLogController::selectedQuestLinePartsChanged);
    m_Controller.questLineDetailsRequest(11);
    EXPECT_TRUE(m_Controller.selectedQuestLineParts().isEmpty()) << "emptied before the server answers";
    EXPECT_EQ(partChanges.count(), 1);

    // The answer to the earlier request comes late: it is no longer the chosen line's.
    receiveQuestLine(*pSession, 10, {{"shaft", "go down"}});
    EXPECT_TRUE(m_Controller.selectedQuestLineParts().isEmpty());
    receiveQuestLine(*pSession, 11, {{"wheel", "repair"}});
    EXPECT_EQ(shownParts(), QStringList{"wheel: repair"});

    // The selection and its parts survive closing and reopening.
    m_Controller.closeButtonPressed();
    EXPECT_EQ(m_Controller.getDialogItem(), nullptr);
    m_Controller.showDialog();
    EXPECT_EQ(m_Controller.selectedQuestLineId(), 11);
    EXPECT_EQ(shownParts(), QStringList{"wheel: repair"});
}

TEST_F(TQuestLogControllerTest, aReplayShouldListWhatItReplaysButSendNoRequest)
{
    const auto pReplay = makeSession<TReplaySession, game::TSessiondumpGameSessionMetaInfo>();
    m_Controller.connectToGameSession(pReplay);

    m_Controller.showDialog();
    receiveQuestLog(*pReplay, {{5, "Tower", false}});
    m_Controller.questLineDetailsRequest(5);
    receiveQuestLine(*pReplay, 5, {{"top", "climb"}});

    // The recorder was connected in makeSession, so an empty list means that neither opening nor
    // choosing put a request on the outgoing side.
    EXPECT_TRUE(m_Sent.empty());
    EXPECT_EQ(shownQuestLines(), QStringList{"Tower"});
    EXPECT_EQ(shownParts(), QStringList{"top: climb"});
}

TEST_F(TQuestLogControllerTest, aSessionChangeShouldCloseTheDialogAndForgetThePreviousSession)
{
    const auto pOld = makeLiveSession();
    m_Controller.connectToGameSession(pOld);
    m_Controller.showDialog();
    receiveQuestLog(*pOld, {{1, "Old", false}});
    m_Controller.questLineDetailsRequest(1);
    receiveQuestLine(*pOld, 1, {{"old part", "of another character"}});

    const auto pNew = makeLiveSession();
    // Arrives before the controller is connected, so connecting has to clear data that the new
    // session already received. Without that, "Stale" would show up in the dialog.
    receiveQuestLog(*pNew, {{2, "Stale", false}});
    QSignalSpy closed(&m_Controller, &TDialogControllerBase::closedDialog);
    m_Controller.connectToGameSession(pNew);

    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(m_Controller.getDialogItem(), nullptr);
    // The open state is asked of the class and not of this controller. If closing on a session
    // change did not reset it, a dialog would still count as open.
    EXPECT_FALSE(TDialogControllerBase::isAnyDialogOpen());
    EXPECT_TRUE(pNew->getQuestLogStorage()->getQuestLines().empty()) << "the new session's storage starts empty";
    EXPECT_TRUE(m_Controller.questLines().isEmpty());
    EXPECT_TRUE(m_Controller.selectedQuestLineParts().isEmpty());
    // 0 is the id that stands for no chosen line.
    EXPECT_EQ(m_Controller.selectedQuestLineId(), 0);

    // The old session is still alive and still handles messages, so only the controller's dropped
    // connection keeps this line out.
    receiveQuestLog(*pOld, {{3, "From the old session", false}});
    EXPECT_TRUE(m_Controller.questLines().isEmpty()) << "the old session no longer reaches the dialog";
    receiveQuestLog(*pNew, {{4, "New", false}});
    EXPECT_EQ(shownQuestLines(), QStringList{"New"});

    // Null is a valid argument and means no session: the lists are emptied and later calls must
    // still work.
    m_Controller.connectToGameSession(nullptr);
    EXPECT_TRUE(m_Controller.questLines().isEmpty());
    m_Controller.showDialog();
    m_Controller.questLineDetailsRequest(4);
    EXPECT_NE(m_Controller.getDialogItem(), nullptr) << "without a session the dialog opens empty";
    EXPECT_EQ(m_Controller.selectedQuestLineId(), 0) << "nothing was asked, so nothing is selected";
}

} // namespace

/*
 * Takes server dialogs and text editors through a whole game session, once against a live test
 * server and once in a replay. In the live case, hand-written wire bytes go in at the server, come
 * out as handler signals, and the answers given to the handlers are compared byte for byte with
 * what the server received. The replay case emits the message queue's signals directly and expects
 * the dialogs to open while no client message becomes ready. Login has to be complete before the
 * live dialog messages are sent, which the fixture sees to.
 */
#include <gtest/gtest.h>
#include <QSignalSpy>
#include "support/TGeneratedAppearances.h"
#include "support/TEventLoop.h"
#include "support/TReplayTestSession.h"
#include "support/TTempBaseLayout.h"
#include "support/TTestGameServer.h"
#include "support/TTestServerMetaInfo.h"
#include "support/TWire.h"
#include "config/TClientOptions.h"
#include "protocol/TProtocolMessageQueue.h"
#include "shared/TFileSystemHelper.h"
#include "velmoshared/TVelmoFileSystemHelper.h"
#include "authentication/TLoginProtocolMessageHandler.h"
#include "game/TEditTextProtocolMessageHandler.h"
#include "game/TGameserverGameSession.h"
#include "game/TGameserverGameSessionMetaInfo.h"
#include "game/TServerModalDialogProtocolMessageHandler.h"

namespace velmo::game {
namespace {

using testsupport::TTestGameServer;
using testsupport::TWire;
using testsupport::waitUntil;

constexpr quint8 NoExtraByte = 0xFF;

// Makes the login handler public so that the fixture can poll it for the end of the login. The
// inherited constructors add no behaviour to the session.
class TLiveDialogsSession : public TGameserverGameSession
{
public:
    using TGameserverGameSession::m_pLoginProtocolMessageHandler;
    using TGameserverGameSession::TGameserverGameSession;
};

class TServerDialogsSessionTest : public ::testing::Test
{
protected:
    // Connects a session to m_Server and returns it once it is logged in. The order matters: the
    // success message answers a login that the server has already seen, and the loop then runs
    // until the handler has taken it in. The checks are EXPECT because googletest's ASSERT macros
    // need a void function, so a failed login is reported and the session is still returned.
    std::shared_ptr<TLiveDialogsSession> loggedInLiveSession()
    {
        const auto pMetaInfo = testsupport::testServerMetaInfo(m_Server);
        auto pSession = std::make_shared<TLiveDialogsSession>(m_pFiles, velmo::testsupport::loadGeneratedAppearances(),
                                                              velmo::testsupport::generatedAppearanceInstanceFactory(),
                                                              m_pOptions, nullptr, nullptr);
        pSession->initializeWithMetaInfo(pMetaInfo);
        pSession->startGameserverLogin();
        EXPECT_TRUE(m_Server.waitForLogin());
        m_Server.sendMessages(TTestGameServer::loginSuccessMessage());
        EXPECT_TRUE(waitUntil([&] { return pSession->m_pLoginProtocolMessageHandler->isLoggedIn(); }));
        return pSession;
    }

    // Members are built in the order they are declared: m_pFiles reads the base directory of
    // m_Layout, and m_pOptions takes m_pFiles. Moving one of them up would use a member before it
    // exists.
    TTestGameServer m_Server;
    testsupport::TTempBaseLayout m_Layout;
    std::shared_ptr<shared::TVelmoFileSystemHelper> m_pFiles = std::make_shared<shared::TVelmoFileSystemHelper>(
        m_Layout.baseDirectory(), std::make_shared<shared::TFileSystemHelper>());
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>(m_pFiles);
};

TEST_F(TServerDialogsSessionTest, liveServerDialogsAndTextsShouldArriveAndTheirAnswersReachTheServer)
{
    auto pSession = loggedInLiveSession();
    const auto pDialogs = pSession->getServerModalDialogProtocolMessageHandler();
    const auto pTexts = pSession->getEditTextProtocolMessageHandler();
    ASSERT_NE(pDialogs, nullptr);
    ASSERT_NE(pTexts, nullptr);
    // A spy records emissions from its construction onwards, so all four are in place before the
    // messages are sent.
    QSignalSpy dialogs(pDialogs.get(), &TServerModalDialogProtocolMessageHandler::openModalDialog);
    QSignalSpy texts(pTexts.get(), &TEditTextProtocolMessageHandler::requestEditTextDialog);
    QSignalSpy lists(pTexts.get(), &TEditTextProtocolMessageHandler::requestEditListDialog);
    QSignalSpy guild(pTexts.get(), &TEditTextProtocolMessageHandler::requestEditGuildMessageDialog);

    TWire messages;
    // On the wire an entry is its label and then its id, while the parsed entry has the id first:
    // "Go" followed by 5 becomes {5, "Go"}. Both lists start with their number of entries.
    messages.u8(250).u32(77).str("Ferry").str("Where to?");
    messages.u8(2).str("Go").u8(5).str("Stay").u8(9); // buttons
    messages.u8(1).str("North").u8(3);                // choices
    // The escape button comes before the enter button, and both are ids, not positions: 9 is
    // "Stay" and 5 is "Go". Swapped bytes would still parse, so the two checks below use different
    // values.
    messages.u8(9).u8(5).u8(1);                       // escape, enter, persistent
    messages.u8(150).u32(0x0A0B0C0D).u16(3505).u8(NoExtraByte).u16(500).str("old").str("Olaf").str("");
    messages.u8(151).u8(2).u32(31).str("Anna");
    messages.u8(174).str("Welcome");
    m_Server.sendMessages(messages);
    // The guild message is the last of the batch. Once it has arrived, the three before it have
    // been handled, so their spies are checked without a wait of their own.
    ASSERT_TRUE(waitUntil([&] { return !guild.isEmpty(); }));

    ASSERT_EQ(dialogs.count(), 1);
    const auto dialog = dialogs.at(0).at(0).value<TServerModalDialogData>();
    EXPECT_EQ(dialog.m_DialogId, 77u);
    EXPECT_EQ(dialog.m_Text, QStringLiteral("Where to?"));
    EXPECT_EQ(dialog.m_Buttons, (std::vector<TServerModalDialogData::TEntry>{{5, "Go"}, {9, "Stay"}}));
    EXPECT_EQ(dialog.m_Choices, (std::vector<TServerModalDialogData::TEntry>{{3, "North"}}));
    EXPECT_EQ(dialog.m_DefaultEscapeButton, 9u);
    EXPECT_EQ(dialog.m_DefaultEnterButton, 5u);
    EXPECT_TRUE(dialog.m_Persistent);
    ASSERT_EQ(texts.count(), 1);
    EXPECT_EQ(texts.at(0).at(0).value<TEditIdentifier>(), 0x0A0B0C0Du);
    // The 500 and "Olaf" written into message 150 come out as the signal's arguments 2 and 4.
    EXPECT_EQ(texts.at(0).at(2).value<std::size_t>(), 500u);
    EXPECT_EQ(texts.at(0).at(4).toString(), QStringLiteral("Olaf"));
    ASSERT_EQ(lists.count(), 1);
    EXPECT_EQ(lists.at(0).at(2).value<EEditListType>(), EditListType2);
    EXPECT_EQ(guild.at(0).at(0).toString(), QStringLiteral("Welcome"));

    // Taken after the login, so that mid(before) leaves just the answers given below.
    const int before = m_Server.clientMessages().size();
    pDialogs->answerModalDialog(77, 9, 3);
    pTexts->answerEditText(0x0A0B0C0D, QStringLiteral("new"));
    // The list type is the last argument here but the first byte after the message type on the
    // wire: 138, then 2, then 31 as four bytes, then the text.
    pTexts->answerEditList(31, QStringLiteral("Anna\nBert"), 2);
    pTexts->answerEditGuildMessage(QStringLiteral("Hi"));
    ASSERT_TRUE(m_Server.waitForClientMessages(before + 4));
    // QList::value gives an empty array for an index out of range, so a lost answer fails a
    // comparison and does not abort the test.
    const QList<QByteArray> sent = m_Server.clientMessages().mid(before);
    EXPECT_EQ(sent.value(0), QByteArray(TWire{249}.u32(77).u8(9).u8(3)));
    EXPECT_EQ(sent.value(1), QByteArray(TWire{137}.u32(0x0A0B0C0D).str("new")));
    EXPECT_EQ(sent.value(2), QByteArray(TWire{138}.u8(2).u32(31).str("Anna\nBert")));
    EXPECT_EQ(sent.value(3), QByteArray(TWire{156}.str("Hi")));
    EXPECT_TRUE(m_Server.violations().isEmpty()) << m_Server.violations().join(", ").toStdString();
}

TEST_F(TServerDialogsSessionTest, aReplayShouldShowServerDialogsButSendNoAnswers)
{
    testsupport::TReplayTestSessionMaker sessions;
    auto pSession = sessions.makeSession();
    const auto pQueue = pSession->getProtocolMessageQueue();
    QSignalSpy dialogs(pSession->getServerModalDialogProtocolMessageHandler().get(),
                       &TServerModalDialogProtocolMessageHandler::openModalDialog);
    QSignalSpy guild(pSession->getEditTextProtocolMessageHandler().get(),
                     &TEditTextProtocolMessageHandler::requestEditGuildMessageDialog);
    QSignalSpy sent(pQueue.get(), &protocol::TProtocolMessageQueue::clientMessageReadyToProcess);

    // The signals are emitted without any wire bytes, and default messages are enough because the
    // test counts openings, not contents. The counts are read straight afterwards, so the session
    // has to handle both signals synchronously.
    Q_EMIT pQueue->receivedShowModalDialogMessage(protobuf::protocol::GameserverMessageShowModalDialog());
    Q_EMIT pQueue->receivedEditGuildMessageMessage(protobuf::protocol::GameserverMessageEditGuildMessage());
    EXPECT_EQ(dialogs.count(), 1);
    EXPECT_EQ(guild.count(), 1);

    pSession->getServerModalDialogProtocolMessageHandler()->answerModalDialog(1, 2, 3);
    pSession->getEditTextProtocolMessageHandler()->answerEditText(1, QStringLiteral("x"));
    pSession->getEditTextProtocolMessageHandler()->answerEditGuildMessage(QStringLiteral("x"));
    // A message that must not come gives nothing to wait for. The event loop runs for 50
    // milliseconds so that a queued delivery would have reached the spy before it is checked.
    testsupport::processEventsFor(50);
    EXPECT_TRUE(sent.isEmpty());
}

} // namespace
} // namespace velmo::game

/*
 * Checks how the chat mode changes on switch requests, toggling, ending the temporary mode and a
 * disconnect. A request for the temporary mode works only from off, and that mode falls back to
 * off, while the permanent one outlasts a disconnect.
 */
#include <memory>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include "input/actions/TGameActionSimple.h"
#include "input/actions/TGameActionSwitchChatMode.h"
#include "chat/TChatModeManager.h"

namespace velmo::chat {
namespace {

struct TSwitchCase
{
    int m_From;
    int m_Requested;
    int m_Expected;
};

TEST(TChatModeManagerTest, SwitchRequestsSetTheModeButTemporarilyOnOnlyFromOff)
{
    // 1 -> 2 stays at 1, so a temporary request does not weaken a mode that is already on; 3 and
    // -1 are no modes and change nothing.
    const std::vector<TSwitchCase> cases{
        {0, 1, 1}, {1, 0, 0}, {2, 0, 0}, {0, 2, 2}, {1, 2, 1}, {2, 1, 1}, {1, 3, 1}, {0, -1, 0},
    };
    for (const TSwitchCase &row : cases) {
        SCOPED_TRACE(testing::Message() << row.m_From << " -> " << row.m_Requested);
        TChatModeManager manager;
        manager.setChatMode(row.m_From);
        // Attached after the starting mode is set, so it counts just the signal of the request.
        QSignalSpy changed(&manager, &TChatModeManager::chatModeChanged);

        manager.handleGameAction(std::make_shared<input::TGameActionSwitchChatMode>(row.m_Requested));

        EXPECT_EQ(manager.chatMode(), row.m_Expected);
        EXPECT_EQ(changed.count(), row.m_Expected == row.m_From ? 0 : 1);
    }
}

TEST(TChatModeManagerTest, OtherActionsAreIgnored)
{
    TChatModeManager manager;
    // A type code next to the real one, so the manager has to check the type before it reads a
    // mode.
    manager.handleGameAction(std::make_shared<input::TGameActionSimple>(input::GameActionTypeSwitchChatMode + 1));
    manager.handleGameAction(nullptr);
    EXPECT_EQ(manager.chatMode(), TChatModeManager::ChatModeOff);
}

TEST(TChatModeManagerTest, TogglingAndEndingTheTemporaryMode)
{
    TChatModeManager manager;
    manager.toggleChatMode();
    EXPECT_EQ(manager.chatMode(), TChatModeManager::ChatModeOn);
    manager.endTemporaryChatMode();
    EXPECT_EQ(manager.chatMode(), TChatModeManager::ChatModeOn);
    manager.toggleChatMode();
    EXPECT_EQ(manager.chatMode(), TChatModeManager::ChatModeOff);

    manager.setChatMode(TChatModeManager::ChatModeTemporarilyOn);
    manager.switchChatModeOnIfOff();
    EXPECT_EQ(manager.chatMode(), TChatModeManager::ChatModeTemporarilyOn);
    manager.onCurrentGamesessionDisconnected();
    EXPECT_EQ(manager.chatMode(), TChatModeManager::ChatModeOff);
    manager.switchChatModeOnIfOff();
    EXPECT_EQ(manager.chatMode(), TChatModeManager::ChatModeOn);
    manager.onCurrentGamesessionDisconnected();
    EXPECT_EQ(manager.chatMode(), TChatModeManager::ChatModeOn);

    manager.setChatMode(TChatModeManager::ChatModeTemporarilyOn);
    // Toggling treats the temporary mode as on, so it goes to off and not to the permanent mode.
    manager.toggleChatMode();
    EXPECT_EQ(manager.chatMode(), TChatModeManager::ChatModeOff);
}

} // namespace
} // namespace velmo::chat

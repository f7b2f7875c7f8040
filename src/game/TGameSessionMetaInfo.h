#pragma once
#include <memory>
#include "input/TPlayerMovementIntentHandlerConfiguration.h"
#include "protocol/TProtocolMessageQueueConfiguration.h"
namespace velmo::game {

/// What session to build, with the settings the client fills in from config.ini and the login.
class TGameSessionMetaInfo
{
public:
    enum EType { Gameserver = 0, Sessiondump = 1, TutorialSessiondump = 2 };

    TGameSessionMetaInfo() = default;
    virtual ~TGameSessionMetaInfo() = default;
    virtual int getType() const = 0;

    /// Empty means no simulated lag.
    std::shared_ptr<protocol::TProtocolMessageQueueConfiguration> m_pQueueConfiguration;
    unsigned int m_MaximumNumberOfEffects = 0;
    unsigned int m_MaximumChatBacklogLength = 0;
    std::shared_ptr<input::TPlayerMovementIntentHandlerConfiguration> m_pMovementConfiguration =
        std::make_shared<input::TPlayerMovementIntentHandlerConfiguration>();
};

} // namespace velmo::game

/*
 * Copies configuration, credentials and character into session descriptions; nothing is started
 * here. The tutorial entry, when there is one, goes ahead of the live entry, which every completed
 * build contains. Each entry gets its own queue configuration from the helper, so the two share no
 * lag settings object. A game server key that cannot be read is logged and does not stop the
 * build.
 */
#include "TGameSessionMetaInfoBuilder.h"
#include <QDebug>
#include "authentication/TCharacterLoginData.h"
#include "authentication/TLoginCredentials.h"
#include "config/TVelmoConfig.h"
#include "game/TGameserverGameSessionMetaInfo.h"
#include "game/TTutorialSessiondumpGameSessionMetaInfo.h"
#include "velmoshared/ClientFileNames.h"
#include "velmoshared/ConfigKeys.h"

namespace velmo::client {
namespace {

// Makes a new object on every call, with both lags as they are configured at that moment.
std::shared_ptr<protocol::TProtocolMessageQueueConfiguration> queueConfiguration(const config::TVelmoConfig &config)
{
    auto pConfiguration = std::make_shared<protocol::TProtocolMessageQueueConfiguration>();
    pConfiguration->m_SimulatedGameclientLag = config.getSimulatedGameclientLag();
    pConfiguration->m_SimulatedGameserverLag = config.getSimulatedGameserverLag();
    return pConfiguration;
}

} // namespace

// The configuration is shared, not copied: each build reads its current values, and it must not be
// null, since build dereferences it unconditionally.
TGameSessionMetaInfoBuilder::TGameSessionMetaInfoBuilder(std::shared_ptr<config::TVelmoConfig> config)
    : m_pConfig(std::move(config))
{
}

std::vector<std::shared_ptr<game::TGameSessionMetaInfo>>
TGameSessionMetaInfoBuilder::build(const authentication::TLoginCredentials &credentials,
                                   const authentication::TCharacterLoginData &character, int contentCatalogVersion) const
{
    using namespace shared::configkeys;
    std::vector<std::shared_ptr<game::TGameSessionMetaInfo>> metaInfos;
    if (character.m_Tutorial) {
        auto pTutorial = std::make_shared<game::TTutorialSessiondumpGameSessionMetaInfo>();
        pTutorial->m_DumpFileName = shared::filenames::TutorialSessiondump;
        pTutorial->m_MaximumNumberOfEffects = m_pConfig->getMaximumNumberOfEffects();
        pTutorial->m_MaximumChatBacklogLength = m_pConfig->getMaxChatBacklogLength();
        pTutorial->m_TimeLapseFactor = m_pConfig->getTimeLapseFactor();
        pTutorial->m_pQueueConfiguration = queueConfiguration(*m_pConfig);
        // This entry carries only the name, the sex and the session key, where the live one below
        // takes both login structures whole.
        pTutorial->m_CharacterName = character.m_CharacterName;
        pTutorial->m_IsMale = character.m_IsMale;
        pTutorial->m_ProgressUploadUrl = m_pConfig->getTutorialProgressWebService();
        pTutorial->m_SessionKey = credentials.m_SessionKey;
        metaInfos.push_back(pTutorial);
    }
    auto pLive = std::make_shared<game::TGameserverGameSessionMetaInfo>();
    pLive->m_MaximumNumberOfEffects = m_pConfig->getMaximumNumberOfEffects();
    pLive->m_MaximumChatBacklogLength = m_pConfig->getMaxChatBacklogLength();
    // Written through without being created here, so the live entry must already own a movement
    // configuration once it is constructed.
    pLive->m_pMovementConfiguration->m_MinPercentageOfCurrentMovementBeforeSendNext =
        m_pConfig->getDouble(SectionMovement, MinPercentageOfCurrentMovementBeforeSendNext, 1.0);
    pLive->m_pMovementConfiguration->m_MaxMillisecondsToFinishCurrentMovementBeforeSendNext =
        m_pConfig->getMaxMillisecondsToFinishCurrentMovementBeforeSendNext();
    pLive->m_pQueueConfiguration = queueConfiguration(*m_pConfig);
    pLive->m_LoginCredentials = credentials;
    pLive->m_Character = character;
    pLive->m_ContentCatalogVersion = contentCatalogVersion;
    // Only the key lookup is guarded: an exception from another getter leaves build, and the
    // caller gets no list.
    try {
        pLive->m_GameserverRsaModulus = m_pConfig->getGameserverRsaModulus();
    } catch (const std::exception &error) {
        // Left empty: the session then refuses to log in and says why; there is no fallback key.
        qWarning() << "No usable game server key:" << error.what();
    }
    metaInfos.push_back(pLive);
    return metaInfos;
}

} // namespace velmo::client

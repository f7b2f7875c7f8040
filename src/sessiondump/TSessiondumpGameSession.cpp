/*
 * Runs a game session from a recorded dump. Initialising builds the session and its player,
 * connectSession starts the playback, and calls to advanceSessiondumpPlayback then move it on. The
 * dump's bytes pass through one reader, shared by the factory's chain and the translator, towards
 * the protocol message queue. The two clock members name the same object, so pausing or rescaling
 * it affects session and player alike.
 */
#include "TSessiondumpGameSession.h"
#include <QBuffer>
#include "protocol/ISpecialAppearancesForProtocolParsing.h"
#include "protocol/TProtobufServerMessageTranslator.h"
#include "protocol/TProtocolReader.h"
#include "protocol/TProtocolServerMessageProcessor.h"
#include "shared/TIODeviceReader.h"
#include "shared/TTimeLapseClockService.h"
#include "velmoshared/TVelmoFileSystemHelper.h"
#include "game/TGameActionRouter.h"
#include "game/TSessiondumpGameSessionMetaInfo.h"
#include "sessiondump/SessiondumpLogging.h"
#include "sessiondump/TSessiondumpFactory.h"
#include "sessiondump/TSessiondumpPlayer.h"

namespace velmo::sessiondump {

// The player clock is copied from m_pSessionClock, which works because members are initialised in
// declaration order and the session clock is declared first. The inherited m_pClockService it
// wraps is ready by then, since base classes are constructed before members.
TSessiondumpGameSession::TSessiondumpGameSession(
    const std::shared_ptr<shared::TVelmoFileSystemHelper> &pFileSystemHelper,
    const std::shared_ptr<appearances::TAppearancesManager> &pAppearancesManager,
    const std::shared_ptr<appearances::TAppearanceInstanceFactory> &pAppearanceInstanceFactory,
    const std::shared_ptr<config::TClientOptions> &pClientOptions,
    const std::shared_ptr<shared::TVelmoClipboardHelper> &pClipboardHelper,
    const std::shared_ptr<shared::TVelmoUrlTools> &pUrlTools)
    : TGameSessionBase(pFileSystemHelper, pAppearancesManager, pAppearanceInstanceFactory, pClientOptions, pClipboardHelper, pUrlTools),
      m_pSessionClock(std::make_shared<shared::TTimeLapseClockService>(m_pClockService)),
      m_pSessiondumpPlayerClock(m_pSessionClock)
{
}

TSessiondumpGameSession::~TSessiondumpGameSession()
{
    qCDebug(lcSessiondump) << "sessiondump game session terminated";
}

void TSessiondumpGameSession::initializeWithMetaInfo(std::shared_ptr<game::TGameSessionMetaInfo> pMetaInfo)
{
    TGameSessionBase::initializeWithMetaInfo(pMetaInfo);
    // Must be set before createSessiondumpPlayer runs, because openSessiondumpData takes the
    // dump's file name from this member and not from a parameter.
    m_pMetaInfo = requireMetaInfo<game::TSessiondumpGameSessionMetaInfo>(pMetaInfo);
    // The handlers are wired before the providers exist, unlike the live session, which
    // connects after creating everything.
    createStorages(pMetaInfo);
    createProtocolMessageHandlers();
    connectProtocolMessageHandlers();
    createRenderProviders();
    createGameActionProvidersAndHandlers();
    connectGameActionRouting();
    // Reading the dump can throw in here. On a first initialisation m_pSessiondumpPlayer is then
    // still empty, so a later connectSession answers with disconnected().
    createSessiondumpPlayer(m_pMetaInfo);
}

void TSessiondumpGameSession::connectSession()
{
    if (!m_pSessiondumpPlayer) {
        qCWarning(lcSessiondump) << "sessiondump game session connected before it was initialized";
        // Without a player no playback can start, so the client is told at once and does not wait
        // for a connected() that would not come.
        Q_EMIT disconnected();
        return;
    }
    m_pSessiondumpPlayer->startPlayback();
    // A broken header has already ended the replay through finished(), that is disconnected().
    if (!m_pSessiondumpPlayer->hasFailed()) {
        Q_EMIT connected();
    }
}

void TSessiondumpGameSession::disconnectSession()
{
    // Only the clock is paused: the player stays in place, and no disconnected() is emitted from
    // here.
    m_pSessionClock->pause();
}

void TSessiondumpGameSession::advanceSessiondumpPlayback()
{
    // Calls made before initialisation are ignored without a warning.
    if (m_pSessiondumpPlayer) {
        m_pSessiondumpPlayer->advancePlayback();
    }
}

std::shared_ptr<shared::IClockService> TSessiondumpGameSession::getClockService() const
{
    // Returns the replay clock and not the one it wraps, so whoever asks the session for time
    // follows the replay's speed and pauses.
    return m_pSessionClock;
}

std::shared_ptr<shared::TTimeLapseClockService> TSessiondumpGameSession::getSessiondumpPlayerClock() const
{
    return m_pSessiondumpPlayerClock;
}

std::shared_ptr<shared::TIODeviceReader> TSessiondumpGameSession::openSessiondumpData()
{
    auto pBuffer = std::make_shared<QBuffer>();
    pBuffer->setData(m_pFileSystemHelper->readTutorialResource(m_pMetaInfo->m_DumpFileName));
    // The byte order is named explicitly because QDataStream defaults to big-endian, which would
    // swap the bytes of each multi-byte number.
    return std::make_shared<shared::TIODeviceReader>(pBuffer, QDataStream::LittleEndian);
}

void TSessiondumpGameSession::createSessiondumpPlayer(std::shared_ptr<game::TSessiondumpGameSessionMetaInfo> pMetaInfo)
{
    const auto pDumpReader = openSessiondumpData();
    const auto pFactory = std::make_shared<TSessiondumpFactory>();
    // The translator reads through the same pDumpReader as the factory's chain, so both move
    // through the dump together; a separate buffer would have its own position.
    auto pTranslator = std::make_shared<protocol::TProtobufServerMessageTranslator>(
        getSpecialAppearances(), std::make_shared<protocol::TProtocolReader>(pDumpReader));
    // Not strict: a message the translator does not know is passed on as unknown.
    auto pServerMessageProcessor =
        std::make_shared<protocol::TProtocolServerMessageProcessor>(pTranslator, getProtocolMessageQueue(), false);
    auto pProcessor = pFactory->createProcessor(pDumpReader, pServerMessageProcessor);
    m_pSessiondumpPlayerClock->setTimeLapseFactor(pMetaInfo->m_TimeLapseFactor);
    m_pSessiondumpPlayer = std::make_shared<TSessiondumpPlayer>(pProcessor, m_pSessiondumpPlayerClock);

    const auto pRouter = getGameActionRouter()->getInternalRouter();
    // Forwards one signal as another without a slot between them. It is connected before playback
    // starts, so an end reached during startPlayback is not missed.
    connect(m_pSessiondumpPlayer.get(), &TSessiondumpPlayer::finished, this, &IGameSession::disconnected);
    // With the connect below this links both ways: the router's actions reach the player, and the
    // player's actions go into the router.
    pRouter->subscribe(m_pSessiondumpPlayer.get(), &TSessiondumpPlayer::handleGameAction);
    connect(m_pSessiondumpPlayer.get(), &TSessiondumpPlayer::publishGameAction, pRouter.get(),
            &game::TInternalGameActionRouter::handleGameActionInternal);
    // Here this is the clock already given the factor above. A subclass that installs a separate
    // player clock needs both calls to keep the two at the same pace.
    m_pSessionClock->setTimeLapseFactor(pMetaInfo->m_TimeLapseFactor);
}

std::shared_ptr<const protocol::ISpecialAppearancesForProtocolParsing>
TSessiondumpGameSession::getSpecialAppearances() const
{
    return createSpecialAppearancesForProtocolParsing();
}

} // namespace velmo::sessiondump

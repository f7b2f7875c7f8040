/*
 * Runs the tutorial as a recorded session whose playback is steered by hints. Initialization reads
 * the dump and the hints together, then wires the hints processor and the tutorial's action
 * handler to one internal router, through which the hints' actions travel. Each playback tick sets
 * the next hint's time as the stop, publishes what is due and resumes once no hint holds the
 * replay back. The hints processor exists only after a successful load, and without it connecting
 * ends the session at once. Tutorial mode goes on after connecting and off at the first disconnect
 * that follows.
 */
#include "TTutorialSessiondumpGameSession.h"
#include <exception>
#include <QBuffer>
#include "chat/TLocalChatChannelIdentifier.h"
#include "chat/TServerLogChannelIdentifier.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "appearances/TAppearanceInstanceFactory.h"
#include "effects/TEffectGameActionHandler.h"
#include "input/actions/TGameActionChangeTutorialModeEnabled.h"
#include "protocol/TProtocolMessageQueue.h"
#include "shared/TIODeviceReader.h"
#include "shared/TJsonDocumentHttpPostSender.h"
#include "shared/TTimeLapseClockService.h"
#include "velmoshared/TVelmoFileSystemHelper.h"
#include "game/TGameActionRouter.h"
#include "game/TTutorialSessiondumpGameSessionMetaInfo.h"
#include "sessiondump/TSessiondumpPlayer.h"
#include "tutorial/TSessiondumpHintBase.h"
#include "tutorial/TSessiondumpHints.h"
#include "tutorial/TSessiondumpHintsProcessor.h"
#include "tutorial/TTutorialProgressUploader.h"
#include "tutorial/TTutorialSessiondumpGameActionHandler.h"
#include "tutorial/TutorialLogging.h"

namespace velmo::tutorial {

TTutorialSessiondumpGameSession::TTutorialSessiondumpGameSession(
    const std::shared_ptr<shared::TVelmoFileSystemHelper> &pFileSystemHelper,
    const std::shared_ptr<appearances::TAppearancesManager> &pAppearancesManager,
    const std::shared_ptr<appearances::TAppearanceInstanceFactory> &pAppearanceInstanceFactory,
    const std::shared_ptr<config::TClientOptions> &pClientOptions,
    const std::shared_ptr<shared::TVelmoClipboardHelper> &pClipboardHelper,
    const std::shared_ptr<shared::TVelmoUrlTools> &pUrlTools)
    : TSessiondumpGameSession(pFileSystemHelper, pAppearancesManager, pAppearanceInstanceFactory, pClientOptions, pClipboardHelper, pUrlTools)
{
    // A clock of its own for the replay, so that halting at a hint leaves the world running.
    m_pSessiondumpPlayerClock = std::make_shared<shared::TTimeLapseClockService>(m_pClockService);
}

TTutorialSessiondumpGameSession::~TTutorialSessiondumpGameSession() = default;

void TTutorialSessiondumpGameSession::initializeWithMetaInfo(std::shared_ptr<game::TGameSessionMetaInfo> pMetaInfo)
{
    // Builds the replay through this class's openSessiondumpData, so the hints are read by now.
    TSessiondumpGameSession::initializeWithMetaInfo(pMetaInfo);
    m_pTutorialMetaInfo = requireMetaInfo<game::TTutorialSessiondumpGameSessionMetaInfo>(pMetaInfo);
    // The factor is set on the replay's own clock, not on m_pClockService.
    m_pSessiondumpPlayerClock->setTimeLapseFactor(m_pTutorialMetaInfo->m_TimeLapseFactor);
    // After a failed load nothing below is made. m_pHintsProcessor then stays empty, which is what
    // connectSession and advanceSessiondumpPlayback test.
    if (!m_pHints) {
        return;
    }
    // After the player and premium handlers, which the base wiring connected before.
    getProtocolMessageQueue()->connectHandler(&protocol::TProtocolMessageQueue::receivedPlayerDataBasicMessage, this,
                                              &TTutorialSessiondumpGameSession::handlePlayerDataBasicMessage);
    connect(this, &IGameSession::disconnected, this, &TTutorialSessiondumpGameSession::onDisconnected);
    // The end can be signalled while advancePlayback is still running, which is why the flag is
    // read again right after that call.
    connect(getSessiondumpPlayer().get(), &sessiondump::TSessiondumpPlayer::finished, this,
            [this] { m_ReplayEnded = true; });

    const auto pRouter = getGameActionRouter()->getInternalRouter();
    using Router = game::TInternalGameActionRouter;
    m_pHintsProcessor = std::make_shared<TSessiondumpHintsProcessor>(m_pHints);
    // The processor is both a subscriber and, through the connection below, a source of the
    // router. That loop is how a skip published by a hint comes back to drop the hints it jumps
    // over.
    pRouter->subscribe(m_pHintsProcessor.get(), &TSessiondumpHintsProcessor::handleGameAction);
    connect(m_pHintsProcessor.get(), &TSessiondumpHintsProcessor::publishGameAction, pRouter.get(),
            &Router::handleGameActionInternal);

    // The parent is null because the shared pointer owns the uploader; a QObject parent would
    // delete it a second time.
    m_pProgressUploader = std::make_shared<TTutorialProgressUploader>(
        m_pTutorialMetaInfo->m_ProgressUploadUrl, m_pTutorialMetaInfo->m_SessionKey,
        m_pTutorialMetaInfo->m_CharacterName, nullptr, std::make_shared<shared::TJsonDocumentHttpPostSender>());
    m_pTutorialGameActionHandler = std::make_shared<TTutorialSessiondumpGameActionHandler>(
        m_pProgressUploader, m_pTutorialMetaInfo->m_CharacterName);
    // A progress hint reaches the uploader by this way: processor, router, this handler, then
    // uploadTutorialProgress.
    pRouter->subscribe(m_pTutorialGameActionHandler.get(), &TTutorialSessiondumpGameActionHandler::handleGameAction);
    connect(m_pTutorialGameActionHandler.get(), &TTutorialSessiondumpGameActionHandler::publishGameAction,
            pRouter.get(), &Router::handleGameActionInternal);
}

TSessiondumpHintChatChannels TTutorialSessiondumpGameSession::getHintChatChannels() const
{
    // The values fill the struct by position, so their order has to follow the order of its
    // members: local chat first, server log second.
    return {std::make_shared<chat::TLocalChatChannelIdentifier>(), std::make_shared<chat::TServerLogChannelIdentifier>()};
}

std::shared_ptr<shared::TIODeviceReader> TTutorialSessiondumpGameSession::openSessiondumpData()
{
    auto pBuffer = std::make_shared<QBuffer>();
    try {
        const shared::TTutorialSessiondumpData data = m_pFileSystemHelper->loadTutorialSessiondump();
        pBuffer->setData(data.m_Sessiondump);
        // If this throws, the buffer already holds the dump but m_pHints stays empty, and m_pHints
        // decides whether the tutorial runs.
        m_pHints = std::make_shared<TSessiondumpHints>(data.m_Hints, getHintChatChannels());
    } catch (const std::exception &error) {
        // The live session queued after the tutorial is still to start, so the tutorial is
        // dropped rather than failing the client's session start.
        m_LoadError = QString::fromUtf8(error.what());
        qCCritical(lcTutorial) << "the tutorial cannot run:" << error.what();
    }
    // A reader is returned after a failure too, so the base class gets one in either case; when
    // the loading itself failed, its buffer is empty.
    return std::make_shared<shared::TIODeviceReader>(pBuffer, QDataStream::LittleEndian);
}

void TTutorialSessiondumpGameSession::createGameActionProvidersAndHandlers()
{
    TSessiondumpGameSession::createGameActionProvidersAndHandlers();
    // The tutorial's field markers are effects on the map, made by the appearance instance
    // factory; without a factory they are left out.
    m_pEffectGameActionHandler = std::make_shared<effects::TEffectGameActionHandler>(getEffectStorage(), m_pAppearanceInstanceFactory);
    getGameActionRouter()->getInternalRouter()->subscribe(m_pEffectGameActionHandler.get(),
                                                          &effects::TEffectGameActionHandler::handleGameAction);
}

void TTutorialSessiondumpGameSession::connectSession()
{
    // No processor means that loading failed, with the reason in m_LoadError, or that
    // initializeWithMetaInfo has not got as far as making one.
    if (!m_pHintsProcessor) {
        qCWarning(lcTutorial) << "tutorial skipped:"
                              << (m_LoadError.isEmpty() ? QStringLiteral("not initialized") : m_LoadError);
        Q_EMIT disconnected();
        return;
    }
    TSessiondumpGameSession::connectSession();
    // A dump whose header is broken has already ended the replay.
    const auto pPlayer = getSessiondumpPlayer();
    // If the replay has already ended, its disconnect may be over, and a mode switched on now
    // would have nothing left to switch it off.
    if (pPlayer && !pPlayer->hasFailed() && !m_ReplayEnded) {
        publishTutorialMode(true);
    }
}

void TTutorialSessiondumpGameSession::disconnectSession()
{
    TSessiondumpGameSession::disconnectSession();
    // The base call may already have led here through the disconnected signal. The second run then
    // does nothing, because m_TutorialModeEnabled is false by that time.
    onDisconnected();
}

void TTutorialSessiondumpGameSession::advanceSessiondumpPlayback()
{
    const auto pPlayer = getSessiondumpPlayer();
    // Resuming an ended replay would announce its end again at every tick.
    if (!pPlayer || !m_pHintsProcessor || m_ReplayEnded || pPlayer->hasFailed()) {
        return;
    }
    try {
        // The stop is set anew at every tick, since the current hint may have changed through a
        // skip or a met condition. A hint at 5000 gives a stop of 5000; with all hints done there
        // is none.
        const auto pCurrentHint = m_pHintsProcessor->getCurrentHint();
        pPlayer->setStopTimestamp(pCurrentHint ? pCurrentHint->getTimestamp()
                                               : sessiondump::TSessiondumpPlayer::NoStopTimestamp);
        pPlayer->advancePlayback();
        if (m_ReplayEnded) {
            return;
        }
        // Read once, so that both checks below speak of the same moment. With a time of 5000, a
        // skip to 9000 leaves a hint at 9000 current, which is not due at 5000, and the replay
        // resumes.
        const qint64 time = pPlayer->getElapsedTime();
        if (m_pHintsProcessor->hasDueHint(time)) {
            // Announced before the hints' actions go out, so listeners hear of the halt first.
            Q_EMIT pPlayer->paused();
            m_pHintsProcessor->processDueHints(time);
        }
        // A condition still waiting at its time keeps the hint due, so the replay is not resumed
        // and the next tick asks again.
        if (!m_pHintsProcessor->hasDueHint(time)) {
            pPlayer->resumePlayback();
        }
    } catch (const std::exception &error) {
        // A throw costs only the rest of this tick; the next one goes through the whole sequence
        // again.
        qCWarning(lcTutorial) << "tutorial hints not processed:" << error.what();
    }
}

void TTutorialSessiondumpGameSession::handlePlayerDataBasicMessage(
    const protobuf::protocol::GameserverMessagePlayerDataBasic &)
{
    const auto pPlayer = m_pCreatureStorage ? m_pCreatureStorage->getPlayerCreature() : nullptr;
    if (!pPlayer || !m_pTutorialMetaInfo || !m_pHints) {
        return;
    }
    // The name and look carried by the recording give way to those of the player's own character.
    pPlayer->setName(m_pTutorialMetaInfo->m_CharacterName);
    // Without a factory there is no outfit instance, and the creature keeps the look it has.
    if (auto pOutfit = m_pHints->createOutfitInstance(m_pTutorialMetaInfo->m_IsMale, getOutfitFactory())) {
        pPlayer->setOutfitInstance(std::move(pOutfit));
    }
}

void TTutorialSessiondumpGameSession::onDisconnected()
{
    // The flag pairs each switch on with one switch off, however many disconnects arrive; a
    // session that never entered the mode publishes nothing.
    if (m_TutorialModeEnabled) {
        publishTutorialMode(false);
    }
}

void TTutorialSessiondumpGameSession::publishTutorialMode(bool enabled)
{
    // Set before the action is routed, so a disconnect caused by a handler of that action already
    // sees the new state and does not publish it twice.
    m_TutorialModeEnabled = enabled;
    getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
        std::make_shared<input::TGameActionChangeTutorialModeEnabled>(enabled ? 1 : 0));
}

std::shared_ptr<creatures::ICreatureOutfitFactory> TTutorialSessiondumpGameSession::getOutfitFactory() const
{
    // The appearance factory doubles as the outfit factory. It may be empty, which
    // createOutfitInstance allows for.
    return m_pAppearanceInstanceFactory;
}

} // namespace velmo::tutorial

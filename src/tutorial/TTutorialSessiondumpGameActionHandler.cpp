/*
 * Listens to the session's actions, picks out two types and answers them with an upload or with
 * further actions. Each action is recognised first by its type value and then by a cast to its
 * class, and one that fails either test is dropped without a message. What it publishes leaves
 * through its own signal, so the object needs no knowledge of the router it is connected to.
 */
#include "TTutorialSessiondumpGameActionHandler.h"
#include "config/EClientOptionsMode.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionChangeContextMenuEnabled.h"
#include "input/actions/TGameActionChangeTutorialModeEnabled.h"
#include "input/actions/TGameActionFinishedTutorialForCharacter.h"
#include "input/actions/TGameActionSwitchClientOptions.h"
#include "input/actions/TGameActionTutorialProgress.h"
#include "tutorial/TTutorialProgressUploader.h"
#include "tutorial/TutorialLogging.h"

namespace velmo::tutorial {

TTutorialSessiondumpGameActionHandler::TTutorialSessiondumpGameActionHandler(
    std::shared_ptr<TTutorialProgressUploader> pUploader, const QString &characterName)
    : m_pUploader(std::move(pUploader)), m_CharacterName(characterName)
{
}

void TTutorialSessiondumpGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    switch (pGameAction->getType()) {
    case input::GameActionTypeTutorialProgress:
        if (const auto pProgress = std::dynamic_pointer_cast<input::TGameActionTutorialProgress>(pGameAction)) {
            reportProgress(pProgress->getProgress());
        }
        return;
    case input::GameActionTypeChangeTutorialModeEnabled:
        if (const auto pMode = std::dynamic_pointer_cast<input::TGameActionChangeTutorialModeEnabled>(pGameAction)) {
            switchTutorialMode(pMode->isEnabled());
        }
        return;
    default:
        // Published actions may come back to this slot through the router. They have to end here,
        // because one that matched a case above could start the same work again.
        return;
    }
}

void TTutorialSessiondumpGameActionHandler::reportProgress(const QString &progress)
{
    // The uploader is optional: without one the report is dropped, and the end of the tutorial is
    // still announced below.
    if (m_pUploader) {
        m_pUploader->uploadTutorialProgress(progress);
    }
    // The end is announced whether or not its report reaches the service.
    if (progress == QLatin1String(TutorialEndProgress)) {
        qCInfo(lcTutorial) << "tutorial finished";
        Q_EMIT publishGameAction(std::make_shared<input::TGameActionFinishedTutorialForCharacter>(m_CharacterName));
    }
}

// The two branches mirror each other, so a step added to one needs its counterpart in the other,
// in reverse order.
void TTutorialSessiondumpGameActionHandler::switchTutorialMode(bool enabled)
{
    // Entering, the options switch before the context menu goes off; leaving, the context
    // menu comes back before the options switch back.
    if (enabled) {
        Q_EMIT publishGameAction(
            std::make_shared<input::TGameActionSwitchClientOptions>(config::ClientOptionsModeTutorial));
        Q_EMIT publishGameAction(std::make_shared<input::TGameActionChangeContextMenuEnabled>(0));
    } else {
        Q_EMIT publishGameAction(std::make_shared<input::TGameActionChangeContextMenuEnabled>(1));
        Q_EMIT publishGameAction(
            std::make_shared<input::TGameActionSwitchClientOptions>(config::ClientOptionsModeNormal));
    }
}

} // namespace velmo::tutorial

/*
 * Keeps a pointer to the first hint still to run and publishes actions for as long as that hint is
 * due. The pointer is a cached answer from the hint list, so it has to be refreshed after hints
 * are triggered. Control can come back in during a publish: an action sent out may reach
 * handleGameAction before the signal returns, and a skip there replaces the current hint.
 */
#include "TSessiondumpHintsProcessor.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSessiondumpSkipTo.h"
#include "tutorial/TSessiondumpHintBase.h"
#include "tutorial/TSessiondumpHintCondition.h"
#include "tutorial/TSessiondumpHints.h"
#include "tutorial/TutorialLogging.h"

namespace velmo::tutorial {

TSessiondumpHintsProcessor::TSessiondumpHintsProcessor(std::shared_ptr<TSessiondumpHints> pHints)
    : m_pHints(std::move(pHints))
{
    refreshCurrentHint();
}

void TSessiondumpHintsProcessor::refreshCurrentHint()
{
    m_pCurrentHint = m_pHints ? m_pHints->getFirstUntriggeredHint() : nullptr;
}

bool TSessiondumpHintsProcessor::hasDueHint(qint64 time) const
{
    return m_pCurrentHint && m_pCurrentHint->getTimestamp() <= time;
}

void TSessiondumpHintsProcessor::processDueHints(qint64 time)
{
    refreshCurrentHint();
    while (hasDueHint(time)) {
        // takeGameActions returns a vector of its own, so the loop goes on undisturbed when a
        // handler replaces m_pCurrentHint midway.
        for (const auto &pGameAction : m_pCurrentHint->takeGameActions()) {
            Q_EMIT publishGameAction(pGameAction);
        }
        // Read again: the actions come back through the router at once, and a skip among them
        // has already moved the current hint.
        if (!m_pCurrentHint || !m_pCurrentHint->isTriggered()) {
            // Besides an empty pointer, two cases end here: a condition the player has not met
            // yet, and the hint a skip has landed on.
            return;
        }
        refreshCurrentHint();
    }
}

void TSessiondumpHintsProcessor::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction || !m_pHints) {
        return;
    }
    if (pGameAction->getType() == input::GameActionTypeSessiondumpSkipTo) {
        const auto pSkip = std::dynamic_pointer_cast<input::TGameActionSessiondumpSkipTo>(pGameAction);
        if (!pSkip) {
            qCWarning(lcTutorial) << "skip action without a target time ignored";
            return;
        }
        // A hint exactly at the target stays; it comes due when the replay stands there.
        m_pHints->skipHintsBefore(pSkip->getTargetTime());
        refreshCurrentHint();
        return;
    }
    if (m_pCurrentHint && m_pCurrentHint->getHintKind() == TSessiondumpHintBase::HintKindCondition) {
        if (const auto pCondition = std::dynamic_pointer_cast<TSessiondumpHintCondition>(m_pCurrentHint)) {
            pCondition->checkGameAction(pGameAction);
        }
    }
}

} // namespace velmo::tutorial

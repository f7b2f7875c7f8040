#include "TLocalWorld.h"
#include <algorithm>
#include <QRandomGenerator>
#include "TLocalWorldPathStep.h"
#include "support/TTestGameServer.h"
#include "support/TWire.h"

// The character's walk: the steps the client asks for, taken at the character's pace, late as a
// server's steps may be, held up by a stall, refused, stopped or cancelled.
namespace velmo::tools {
namespace {

using testsupport::TWire;

constexpr int SnapBack = 181;

} // namespace

void TLocalWorld::setLateSteps(int milliseconds, int randomUpToMs)
{
    m_LateStepsMs = std::max(0, milliseconds);
    m_RandomLateStepsMs = std::max(0, randomUpToMs);
    drawNextStepLateness();
}

void TLocalWorld::drawNextStepLateness()
{
    m_NextStepLatenessMs =
        m_LateStepsMs + (m_RandomLateStepsMs > 0 ? QRandomGenerator::global()->bounded(m_RandomLateStepsMs + 1) : 0);
}

void TLocalWorld::setCancelWalks(int withinMs)
{
    m_CancelWalksWithinMs = std::max(0, withinMs);
    m_CancelTimer.stop();
}

void TLocalWorld::queueSteps(const QList<int> &directions, bool replace)
{
    if (m_CancelWalksWithinMs > 0 && !m_CancelTimer.isActive()) {
        m_CancelTimer.start(1 + static_cast<int>(QRandomGenerator::global()->bounded(m_CancelWalksWithinMs)));
    }
    if (m_PendingSteps.isEmpty()) {
        // Until the world takes the step it waits to take, later messages do not put it off.
        m_StepAskedForAtMs = m_Clock.elapsed();
    }
    if (replace) {
        m_PendingSteps.clear();
    }
    m_PendingSteps.append(directions);
    scheduleNextStep();
}

void TLocalWorld::scheduleNextStep()
{
    if (m_PendingSteps.isEmpty()) {
        m_StepTimer.stop();
        return;
    }
    const qint64 now = m_Clock.elapsed();
    m_NextStepDueMs =
        std::max({m_StepAskedForAtMs, m_LastStepAtMs + m_LastStepMs, m_StepsHeldUntilMs}) + m_NextStepLatenessMs;
    if (m_NextStepDueMs > now) {
        m_StepTimer.start(static_cast<int>(m_NextStepDueMs - now));
        return;
    }
    // A step the world can take now goes out with the message that asked for it.
    m_StepTimer.stop();
    onStepTimer();
}

void TLocalWorld::onStepTimer()
{
    if (m_PendingSteps.isEmpty() || m_Clock.elapsed() < m_NextStepDueMs) {
        scheduleNextStep();
        return;
    }
    const TLocalWorldPathStep step = TLocalWorldPathStep::ofDirection(m_PendingSteps.takeFirst());
    if (m_RefuseSteps || !moveCreature(m_Creatures.first(), step.m_Dx, step.m_Dy)) {
        dropTheWalk();
        return;
    }
    // The world's pace goes by the time the step was due: a timer that fires late here slows
    // this process, not the world's walking.
    m_LastStepAtMs = m_NextStepDueMs;
    // A change of speed from now on counts from the next step, as the world began this one at
    // the speed it had.
    m_LastStepMs = stepMsAt(m_PlayerSpeed, step.m_Dx != 0 && step.m_Dy != 0);
    m_PlayerSteps.append({player().m_Position, m_NextStepDueMs});
    drawNextStepLateness();
    scheduleNextStep();
}

void TLocalWorld::dropTheWalk()
{
    m_PendingSteps.clear();
    send(TWire{SnapBack}.u8(player().m_Direction));
}

void TLocalWorld::onCancelTimer()
{
    // A character that stands has no walk to cancel; one in the middle of a step has, though it
    // may have no step left to drop: the client's next message may be on its way.
    const bool inTheMiddleOfAStep = m_Clock.elapsed() < m_LastStepAtMs + m_LastStepMs;
    if (!m_InGame || (m_PendingSteps.isEmpty() && !inTheMiddleOfAStep)) {
        return;
    }
    Q_EMIT event(QStringLiteral("the world cancels %1's walk, dropping %2 steps")
                     .arg(QString::fromStdString(player().m_Name))
                     .arg(m_PendingSteps.size()));
    dropTheWalk();
}

void TLocalWorld::stall(int milliseconds)
{
    m_StepsHeldUntilMs = m_Clock.elapsed() + std::max(0, milliseconds);
    m_pGame->stallAnswers(milliseconds);
    scheduleNextStep();
}

void TLocalWorld::endStall()
{
    m_StepsHeldUntilMs = m_Clock.elapsed();
    m_pGame->endStall();
    scheduleNextStep();
}

} // namespace velmo::tools

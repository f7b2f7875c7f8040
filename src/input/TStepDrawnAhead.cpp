/*
 * Holds the one step the player is shown taking early as an offset from the server's field, (0, 0)
 * meaning none. A step is recorded by draw and cleared by confirm or forget, while the queries put
 * it ahead of the steps the walk plan still has. Moving the creature is separate: moveCreature
 * neither reads nor changes the recorded step.
 */
#include "TStepDrawnAhead.h"
#include <cstdlib>
#include <QScopedValueRollback>
#include "creatures/TCreature.h"
#include "input/TWalkPlan.h"
#include "worldmap/TWorldMapStorage.h"

namespace velmo::input {

TStepDrawnAhead::TStepDrawnAhead(std::shared_ptr<worldmap::TWorldMapStorage> pWorldMapStorage)
    : m_pWorldMapStorage(std::move(pWorldMapStorage))
{
}

bool TStepDrawnAhead::isDiagonal() const
{
    // Relies on each part being -1, 0 or 1: (1, -1) sums to 2, (0, 1) only to 1.
    return std::abs(m_Dx) + std::abs(m_Dy) == 2;
}

worldmap::TWorldMapCoordinate TStepDrawnAhead::endFrom(const worldmap::TWorldMapCoordinate &ServerPosition) const
{
    return {ServerPosition.getX() + m_Dx, ServerPosition.getY() + m_Dy, ServerPosition.getZ()};
}

void TStepDrawnAhead::draw(qint32 Dx, qint32 Dy, const TSentStep &Sent)
{
    // The step time is left as it was; setStepTime sets it separately.
    m_Dx = Dx;
    m_Dy = Dy;
    m_Sent = Sent;
}

bool TStepDrawnAhead::confirm(qint32 Dx, qint32 Dy)
{
    // Compared before forget zeroes the offsets; with none drawn, (0, 0) therefore matches.
    const bool drawn = Dx == m_Dx && Dy == m_Dy;
    forget();
    return drawn;
}

void TStepDrawnAhead::forget()
{
    m_Dx = 0;
    m_Dy = 0;
    m_Sent.reset();
    m_StepTime = shared::TMilliseconds(0);
}

bool TStepDrawnAhead::isExpectedMove(const TWalkPlan &Plan, qint32 Dx, qint32 Dy) const
{
    // While a step is drawn, the plan's next step does not count as expected.
    if (isDrawn()) {
        return isStep(Dx, Dy);
    }
    if (Plan.hasStepsLeft()) {
        const TStep step = Plan.nextStep();
        return Dx == step.m_Dx && Dy == step.m_Dy;
    }
    return false;
}

std::vector<TStep> TStepDrawnAhead::stepsOnTheirWay(const TWalkPlan &Plan) const
{
    std::vector<TStep> steps;
    if (isDrawn()) {
        steps.push_back({m_Dx, m_Dy});
    }
    for (const TStep &step : Plan.stepsLeft()) {
        steps.push_back(step);
    }
    return steps;
}

std::vector<TSentStep> TStepDrawnAhead::sentStepsOnTheirWay(const TWalkPlan &Plan) const
{
    std::vector<TSentStep> steps;
    if (isDrawn() && m_Sent) {
        steps.push_back(*m_Sent);
    }
    for (const TSentStep &step : Plan.sentStepsLeft()) {
        steps.push_back(step);
    }
    return steps;
}

void TStepDrawnAhead::moveCreature(const std::shared_ptr<creatures::TCreature> &pPlayer,
                                   const worldmap::TWorldMapCoordinate &ServerPosition, qint32 Dx, qint32 Dy)
{
    const worldmap::TWorldMapCoordinate target(ServerPosition.getX() + Dx, ServerPosition.getY() + Dy,
                                               ServerPosition.getZ());
    // The creature reports its local move like any other; that is no news from the server.
    const QScopedValueRollback<bool> movingCreature(m_MovingCreature, true);
    // Starts from where the creature is drawn, not from ServerPosition: drawn at x 101 with the
    // server at 100, (0, 0) moves it from 101 to 100.
    m_pWorldMapStorage->moveCreatureLocally(pPlayer, pPlayer->getPosition(), target);
}

} // namespace velmo::input

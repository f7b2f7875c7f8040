#pragma once
#include <memory>
#include <optional>
#include <vector>
#include <QtGlobal>
#include "input/TSentStep.h"
#include "input/TStep.h"
#include "worldmap/TWorldMapCoordinate.h"
namespace velmo::creatures { class TCreature; }
namespace velmo::worldmap { class TWorldMapStorage; }
namespace velmo::input {
class TWalkPlan;

/// The step the player creature is drawn ahead of the server's confirmation: at most one, from
/// the field where the server has the player. The server's move of it confirms it; where the
/// server drops or refuses it, the creature is put back on the server's field. Also moves the
/// creature on the local map for it, and tells that local move from the server's news.
class TStepDrawnAhead
{
public:
    explicit TStepDrawnAhead(std::shared_ptr<worldmap::TWorldMapStorage> pWorldMapStorage);

    bool isDrawn() const { return m_Dx != 0 || m_Dy != 0; }
    bool isDiagonal() const;
    /// Where the step ends, from the field where the server has the player: that field itself
    /// when none is drawn.
    worldmap::TWorldMapCoordinate endFrom(const worldmap::TWorldMapCoordinate &ServerPosition) const;
    /// Whether the step drawn ahead is a move by (Dx, Dy).
    bool isStep(qint32 Dx, qint32 Dy) const { return isDrawn() && Dx == m_Dx && Dy == m_Dy; }
    /// The step by (Dx, Dy), sent as Sent, is drawn ahead, whether or not the creature could be
    /// moved for it.
    void draw(qint32 Dx, qint32 Dy, const TSentStep &Sent);
    /// How the step drawn ahead went out; none when none is drawn.
    const std::optional<TSentStep> &sent() const { return m_Sent; }
    /// How long the step drawn ahead is drawn to take: the time the walk reckoned for it when it
    /// drew it, or since, as the speed changed.
    shared::TMilliseconds stepTime() const { return m_StepTime; }
    void setStepTime(shared::TMilliseconds StepTime) { m_StepTime = StepTime; }
    /// The server moved the player by (Dx, Dy), or (0, 0) for none: whether that was the step
    /// drawn ahead, or no step where none was drawn. None is drawn ahead afterwards.
    bool confirm(qint32 Dx, qint32 Dy);
    /// No step counts as drawn ahead any longer; the creature stays where it is drawn.
    void forget();
    /// Whether a move of the player by (Dx, Dy) is one the walk expects: the step drawn ahead,
    /// or, with none drawn, the next step of the path the server walks.
    bool isExpectedMove(const TWalkPlan &Plan, qint32 Dx, qint32 Dy) const;
    /// The steps sent that the server has not been seen to carry out: the one drawn ahead first.
    std::vector<TStep> stepsOnTheirWay(const TWalkPlan &Plan) const;
    /// How those went out.
    std::vector<TSentStep> sentStepsOnTheirWay(const TWalkPlan &Plan) const;
    /// Moves the player creature on the local map to ServerPosition + (Dx, Dy); (0, 0) puts it
    /// back on the field where the server has it.
    void moveCreature(const std::shared_ptr<creatures::TCreature> &pPlayer,
                      const worldmap::TWorldMapCoordinate &ServerPosition, qint32 Dx, qint32 Dy);
    /// Set while the creature is moved on the local map.
    bool isMovingCreature() const { return m_MovingCreature; }

private:
    std::shared_ptr<worldmap::TWorldMapStorage> m_pWorldMapStorage;
    qint32 m_Dx = 0;
    qint32 m_Dy = 0;
    std::optional<TSentStep> m_Sent;
    shared::TMilliseconds m_StepTime{0};
    bool m_MovingCreature = false;
};

} // namespace velmo::input

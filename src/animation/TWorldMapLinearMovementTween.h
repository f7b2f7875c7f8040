#pragma once
#include "animation/TDurationTween.h"
#include "worldmap/TWorldMapSubfieldCoordinate.h"
namespace velmo::animation {

/// A straight movement between two sub-field positions on one floor (a missile's flight).
class TWorldMapLinearMovementTween : public TDurationTween
{
public:
    /// The destination's floor is not used: the movement stays on the origin's.
    TWorldMapLinearMovementTween(qint64 start, qint64 end, const worldmap::TWorldMapSubfieldCoordinate &origin,
        const worldmap::TWorldMapSubfieldCoordinate &destination);

    bool update(qint64 time) override;
    worldmap::TWorldMapSubfieldCoordinate getCurrentPosition() const;

private:
    qint32 m_OriginX;
    qint32 m_OriginY;
    qint32 m_OriginZ;
    qint32 m_CurrentX;
    qint32 m_CurrentY;
    qint32 m_CurrentZ;
    qint32 m_DeltaX;
    qint32 m_DeltaY;
};

} // namespace velmo::animation

#include "TWorldMapLinearMovementTween.h"

namespace velmo::animation {

TWorldMapLinearMovementTween::TWorldMapLinearMovementTween(qint64 start, qint64 end,
    const worldmap::TWorldMapSubfieldCoordinate &origin, const worldmap::TWorldMapSubfieldCoordinate &destination)
    : TDurationTween(start, end), m_OriginX(origin.getX()), m_OriginY(origin.getY()), m_OriginZ(origin.getZ()),
      m_CurrentX(m_OriginX), m_CurrentY(m_OriginY), m_CurrentZ(m_OriginZ),
      m_DeltaX(destination.getX() - origin.getX()), m_DeltaY(destination.getY() - origin.getY())
{
}

bool TWorldMapLinearMovementTween::update(qint64 time)
{
    const bool finishedNow = TDurationTween::update(time);
    const double progress = getProgress();
    // Truncation toward zero after adding one half: a leftward flight rounds its half pixels
    // the other way than a rightward one.
    m_CurrentX = m_OriginX + static_cast<qint32>(m_DeltaX * progress + 0.5);
    m_CurrentY = m_OriginY + static_cast<qint32>(m_DeltaY * progress + 0.5);
    m_CurrentZ = m_OriginZ;
    return finishedNow;
}

worldmap::TWorldMapSubfieldCoordinate TWorldMapLinearMovementTween::getCurrentPosition() const
{
    return {m_CurrentX, m_CurrentY, m_CurrentZ};
}

} // namespace velmo::animation

/*
 * Ages a coloured number through a tween and adds later numbers into it: tryMerge checks the type,
 * mergeWith the merge rule, and only then does the value change.
 */
#include "TNumericalEffect.h"
#include "effects/NumericalEffectSettings.h"

namespace velmo::effects {

TNumericalEffect::TNumericalEffect(const worldmap::TWorldMapCoordinate &Coordinate, quint32 Value, const QColor &Color,
                                   qint64 StartTime)
    : m_Coordinate(Coordinate),
      m_Value(Value),
      m_Color(Color),
      m_Display(StartTime, StartTime + instances::NumericalEffectDisplayDurationMs)
{
}

void TNumericalEffect::update(shared::TMilliseconds FrameTime)
{
    m_Display.update(FrameTime.count());
}

bool TNumericalEffect::mergeWith(const TNumericalEffect &Other)
{
    if (!canMergeWith(Other)) {
        return false;
    }
    // The start time stays as it was, so merging extends neither the display nor the merge window.
    m_Value += Other.m_Value;
    return true;
}

bool TNumericalEffect::canMergeWith(const TNumericalEffect &Other) const
{
    // The time bound is exclusive: were the merge duration 500, a start at 1000 would accept 1499
    // but not 1500.
    return Other.m_Color == m_Color && Other.m_Coordinate == m_Coordinate &&
           Other.getStartTime() < getStartTime() + instances::NumericalEffectMergeDurationMs;
}

bool TNumericalEffect::tryMerge(const INumericalEffect &Other)
{
    const auto *pOther = dynamic_cast<const TNumericalEffect *>(&Other);
    return pOther && mergeWith(*pOther);
}

} // namespace velmo::effects

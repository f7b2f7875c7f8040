#pragma once
#include <QColor>
#include "animation/TDurationTween.h"
#include "effects/INumericalEffect.h"
namespace velmo::effects {

/// A value the server reported, shown as a coloured number rising from its field for the
/// display duration. Numbers of one colour arriving on one field within the merge duration of
/// each other add up into the older one.
class TNumericalEffect : public INumericalEffect
{
public:
    TNumericalEffect(const worldmap::TWorldMapCoordinate &Coordinate, quint32 Value, const QColor &Color,
                     qint64 StartTime);

    worldmap::TWorldMapCoordinate coordinate() const override { return m_Coordinate; }
    virtual QColor getColor() const { return m_Color; }
    virtual quint32 getValue() const { return m_Value; }
    virtual qint64 getStartTime() const { return m_Display.getStartTime(); }
    void update(shared::TMilliseconds FrameTime) override;
    bool isFinished() const override { return m_Display.isFinished(); }
    /// 0 when it starts, 1 when it has risen all the way.
    virtual double getProgress() const { return m_Display.getProgress(); }
    /// Adds Other's value when canMergeWith accepts it.
    virtual bool mergeWith(const TNumericalEffect &Other);
    /// Same colour and field, and Other starts less than the merge duration after this one.
    virtual bool canMergeWith(const TNumericalEffect &Other) const;
    /// Only another TNumericalEffect can merge.
    bool tryMerge(const INumericalEffect &Other) override;

private:
    worldmap::TWorldMapCoordinate m_Coordinate;
    quint32 m_Value;
    QColor m_Color;
    animation::TDurationTween m_Display;
};

} // namespace velmo::effects

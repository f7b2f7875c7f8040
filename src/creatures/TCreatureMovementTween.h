#pragma once
#include <memory>
#include "creatures/ICreatureMovementTween.h"
namespace velmo::animation { class TDurationTween; }
namespace velmo::creatures {

/// The walking state of one creature between two fields. A step that follows one still under
/// way carries over up to half a field of what remained of it, so chained steps glide.
class TCreatureMovementTween : public ICreatureMovementTween
{
public:
    TCreatureMovementTween();

    /// Freezes the step where it is shown: on the destination in mode 1, on the origin else.
    virtual void stopMovement();
    bool update(qint64 time) override;
    worldmap::TWorldMapExtent getFieldOffset() const override;
    worldmap::TWorldMapSubfieldExtent getDisplacement() const override;
    quint8 getCurrentElevation() const override;
    void setMode(qint32 mode) override { m_Mode = mode; }
    qint32 getMode() const override { return m_Mode; }
    virtual void startMovement(qint64 start, qint64 end, const worldmap::TWorldMapCoordinate &origin,
                               qint32 direction, qint32 originElevation, qint32 destinationElevation, qint32 mode);
    void startMovement(const TCreatureMovement &movement, qint32 mode) override;
    virtual qint64 getStartTime() const;
    qint64 getEndTime() const override;
    qint64 changeEndTime(qint64 now, qint64 end) override;
    virtual bool hasArrived() const;
    virtual bool isFinished() const;
    bool isInSecondHalf() const override;
    worldmap::TWorldMapCoordinate getOrigin() const override { return m_Origin; }
    worldmap::TWorldMapCoordinate getDestination() const override;
    virtual worldmap::TWorldMapSubfieldExtent getOffsetFromDestination() const;
    virtual worldmap::TWorldMapSubfieldExtent getOffsetFromOrigin() const;
    /// What the step covers beyond one field, given what of it is still to go.
    virtual double getRemainderBeyondOneField() const;
    double getDistanceFactor() const { return m_DistanceFactor; }
    double getProgress() const;

    bool isStepRunning() const override { return m_Mode == 1 && !isFinished(); }
    bool isDurationTweenRunning() const override { return !isFinished(); }

private:
    std::shared_ptr<animation::TDurationTween> m_pTiming;
    worldmap::TWorldMapCoordinate m_Origin;
    qint32 m_OriginElevation = 0;
    qint32 m_DestinationElevation = 0;
    worldmap::TWorldMapExtent m_Step;
    worldmap::TWorldMapExtent m_BackStep;
    worldmap::TWorldMapExtent m_PreviousBackStep;
    double m_DistanceFactor = 1.0;
    qint32 m_Direction = 0;
    qint32 m_Mode = 1;
};

} // namespace velmo::creatures

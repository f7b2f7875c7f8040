#pragma once
#include <QtGlobal>
#include "creatures/TCreatureMovement.h"
#include "worldmap/TWorldMapCoordinate.h"
#include "worldmap/TWorldMapExtent.h"
#include "worldmap/TWorldMapSubfieldExtent.h"
namespace velmo::creatures {

/// The step animation of one creature: where between two fields it is drawn while it walks.
/// Implemented by the animation code; the creature only drives it.
class ICreatureMovementTween
{
public:
    virtual ~ICreatureMovementTween() = default;

    /// Advances to `time`; true when what the tween reports has changed.
    virtual bool update(qint64 time) = 0;
    /// Where the creature appears relative to the field that stores it.
    virtual worldmap::TWorldMapExtent getFieldOffset() const = 0;
    /// The offset inside that field, in sub-fields.
    virtual worldmap::TWorldMapSubfieldExtent getDisplacement() const = 0;
    /// The origin's elevation in the first half of the step, the destination's in the second.
    virtual quint8 getCurrentElevation() const = 0;
    /// 1: the creature is already stored on the destination; 0: still on the origin.
    virtual void setMode(qint32 mode) = 0;
    virtual qint32 getMode() const = 0;
    virtual void startMovement(const TCreatureMovement &movement, qint32 mode) = 0;
    /// The end of the current or last step, in session-clock milliseconds.
    virtual qint64 getEndTime() const = 0;
    /// The step under way ends at `end` instead, drawn on from where it is shown at `now`: the
    /// rest of it takes the time left. Nothing where it has ended by `now` or would have by `end`.
    /// Answers when the step began by its timing from then on.
    virtual qint64 changeEndTime(qint64 now, qint64 end) = 0;
    /// A step is under way; only ever in mode 1.
    virtual bool isStepRunning() const = 0;
    /// The step's timing has not run out yet, whatever the mode.
    virtual bool isDurationTweenRunning() const = 0;
    /// Half of the step is behind (always so between steps).
    virtual bool isInSecondHalf() const = 0;
    virtual worldmap::TWorldMapCoordinate getOrigin() const = 0;
    virtual worldmap::TWorldMapCoordinate getDestination() const = 0;
};

} // namespace velmo::creatures

#pragma once
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
namespace velmo::input {

/// A trail the tutorial overlay draws from one marker to another, to show a drag.
class TGameActionAddMouseTrailHintAtTutorialMarker : public TGameActionSimple
{
public:
    enum ETrailKind : int
    {
        TrailKindMove = 1,
        TrailKindUseWith = 2,
    };

    TGameActionAddMouseTrailHintAtTutorialMarker(int trailKind, int fromMarkerId, int toMarkerId)
        : TGameActionSimple(GameActionTypeAddMouseTrailHintAtTutorialMarker), m_TrailKind(trailKind),
          m_FromMarkerId(fromMarkerId), m_ToMarkerId(toMarkerId)
    {
    }
    int getTrailKind() const { return m_TrailKind; }
    int getFromMarkerId() const { return m_FromMarkerId; }
    int getToMarkerId() const { return m_ToMarkerId; }

private:
    int m_TrailKind;
    int m_FromMarkerId;
    int m_ToMarkerId;
};

} // namespace velmo::input

#pragma once
#include <QtGlobal>
namespace velmo::creatures {

/// An outfit or mount that a creature wears. Implemented by the appearance code.
class IOutfitAppearanceInstance
{
public:
    virtual ~IOutfitAppearanceInstance() = default;

    virtual void updateAnimation(qint64 time) = 0;
    /// A call that repeats the current state is ignored unless `force` is set.
    virtual void setAnimationState(quint8 direction, quint8 animationDirection, bool mounted, bool force) = 0;
    /// Times the walking picture to a step of `duration` ms beginning at `startTime`.
    virtual void startWalkAnimation(qint64 duration, qint64 startTime) = 0;
};

} // namespace velmo::creatures

#pragma once
#include "appearances/TAppearanceInstance.h"
#include "creatures/IOutfitAppearanceInstance.h"
namespace velmo::appearances {

/// What a creature wears (or rides): a standing and a walking picture, each with its own
/// animation, and a still front view for dialogs.
class TOutfitAppearanceInstance : public TAppearanceInstance, public creatures::IOutfitAppearanceInstance
{
public:
    TOutfitAppearanceInstance(const TAppearanceType *pType, quint8 direction, qint64 startTime);

    void updateAnimation(qint64 time) override;
    bool isCreature() const override { return true; }
    /// Does nothing when nothing changes, unless forced.
    virtual void setPattern(quint8 idleDirection, quint8 movingDirection, bool mounted, bool force);
    virtual TSpriteInfoPointer getIdleSpriteInfo() const;
    virtual TSpriteInfoPointer getMovingSpriteInfo() const;
    virtual TSpriteInfoPointer getFrontViewSpriteInfo() const { return m_pFrontView; }
    /// Only a walking animation timed by the steps reacts.
    virtual void setMovementDuration(qint64 duration, qint64 time);
    virtual void updateFrontViewSpriteInfo();

    void setAnimationState(quint8 direction, quint8 animationDirection, bool mounted, bool force) override
    {
        setPattern(direction, animationDirection, mounted, force);
    }
    void startWalkAnimation(qint64 duration, qint64 startTime) override { setMovementDuration(duration, startTime); }

protected:
    /// For the object outfit, which shows an object type and has no frame groups of its own.
    struct TObjectLook {};
    TOutfitAppearanceInstance(const TAppearanceType *pType, qint64 startTime, TObjectLook);
    /// The two sequences over the outfit's frame groups; colours for a customizable outfit.
    void createSequences(bool customizable);
    void recomputeSequences();

    quint8 m_IdleDirection = 0;
    quint8 m_MovingDirection = 0;
    bool m_Mounted = false;
    std::shared_ptr<TAppearanceInstanceSpriteSequence> m_pIdleSequence;
    std::shared_ptr<TAppearanceInstanceSpriteSequence> m_pMovingSequence;
    TSpriteInfoPointer m_pFrontView;
};

} // namespace velmo::appearances

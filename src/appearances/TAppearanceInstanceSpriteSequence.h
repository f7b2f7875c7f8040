#pragma once
#include <memory>
#include <vector>
#include <QtGlobal>
#include "appearances/IAppearanceInstanceSpriteInfo.h"
#include "appearances/TAppearanceTypeSpritesInfo.h"
namespace velmo::animation { class TAnimator; }
namespace velmo::appearances {

/// The animation state of one instance: the pictures of its current pattern position, one per
/// phase, and the animator that chooses the phase. Copies share the sprite data and, until
/// they reset it, the animator.
class TAppearanceInstanceSpriteSequence
{
public:
    /// Moving: the walking sequence of an outfit whose walking is timed by its steps.
    TAppearanceInstanceSpriteSequence(std::shared_ptr<TAppearanceTypeSpritesInfo> pSpritesInfo, bool moving);
    TAppearanceInstanceSpriteSequence(const TAppearanceInstanceSpriteSequence &) = default;
    virtual ~TAppearanceInstanceSpriteSequence() = default;

    virtual void resetAnimator(qint64 startTime);
    virtual void updateSpriteInfos(const TPatternPosition &position, qint64 startTime);
    virtual std::vector<TSpriteInfoPointer> getSpriteInfos() const { return m_SpriteInfos; }
    /// Null when there is no picture at all.
    virtual TSpriteInfoPointer getCurrentSpriteInfo() const;
    /// The same picture without taking a share of it; valid until the sequence changes.
    const TSpriteInfoPointer &currentSpriteInfo() const;
    virtual TSpriteInfoPointer getFirstSpriteInfo() const;
    virtual std::shared_ptr<animation::TAnimator> getAnimator() const { return m_pAnimator; }
    virtual void updateAnimation(qint64 time);
    /// Only a walking animator follows the step duration.
    virtual void setMovementDuration(qint64 duration, qint64 time);
    /// A copy of the same kind, for pictures computed beside the live sequence.
    virtual std::shared_ptr<TAppearanceInstanceSpriteSequence> clone() const;

    const TAppearanceTypeSpritesInfo &spritesInfo() const { return *m_pSpritesInfo; }

protected:
    std::shared_ptr<TAppearanceTypeSpritesInfo> m_pSpritesInfo;
    std::shared_ptr<animation::TAnimator> m_pAnimator;
    std::vector<TSpriteInfoPointer> m_SpriteInfos;
    bool m_Moving = false;
};

} // namespace velmo::appearances

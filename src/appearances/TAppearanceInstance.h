#pragma once
#include <memory>
#include <QtGlobal>
#include "appearances/IAppearanceInstanceSpriteInfo.h"
#include "appearances/TAppearanceTypeSpritesInfo.h"
#include "worldmap/TWorldMapSubfieldExtent.h"
namespace velmo::appearances {
class TAppearanceType;
class TAppearanceInstanceSpriteSequence;

/// One occurrence of an appearance type: an object on a field or in a slot, a creature's outfit,
/// an effect or a missile. It owns the animation state of that occurrence. Instances are only
/// handed out as shared pointers made by the appearance instance factory.
class TAppearanceInstance
{
public:
    /// The type outlives the instance; startTime is the origin of its animation.
    TAppearanceInstance(const TAppearanceType *pType, qint64 startTime);
    virtual ~TAppearanceInstance();
    TAppearanceInstance(const TAppearanceInstance &) = delete;
    TAppearanceInstance &operator=(const TAppearanceInstance &) = delete;

    virtual const TAppearanceType *getAppearanceType() const { return m_pType; }
    virtual TSpriteInfoPointer getCurrentSpriteInfo() const;
    /// The same picture without taking a share of it; valid until the instance's animation or
    /// pattern changes.
    const IAppearanceInstanceSpriteInfo *peekCurrentSpriteInfo() const;
    virtual void updateAnimation(qint64 time);
    virtual quint8 getElevation() const { return m_Elevation; }
    virtual void setElevation(quint8 elevation) { m_Elevation = elevation; }
    /// The type's shift, raised by the elevation.
    virtual worldmap::TWorldMapSubfieldExtent getExtent() const;
    virtual worldmap::TWorldMapSubfieldExtent getDisplacement() const { return {}; }
    virtual bool isCreature() const { return false; }
    virtual void updateSpriteInfos(const TPatternPosition &position);

    /// Same type and the very same animation state.
    bool isEquivalent(const TAppearanceInstance &other) const;
    qint64 getAnimationStart() const { return m_AnimationStart; }
    std::shared_ptr<TAppearanceInstanceSpriteSequence> getSpriteSequence() const { return m_pSpriteSequence; }

protected:
    const TAppearanceType *m_pType;
    quint8 m_Elevation = 0;
    std::shared_ptr<TAppearanceInstanceSpriteSequence> m_pSpriteSequence;
    qint64 m_AnimationStart;
};

} // namespace velmo::appearances

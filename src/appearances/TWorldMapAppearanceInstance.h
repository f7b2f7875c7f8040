#pragma once
#include <vector>
#include "appearances/TAppearanceInstance.h"
#include "appearances/TAppearanceInstanceRenderEntry.h"
#include "worldmap/IWorldMapAppearanceInstance.h"
#include "worldmap/TAppearanceTypeFlags.h"
namespace velmo::appearances {

/// An instance that can stand in a map field's stack.
class TWorldMapAppearanceInstance : public TAppearanceInstance, public virtual worldmap::IWorldMapAppearanceInstance
{
public:
    TWorldMapAppearanceInstance(const TAppearanceType *pType, qint64 startTime);

    using TAppearanceInstance::updateAnimation;
    void updateAnimation(shared::TMilliseconds frameTime) override { updateAnimation(frameTime.count()); }
    quint8 getElevation() const override { return TAppearanceInstance::getElevation(); }
    void setElevation(quint8 elevation) override { TAppearanceInstance::setElevation(elevation); }
    const worldmap::TAppearanceTypeFlags &getAppearanceTypeFlags() const override { return m_Flags; }
    bool isCreatureInstance() const override { return isCreature(); }
    const TWorldMapAppearanceInstance *asAppearanceInstance() const override { return this; }

    /// One entry: the current picture at the field, drawn from the extent back plus the displacement.
    virtual void appendRenderEntries(const worldmap::TWorldMapCoordinate &coordinate,
                                     std::vector<TAppearanceInstanceRenderEntry> &entries) const;
    /// The picture of the one entry appendRenderEntries gives, without taking a share of it: the
    /// renderer looks at every object on screen in every frame and draws only a few of those the
    /// upper floors hide. Null when there is no picture, and for an instance that gives other
    /// entries: whatever overrides appendRenderEntries overrides this as well.
    virtual const IAppearanceInstanceSpriteInfo *peekRenderEntrySpriteInfo() const { return peekCurrentSpriteInfo(); }

private:
    worldmap::TAppearanceTypeFlags m_Flags;
};

/// What a map field needs to know of an appearance type.
worldmap::TAppearanceTypeFlags worldMapFlagsOfAppearanceType(const TAppearanceType &type);

} // namespace velmo::appearances

#pragma once
#include <deque>
#include <map>
#include <memory>
#include <vector>
#include "shared/TimeUnits.h"
#include "worldmap/IStoredVolumeFollower.h"
#include "worldmap/TWorldMapCoordinate.h"
#include "worldmap/TWorldMapCuboid.h"
namespace velmo::effects {
class IEffectInstance;
class INumericalEffect;

using TGraphicalEffects = std::vector<std::shared_ptr<IEffectInstance>>;
/// The numbers of one field, newest first.
using TNumericalEffectQueue = std::deque<std::shared_ptr<INumericalEffect>>;

/// The transient effects of the world map: graphical ones (animations on a field, missiles,
/// tutorial markers) and numbers rising from fields, together never more than a configured
/// maximum; what would exceed it is dropped, nothing stored is evicted. Numbers of the same
/// colour that arrive on a field almost together merge into one. Every frame the effects advance
/// and the finished ones go.
class TEffectStorage : public worldmap::IStoredVolumeFollower
{
public:
    explicit TEffectStorage(int MaximumNumberOfEffects);
    ~TEffectStorage() override = default;

    virtual int currentNumberOfGraphicalEffects() const;
    /// Dropped without notice at the maximum.
    virtual void addGraphicalEffect(std::shared_ptr<IEffectInstance> pEffect);
    /// Index must be below currentNumberOfGraphicalEffects().
    virtual std::shared_ptr<IEffectInstance> getGraphicalEffect(unsigned Index) const;
    /// Those whose current field the volume contains, in the order they arrived.
    virtual TGraphicalEffects getGraphicalEffectsInVolume(const worldmap::TWorldMapCuboid &Volume) const;
    virtual TGraphicalEffects getGraphicalEffects() const;
    /// An effect that stays until removePersistentGraphicalEffects.
    virtual void addPersistentGraphicalEffect(std::shared_ptr<IEffectInstance> pEffect);
    /// Stops every persistent effect and removes it at once.
    virtual void removePersistentGraphicalEffects();
    /// Merged into a number already on the field when one accepts it, else stored unless the
    /// maximum is reached.
    virtual void addNumericalEffect(std::shared_ptr<INumericalEffect> pEffect);
    virtual int currentNumberOfNumericalEffects() const;
    /// The field's numbers, newest first; an empty range for a field without numbers.
    virtual TNumericalEffectQueue::const_iterator getNumericalEffectsBegin(const worldmap::TWorldMapCoordinate &Coordinate) const;
    virtual TNumericalEffectQueue::const_iterator getNumericalEffectsEnd(const worldmap::TWorldMapCoordinate &Coordinate) const;
    /// In coordinate order.
    virtual std::vector<worldmap::TWorldMapCoordinate> getCoordinatesWithNumericalEffects(int MinimumFloor,
                                                                                          int MaximumFloor) const;
    virtual bool hasNumericalEffects(const worldmap::TWorldMapCoordinate &Coordinate) const;
    virtual int currentNumberOfEffects() const;
    virtual void updateForNextFrame(shared::TMilliseconds FrameTime);
    virtual void removeFinishedEffects();
    /// Drops the graphical effects outside the volume; numbers and the persistent list stay.
    void setStoredVolume(const worldmap::TWorldMapCuboid &Volume) override;
    virtual int getMaximumNumberOfEffects() const;
    virtual void updateGraphicalEffects(shared::TMilliseconds FrameTime);
    virtual void updateNumericalEffects(shared::TMilliseconds FrameTime);
    virtual void removeFinishedGraphicalEffects();
    virtual void removeFinishedNumericalEffects();

private:
    const TNumericalEffectQueue &numericalEffectsOf(const worldmap::TWorldMapCoordinate &Coordinate) const;

    TGraphicalEffects m_GraphicalEffects;
    TGraphicalEffects m_PersistentGraphicalEffects;
    int m_MaximumNumberOfEffects;
    std::map<worldmap::TWorldMapCoordinate, TNumericalEffectQueue> m_NumericalEffects;
    int m_NumberOfNumericalEffects = 0;
    /// What a field without numbers hands out, so that its begin and end are equal.
    TNumericalEffectQueue m_NoNumericalEffects;
};

} // namespace velmo::effects

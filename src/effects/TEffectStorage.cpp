/*
 * Holds the graphical effects and the rising numbers in play and limits their sum. Graphical
 * effects sit in one list in order of arrival, numbers in one queue per field, with a counter kept
 * in step so that the total needs no walk. Persistent effects are held in a second list as well,
 * which is how they are found again to be stopped. Each frame runs through updateForNextFrame,
 * which advances the effects and then removes the finished ones.
 */
#include "TEffectStorage.h"
#include <algorithm>
#include <QtGlobal>
#include "effects/IEffectInstance.h"
#include "effects/INumericalEffect.h"
#include "worldmap/WorldMapAreas.h"

namespace velmo::effects {
namespace {

// Uses the position of the moment, so a missile counts for the field it is over now, not the one
// it started from.
worldmap::TWorldMapCoordinate fieldOf(const IEffectInstance &Effect)
{
    return worldmap::subfieldPositionToWorldMapCoordinate(Effect.getSubfieldPosition());
}

/// Stable, so the effects left are still drawn in the order they arrived.
template <typename Container, typename Predicate> void removeStable(Container &Effects, Predicate predicate)
{
    // remove_if shifts the kept effects to the front in their order and erase cuts off the rest.
    // Indexes and iterators taken before no longer hold.
    Effects.erase(std::remove_if(Effects.begin(), Effects.end(), predicate), Effects.end());
}

} // namespace

TEffectStorage::TEffectStorage(int MaximumNumberOfEffects) : m_MaximumNumberOfEffects(MaximumNumberOfEffects) {}

int TEffectStorage::currentNumberOfGraphicalEffects() const
{
    return static_cast<int>(m_GraphicalEffects.size());
}

void TEffectStorage::addGraphicalEffect(std::shared_ptr<IEffectInstance> pEffect)
{
    // When the storage is full the newcomer is dropped, not an older effect. With a maximum of 10,
    // six graphical effects and four numbers already fill it.
    if (pEffect && currentNumberOfEffects() < m_MaximumNumberOfEffects)
        m_GraphicalEffects.push_back(std::move(pEffect));
}

std::shared_ptr<IEffectInstance> TEffectStorage::getGraphicalEffect(unsigned Index) const
{
    Q_ASSERT_X(Index < static_cast<unsigned>(currentNumberOfGraphicalEffects()), Q_FUNC_INFO,
               "Index < currentNumberOfGraphicalEffects()");
    // The assertion is compiled out of release builds; at() still checks there and throws
    // std::out_of_range.
    return m_GraphicalEffects.at(Index);
}

TGraphicalEffects TEffectStorage::getGraphicalEffectsInVolume(const worldmap::TWorldMapCuboid &Volume) const
{
    TGraphicalEffects inVolume;
    for (const auto &effect : m_GraphicalEffects) {
        if (Volume.contains(fieldOf(*effect)))
            inVolume.push_back(effect);
    }
    return inVolume;
}

TGraphicalEffects TEffectStorage::getGraphicalEffects() const
{
    // The list is copied but the effects are shared, so the caller keeps them alive even after
    // they are removed here.
    return m_GraphicalEffects;
}

void TEffectStorage::addPersistentGraphicalEffect(std::shared_ptr<IEffectInstance> pEffect)
{
    if (!pEffect)
        return;
    // Copied before the move below, which empties pEffect. The entry stays in this list even if
    // the maximum keeps the effect from being shown.
    m_PersistentGraphicalEffects.push_back(pEffect);
    addGraphicalEffect(std::move(pEffect));
}

void TEffectStorage::removePersistentGraphicalEffects()
{
    // Stopping comes first because the removal below recognises the markers only by isFinished. It
    // also takes any other graphical effect that has ended by then.
    for (const auto &effect : m_PersistentGraphicalEffects)
        effect->stop();
    m_PersistentGraphicalEffects.clear();
    removeFinishedGraphicalEffects();
}

void TEffectStorage::addNumericalEffect(std::shared_ptr<INumericalEffect> pEffect)
{
    if (!pEffect)
        return;
    const worldmap::TWorldMapCoordinate coordinate = pEffect->coordinate();
    // Looked up with find, because operator[] would leave an empty queue behind when the number is
    // then refused.
    const auto field = m_NumericalEffects.find(coordinate);
    if (field != m_NumericalEffects.end()) {
        for (const auto &present : field->second) {
            // Merging adds to a number already counted, so it happens at the maximum too.
            if (present->tryMerge(*pEffect))
                return;
        }
    }
    if (currentNumberOfEffects() >= m_MaximumNumberOfEffects)
        return;
    // The queue is created only now that the number is sure to go in. The newest number stands
    // first and is therefore the first one asked to merge.
    m_NumericalEffects[coordinate].push_front(std::move(pEffect));
    ++m_NumberOfNumericalEffects;
}

int TEffectStorage::currentNumberOfNumericalEffects() const
{
    return m_NumberOfNumericalEffects;
}

const TNumericalEffectQueue &TEffectStorage::numericalEffectsOf(const worldmap::TWorldMapCoordinate &Coordinate) const
{
    const auto field = m_NumericalEffects.find(Coordinate);
    // Fields without numbers share one empty queue, so begin and end come from the same container
    // and compare equal.
    return field == m_NumericalEffects.end() ? m_NoNumericalEffects : field->second;
}

TNumericalEffectQueue::const_iterator
TEffectStorage::getNumericalEffectsBegin(const worldmap::TWorldMapCoordinate &Coordinate) const
{
    // Begin and end are fetched by separate calls and form a range only if no number is added or
    // removed in between.
    return numericalEffectsOf(Coordinate).begin();
}

TNumericalEffectQueue::const_iterator
TEffectStorage::getNumericalEffectsEnd(const worldmap::TWorldMapCoordinate &Coordinate) const
{
    return numericalEffectsOf(Coordinate).end();
}

std::vector<worldmap::TWorldMapCoordinate> TEffectStorage::getCoordinatesWithNumericalEffects(int MinimumFloor,
                                                                                              int MaximumFloor) const
{
    std::vector<worldmap::TWorldMapCoordinate> coordinates;
    for (const auto &field : m_NumericalEffects) {
        const int floor = field.first.getZ();
        // Both bounds are included: 6 to 7 gives the fields of floors 6 and 7.
        if (MinimumFloor <= floor && floor <= MaximumFloor)
            coordinates.push_back(field.first);
    }
    return coordinates;
}

bool TEffectStorage::hasNumericalEffects(const worldmap::TWorldMapCoordinate &Coordinate) const
{
    // The key alone is enough, since a queue that runs empty is erased along with its field.
    return m_NumericalEffects.count(Coordinate) != 0;
}

int TEffectStorage::currentNumberOfEffects() const
{
    return currentNumberOfNumericalEffects() + currentNumberOfGraphicalEffects();
}

void TEffectStorage::updateForNextFrame(shared::TMilliseconds FrameTime)
{
    // Updating before removing means that an effect ending in this frame is gone when the call
    // returns.
    updateGraphicalEffects(FrameTime);
    updateNumericalEffects(FrameTime);
    removeFinishedEffects();
}

void TEffectStorage::removeFinishedEffects()
{
    removeFinishedGraphicalEffects();
    removeFinishedNumericalEffects();
}

void TEffectStorage::setStoredVolume(const worldmap::TWorldMapCuboid &Volume)
{
    // Filters once, at the time of the call: effects added later are not checked against the
    // volume, and numbers stay wherever they are.
    removeStable(m_GraphicalEffects, [&Volume](const auto &effect) { return !Volume.contains(fieldOf(*effect)); });
}

int TEffectStorage::getMaximumNumberOfEffects() const
{
    return m_MaximumNumberOfEffects;
}

void TEffectStorage::updateGraphicalEffects(shared::TMilliseconds FrameTime)
{
    for (const auto &effect : m_GraphicalEffects)
        effect->updateAnimation(FrameTime);
}

void TEffectStorage::updateNumericalEffects(shared::TMilliseconds FrameTime)
{
    for (const auto &field : m_NumericalEffects) {
        for (const auto &effect : field.second)
            effect->update(FrameTime);
    }
}

void TEffectStorage::removeFinishedGraphicalEffects()
{
    removeStable(m_GraphicalEffects, [](const auto &effect) { return effect->isFinished(); });
}

void TEffectStorage::removeFinishedNumericalEffects()
{
    for (auto field = m_NumericalEffects.begin(); field != m_NumericalEffects.end();) {
        TNumericalEffectQueue &queue = field->second;
        const auto sizeBefore = queue.size();
        removeStable(queue, [](const auto &effect) { return effect->isFinished(); });
        // The counter falls by what the removal took: five numbers before and three after lower it
        // by two.
        m_NumberOfNumericalEffects -= static_cast<int>(sizeBefore - queue.size());
        // erase returns the entry after the erased one, which is why the loop header has no step
        // of its own.
        field = queue.empty() ? m_NumericalEffects.erase(field) : std::next(field);
    }
}

} // namespace velmo::effects

/*
 * Keeps creatures by id and paints the frames that show which is highlighted, followed or
 * attacked. The three ids are shared state: each setter first repaints the creature losing its
 * role, then the one gaining it, choosing the colour from the other ids. Creatures enter through
 * addCreature, which also marks the own player and restores a target's frame.
 */
#include "TCreatureStorage.h"
#include <stdexcept>
#include "velmoshared/ClientColors.h"
#include "creatures/TCreature.h"

namespace velmo::creatures {

TCreatureStorage::TCreatureStorage(std::shared_ptr<ICreatureAppearancePartsFactory> pPartsFactory)
    : m_pPartsFactory(std::move(pPartsFactory))
{
}

TCreatureStorage::~TCreatureStorage() = default;

// Uses find because operator[] would insert a null entry, which the loops over m_Creatures would
// then dereference.
std::shared_ptr<TCreature> TCreatureStorage::getCreature(quint32 id) const
{
    const auto found = m_Creatures.find(id);
    return found == m_Creatures.end() ? nullptr : found->second;
}

std::shared_ptr<TCreature> TCreatureStorage::createCreature(quint32 id)
{
    auto pCreature = std::make_shared<TCreature>(m_pPartsFactory);
    pCreature->createPlaceholderInstance();
    pCreature->createMovementTween();
    // The id has to be set before addCreature, which takes its key from the creature.
    pCreature->setId(id);
    addCreature(pCreature);
    return pCreature;
}

void TCreatureStorage::addCreature(std::shared_ptr<TCreature> pCreature)
{
    if (!pCreature) {
        throw std::invalid_argument("no creature to add");
    }
    const quint32 id = pCreature->getId();
    // Stored before the target setters below run, since they look the id up and must find the new
    // object. A replaced creature lives on while others hold it.
    m_Creatures[id] = pCreature;
    if (id == m_PlayerCreatureId) {
        pCreature->markAsOwnPlayer();
    }
    // Setting a target again paints its frame on the object that now stands for it.
    if (id == m_FollowTargetId) {
        setFollowTargetId(m_FollowTargetId);
    } else if (id == m_AttackTargetId) {
        setAttackTargetId(m_AttackTargetId);
    }
}

std::map<quint32, std::shared_ptr<TCreature>>
TCreatureStorage::getCreaturesOnMapInVolume(const worldmap::TWorldMapCuboid &volume) const
{
    std::map<quint32, std::shared_ptr<TCreature>> found;
    for (const auto &[id, pCreature] : m_Creatures) {
        // The position counts only for a creature that is on the map, so that is tested first.
        if (id != m_PlayerCreatureId && pCreature->isOnMap() && !pCreature->isDead() &&
            volume.contains(pCreature->getPosition())) {
            found.emplace(id, pCreature);
        }
    }
    return found;
}

void TCreatureStorage::setHighlightedCreatureId(quint32 id)
{
    // Gives the creature losing the highlight its plain target colour back: if 7 is attacked and
    // the highlight moves to 8, 7 returns to FrameAttackTarget and 8 gets FrameHighlight.
    if (const auto pPrevious = getCreature(m_HighlightedCreatureId)) {
        pPrevious->clearFrameColor();
        if (m_HighlightedCreatureId == m_AttackTargetId) {
            pPrevious->setFrameColor(shared::colors::FrameAttackTarget);
        } else if (m_HighlightedCreatureId == m_FollowTargetId) {
            pPrevious->setFrameColor(shared::colors::FrameFollowTarget);
        }
    }
    const auto pNext = getCreature(id);
    if (!pNext) {
        m_HighlightedCreatureId = 0;
        return;
    }
    m_HighlightedCreatureId = id;
    if (id == m_AttackTargetId) {
        pNext->setFrameColor(shared::colors::FrameAttackTargetHighlighted);
    } else if (id == m_FollowTargetId) {
        pNext->setFrameColor(shared::colors::FrameFollowTargetHighlighted);
    } else {
        pNext->setFrameColor(shared::colors::FrameHighlight);
    }
}

void TCreatureStorage::setFollowTargetId(quint32 id)
{
    setTarget(id, m_FollowTargetId, m_AttackTargetId, shared::colors::FrameFollowTarget,
              shared::colors::FrameFollowTargetHighlighted);
}

void TCreatureStorage::setAttackTargetId(quint32 id)
{
    setTarget(id, m_AttackTargetId, m_FollowTargetId, shared::colors::FrameAttackTarget,
              shared::colors::FrameAttackTargetHighlighted);
}

// Both targets are references to members, so target holds the old id until the end. The other
// target is dropped even when id is 0 or unknown.
void TCreatureStorage::setTarget(quint32 id, quint32 &target, quint32 &otherTarget, const QColor &color,
                                 const QColor &highlightColor)
{
    if (const auto pPrevious = getCreature(target)) {
        // Clearing the target of the creature under the mouse leaves its highlight.
        if (id != 0 || target != m_HighlightedCreatureId) {
            pPrevious->clearFrameColor();
        } else {
            pPrevious->setFrameColor(shared::colors::FrameHighlight);
        }
    }
    if (const auto pOther = getCreature(otherTarget)) {
        pOther->clearFrameColor();
    }
    otherTarget = 0;

    const auto pNext = getCreature(id);
    if (!pNext) {
        target = 0;
        return;
    }
    target = id;
    // Painted last, because when an attack turns into following the same creature, its frame was
    // cleared just above as the other target.
    pNext->setFrameColor(id == m_HighlightedCreatureId ? highlightColor : color);
}

void TCreatureStorage::markCreatureOnMap(quint32 id)
{
    if (const auto pCreature = getCreature(id)) {
        pCreature->setOnMap();
    }
}

void TCreatureStorage::unmarkCreatureOnMap(quint32 id)
{
    if (const auto pCreature = getCreature(id)) {
        pCreature->clearOnMap();
    }
}

// Clears only the flags; the creatures stay stored and can be marked again by id.
void TCreatureStorage::unmarkAllCreaturesOnMap()
{
    for (const auto &entry : m_Creatures) {
        entry.second->clearOnMap();
    }
}

// Listeners get a weak pointer, so they have to lock it and allow for an expired one.
void TCreatureStorage::notifyPlayerAdded(std::weak_ptr<TCreature> pPlayer)
{
    Q_EMIT playerAdded(pPlayer);
}

} // namespace velmo::creatures

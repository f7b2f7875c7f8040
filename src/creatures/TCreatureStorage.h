#pragma once
#include <map>
#include <unordered_map>
#include <memory>
#include <QObject>
#include "worldmap/IWorldMapCreatureRegistry.h"
#include "worldmap/TWorldMapCuboid.h"
namespace velmo::creatures {
class ICreatureAppearancePartsFactory;
class TCreature;

/// Every creature the session has heard of, by id, with the ids of the own character and of
/// the creatures highlighted under the mouse, followed and attacked, whose frames it paints.
///
/// Creatures are never removed: the server may refer to any id it has announced until the
/// session ends, so each stays (and keeps its id) until the storage is destroyed.
class TCreatureStorage : public QObject, public worldmap::IWorldMapCreatureRegistry
{
    Q_OBJECT
public:
    /// The factory gives new creatures their placeholder and step animation; it may be null.
    explicit TCreatureStorage(std::shared_ptr<ICreatureAppearancePartsFactory> pPartsFactory = nullptr);
    ~TCreatureStorage() override;

    /// Empty for an id that is not stored.
    virtual std::shared_ptr<TCreature> getCreature(quint32 id) const;
    /// A new creature with its placeholder and step animation, stored under `id`.
    virtual std::shared_ptr<TCreature> createCreature(quint32 id);
    /// Replaces a creature stored under the same id; a target keeps its frame on the new object.
    virtual void addCreature(std::shared_ptr<TCreature> pCreature);
    /// Marks no creature; the one with this id becomes the own player when it is added.
    virtual void setPlayerCreatureId(quint32 id) { m_PlayerCreatureId = id; }
    virtual quint32 getPlayerCreatureId() const { return m_PlayerCreatureId; }
    virtual std::shared_ptr<TCreature> getPlayerCreature() const { return getCreature(m_PlayerCreatureId); }
    /// Living creatures on the map inside the volume, other than the own player, by id.
    virtual std::map<quint32, std::shared_ptr<TCreature>>
    getCreaturesOnMapInVolume(const worldmap::TWorldMapCuboid &volume) const;
    /// An id that is not stored clears the highlight.
    virtual void setHighlightedCreatureId(quint32 id);
    virtual quint32 getHighlightedCreatureId() const { return m_HighlightedCreatureId; }
    /// Following ends any attack; an id that is not stored (or 0) clears the target.
    virtual void setFollowTargetId(quint32 id);
    virtual quint32 getFollowTargetId() const { return m_FollowTargetId; }
    /// Attacking ends any following; an id that is not stored (or 0) clears the target.
    virtual void setAttackTargetId(quint32 id);
    virtual quint32 getAttackTargetId() const { return m_AttackTargetId; }
    virtual void markCreatureOnMap(quint32 id);
    void unmarkCreatureOnMap(quint32 id) override;
    void unmarkAllCreaturesOnMap() override;
    virtual void notifyPlayerAdded(std::weak_ptr<velmo::creatures::TCreature> pPlayer);

Q_SIGNALS:
    void playerAdded(std::weak_ptr<velmo::creatures::TCreature> pPlayer);

private:
    /// Following and attacking are the same operation with the roles of the targets swapped.
    void setTarget(quint32 id, quint32 &target, quint32 &otherTarget, const QColor &color,
                   const QColor &highlightColor);

    std::shared_ptr<ICreatureAppearancePartsFactory> m_pPartsFactory;
    // Hashed: lookups by id come with nearly every creature message, and with a long session's
    // creatures an ordered map costs a cache miss per tree level. Only the volume query needs
    // id order, and it sorts its own result.
    std::unordered_map<quint32, std::shared_ptr<TCreature>> m_Creatures;
    quint32 m_PlayerCreatureId = 0;
    quint32 m_HighlightedCreatureId = 0;
    quint32 m_FollowTargetId = 0;
    quint32 m_AttackTargetId = 0;
};

} // namespace velmo::creatures

#pragma once
#include <memory>
#include "appearances/TWorldMapAppearanceInstance.h"
#include "creatures/ICreaturePlaceholderAppearanceInstance.h"
namespace velmo::creatures { class TCreature; }
namespace velmo::appearances {

/// Stands for a creature in its field's stack and draws it: its marks, mount and outfit, walking
/// or standing, between the fields of its step. It keeps only a weak reference to the creature.
class TCreaturePlaceholderAppearanceInstance : public TWorldMapAppearanceInstance,
                                               public creatures::ICreaturePlaceholderAppearanceInstance
{
public:
    explicit TCreaturePlaceholderAppearanceInstance(const std::shared_ptr<creatures::TCreature> &pCreature);
    TCreaturePlaceholderAppearanceInstance(std::weak_ptr<creatures::TCreature> pCreature, std::nullptr_t);

    /// The one type every placeholder shows: an outfit without sprites.
    static const TAppearanceType &placeholderType();

    using TWorldMapAppearanceInstance::updateAnimation;
    void updateAnimation(qint64 time) override;
    worldmap::TWorldMapSubfieldExtent getDisplacement() const override;
    bool isCreature() const override { return true; }
    void appendRenderEntries(const worldmap::TWorldMapCoordinate &coordinate,
                             std::vector<TAppearanceInstanceRenderEntry> &entries) const override;
    /// Its entries are its creature's pictures.
    const IAppearanceInstanceSpriteInfo *peekRenderEntrySpriteInfo() const override { return nullptr; }
    /// Empty once the creature is gone.
    std::shared_ptr<creatures::TCreature> lockCreature() const { return m_pCreature.lock(); }
    std::shared_ptr<worldmap::IWorldMapCreature> getCreature() const override;
    virtual quint8 getCurrentElevation() const;
    /// The outfit's (or, mounted, the mount's) shift, at the current elevation.
    worldmap::TWorldMapSubfieldExtent getCreatureExtent() const override;
    virtual void setHoldWalking(bool hold) { m_HoldWalking = hold; }
    virtual void setSuppressWalking(bool suppress) { m_SuppressWalking = suppress; }
    /// A reset movement (a jump to another field) shows the creature standing at once.
    void setResetFlag(int flag) override { setSuppressWalking(flag != 0); }
    /// Whether the walking picture is shown now.
    bool showsWalking() const;

private:
    std::weak_ptr<creatures::TCreature> m_pCreature;
    bool m_HoldWalking = false;
    bool m_SuppressWalking = false;
    qint64 m_LastUpdate = 0;
    qint64 m_LastMoving = 0;
};

} // namespace velmo::appearances

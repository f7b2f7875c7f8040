#pragma once
#include <memory>
#include <vector>
#include <QObject>
#include "renderer/TCreatureHUDRenderInfo.h"
namespace velmo::config { class TClientOptions; }
namespace velmo::creatures {
class TCreature;
class TCreatureStorage;
} // namespace velmo::creatures
namespace velmo::worldmap {
class IPlayerHealthAndMana;
class TWorldMapRenderProvider;
class TWorldMapStorage;
class TWorldMapViewport;

/// Decides every frame which creatures get a HUD and what each shows, from the status options.
class TCreatureHUDRenderProvider : public QObject
{
    Q_OBJECT
public:
    TCreatureHUDRenderProvider(std::shared_ptr<TWorldMapStorage> pWorldMapStorage,
                               std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage,
                               std::shared_ptr<TWorldMapViewport> pViewport,
                               std::shared_ptr<TWorldMapRenderProvider> pWorldMapRenderProvider,
                               std::shared_ptr<IPlayerHealthAndMana> pPlayerData,
                               std::shared_ptr<config::TClientOptions> pClientOptions);
    ~TCreatureHUDRenderProvider() override;

    /// The HUDs of this frame: the creatures on the visible fields, in field and stack order,
    /// and the own character even when it stands elsewhere.
    virtual std::vector<TCreatureHUDRenderInfo> getRenderInfo();
    virtual TCreatureHUDRenderInfo buildRenderInfo(const creatures::TCreature &Creature, qint32 FirstVisibleFloor);

private:
    void readStatusOptions();
    bool qualifies(const creatures::TCreature &Creature) const;

    std::shared_ptr<TWorldMapStorage> m_pWorldMapStorage;
    std::shared_ptr<creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<TWorldMapViewport> m_pViewport;
    std::shared_ptr<TWorldMapRenderProvider> m_pWorldMapRenderProvider;
    std::shared_ptr<IPlayerHealthAndMana> m_pPlayerData;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;

    bool m_PlayerHudEnabled = true;
    bool m_PlayerShowName = true;
    bool m_ShowAsArc = true;
    bool m_PlayerShowHealth = true;
    bool m_PlayerShowMana = true;
    bool m_PlayerShowMarks = true;
    bool m_CreatureHudEnabled = true;
    bool m_CreatureShowName = true;
    bool m_CreatureShowHealth = true;
    bool m_CreatureShowMarks = true;
    bool m_NpcShowIcon = true;
};

} // namespace velmo::worldmap

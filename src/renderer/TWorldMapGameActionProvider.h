#pragma once
#include <memory>
#include <QtGlobal>
#include "input/actions/GameActionSelection.h"
namespace velmo::input {
class IPlayerWalk;
class TGenericObjectGameActionProvider;
} // namespace velmo::input
namespace velmo::worldmap {
class IWorldMapAppearanceInstance;
class TWorldMapPicker;
class TWorldMapStorage;

/// The game actions possible at a point of the map, with the one a smart click performs, built
/// from what the picker finds there and from the generic rules for objects and creatures; and,
/// for the mouse-over highlight, the object on the map an action refers to. Each call builds
/// fresh actions; GUI thread only.
class TWorldMapGameActionProvider
{
public:
    TWorldMapGameActionProvider(std::shared_ptr<TWorldMapPicker> pPicker,
                                std::shared_ptr<input::TGenericObjectGameActionProvider> pGenericObjectProvider);
    virtual ~TWorldMapGameActionProvider();

    /// The point in map pixels. In order: walk, [browse field, report map bug, context menu],
    /// [smart click], then the look, use, move, target and creature groups.
    virtual input::TGameActionList collectGameActions(qint32 Px, qint32 Py) const;
    /// The live session's walk: the own character stands only while it is not under way.
    void setPlayerWalk(std::weak_ptr<const input::IPlayerWalk> pWalk) { m_pPlayerWalk = std::move(pWalk); }
    /// From the server's login data.
    void setCanReportBugs(bool CanReportBugs) { m_CanReportBugs = CanReportBugs; }
    bool canReportBugs() const { return m_CanReportBugs; }
    /// The object on the map the action refers to; empty when there is none, also for a field
    /// that is missing or holds fewer objects than a stack position names.
    std::shared_ptr<IWorldMapAppearanceInstance>
    highlightTargetOfGameAction(const std::shared_ptr<input::IGameAction> &pAction,
                                const TWorldMapStorage &WorldMapStorage) const;

private:
    std::shared_ptr<TWorldMapPicker> m_pPicker;
    std::shared_ptr<input::TGenericObjectGameActionProvider> m_pGenericObjectProvider;
    std::weak_ptr<const input::IPlayerWalk> m_pPlayerWalk;
    bool m_CanReportBugs = false;
};

} // namespace velmo::worldmap

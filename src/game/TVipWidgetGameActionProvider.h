#pragma once
#include <memory>
#include <vector>
#include <QString>
#include "input/actions/IGameAction.h"
namespace velmo::creatures { class TVipStorage; }
namespace velmo::game {
class TPremiumTimeStorage;

/// The actions that fit a click in the VIP widget: on its free area, on a VIP or on a group.
/// The widget's controller decides which one is carried out.
class TVipWidgetGameActionProvider
{
public:
    using TGameActions = std::vector<std::shared_ptr<input::IGameAction>>;

    explicit TVipWidgetGameActionProvider(std::shared_ptr<creatures::TVipStorage> pVipStorage);
    virtual ~TVipWidgetGameActionProvider();

    /// The two flags are the widget's current display settings; the actions offered switch them.
    virtual TGameActions actionsForWidget(bool displaySetting, bool showGroups) const;
    /// An empty VIP name offers only the widget's and the group's actions.
    virtual TGameActions actionsForVip(const QString &vipName, const QString &groupName, bool displaySetting,
                                       bool showGroups) const;
    /// Adding groups is offered only to premium accounts; removing and renaming only for groups
    /// the server lets the player edit.
    virtual TGameActions actionsForGroup(const QString &groupName) const;
    virtual std::shared_ptr<TPremiumTimeStorage> premiumTimeStorage() const { return m_pPremiumTimeStorage; }

    void setPremiumTimeStorage(std::shared_ptr<TPremiumTimeStorage> pPremiumTimeStorage);

private:
    std::shared_ptr<creatures::TVipStorage> m_pVipStorage;
    std::shared_ptr<TPremiumTimeStorage> m_pPremiumTimeStorage;
};

} // namespace velmo::game

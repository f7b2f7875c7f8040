/*
 * Keeps at most one instance of each sidebar widget in its own slot and decides when it is built,
 * placed, stored and dropped. Toggle actions arrive in handleGameAction and reach an onToggle
 * method, which closes the widget if its slot is filled and otherwise builds one and passes it
 * through openTypedWidget. Trade widgets follow signals of the session's protocol handlers instead
 * and take no part in the stored layout. Changing the session runs in a fixed order: store the
 * layout, close the widgets, swap the session, restore the layout. Restoring publishes toggle
 * actions rather than opening widgets directly, so it relies on every typed slot being empty
 * first.
 */
#include "gamewindow/sidebar/TSidebarWidgetsManager.h"
#include <algorithm>
#include <utility>
#include <QPointer>
#include <QQuickItem>
#include "config/TClientOptions.h"
#include "game/IGameSession.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionToggleWidget.h"
#include "trade/TNPCTradeProtocolMessageHandler.h"
#include "trade/TPlayerTradeProtocolMessageHandler.h"
#include "gamewindow/base/DialogSlotGuard.h"
#include "gamewindow/sidebar/TBattleListController.h"
#include "gamewindow/trade/TNPCTradeController.h"
#include "gamewindow/trade/TPlayerTradeController.h"
#include "gamewindow/prey/TPreyWidgetController.h"
#include "gamewindow/sidebar/TSidebarManager.h"
#include "gamewindow/sidebar/TSkillsWidgetController.h"
#include "gamewindow/sidebar/TUnjustifiedPointsWidgetController.h"
#include "gamewindow/sidebar/TVipWidgetController.h"
namespace velmo::gamewindow {

TSidebarWidgetsManager::TSidebarWidgetsManager(std::shared_ptr<TSidebarManager> pSidebarManager,
                                               std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseInputConverter,
                                               std::shared_ptr<config::TClientOptions> pClientOptions,
                                               QQuickItem *GameWindowItem)
    : m_pSidebarManager(std::move(pSidebarManager)), m_pMouseInputConverter(std::move(pMouseInputConverter)),
      m_pClientOptions(std::move(pClientOptions)), m_pGameWindowItem(GameWindowItem)
{
    // Sidebar ids count from 0, so with Count at 2 the entries for sidebars 0 and 1 stay and those
    // for 2 and above go.
    if (m_pSidebarManager) {
        // A widget whose sidebar the player closed is no longer in the layout, open or not.
        connect(m_pSidebarManager.get(), &TSidebarManager::numberOfSidebarsChanged, this, [this](std::size_t Count) {
            m_KeptWidgets.erase(std::remove_if(m_KeptWidgets.begin(), m_KeptWidgets.end(),
                                               [Count](const TKeptWidget &kept) { return kept.m_SidebarId >= Count; }),
                                m_KeptWidgets.end());
        });
    }
}

TSidebarWidgetsManager::~TSidebarWidgetsManager()
{
    // An exception that left a destructor would end the program, so a failure to store is only
    // logged.
    try {
        // Without a session the typed widgets have normally been closed already, and saving then
        // would replace the stored layout with empty sidebars.
        if (m_pGameSession) {
            saveOpenWidgetsLayout();
        }
        // Comes after the layout is saved, because saving reads the sidebar and row from the open
        // widgets and closing empties their slots.
        closeTypedWidgets(true);
        deleteTradeWidgets();
    } catch (const std::exception &error) {
        qWarning() << "The sidebar widgets cannot be stored:" << error.what();
    }
}

// Only stores the pointer. giveSession reads it when a skills widget opens, so it has to be set
// before connectToGameSession for a restored skills widget to receive it.
void TSidebarWidgetsManager::setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
}

void TSidebarWidgetsManager::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // On the first connect there is no old session and nothing is open yet; saving at that point
    // would wipe the layout that restoreRecentlyOpenedWidgets is about to read.
    if (m_pGameSession) {
        saveOpenWidgetsLayout();
    }
    // Saves the options of each widget while it still exists. The restore further down closes
    // again without saving, but finds the slots empty by then.
    closeTypedWidgets(true);
    deleteTradeWidgets();
    // Ends the old session's trade signals before the pointer is swapped, so a late request from
    // it cannot open a trade widget for the new session.
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession) {
        return;
    }
    // Either trade handler may be null; its widget then simply gets no open or close requests.
    // Each connection is registered with m_SessionConnections so that the next session change can
    // end it.
    if (const auto pNPCTrade = m_pGameSession->getNPCTradeProtocolMessageHandler()) {
        using NPCTrade = trade::TNPCTradeProtocolMessageHandler;
        m_SessionConnections.addConnection(connect(pNPCTrade.get(), &NPCTrade::requestOpenNPCTradeWidget, this,
                                                   &TSidebarWidgetsManager::onNPCTradeWidgetOpenRequest));
        m_SessionConnections.addConnection(connect(pNPCTrade.get(), &NPCTrade::requestCloseNPCTradeWidget, this,
                                                   &TSidebarWidgetsManager::onNPCTradeWidgetCloseRequest));
    }
    if (const auto pPlayerTrade = m_pGameSession->getPlayerTradeProtocolMessageHandler()) {
        using PlayerTrade = trade::TPlayerTradeProtocolMessageHandler;
        m_SessionConnections.addConnection(connect(pPlayerTrade.get(), &PlayerTrade::requestOpenPlayerTradeWidget,
                                                   this, &TSidebarWidgetsManager::onPlayerTradeWidgetOpenRequest));
        m_SessionConnections.addConnection(connect(pPlayerTrade.get(), &PlayerTrade::requestClosePlayerTradeWidget,
                                                   this, &TSidebarWidgetsManager::onPlayerTradeWidgetCloseRequest));
    }
    // Has to be last: the widgets it reopens take m_pGameSession as it stands when they open.
    restoreRecentlyOpenedWidgets();
}

// The lambda holds pSlot by reference, so a caller must pass one of this object's members and
// never a local pointer. With this object as the connection's context, a close still queued when
// the manager is destroyed is not run.
template <typename TWidget>
void TSidebarWidgetsManager::closeOnRequest(const std::unique_ptr<TWidget> &pSlot, std::function<void()> OnClosed)
{
    // Queued, so that no controller is deleted inside its own signal; the guard drops a request
    // that arrives after its widget was closed (and maybe replaced) some other way.
    QPointer<TWidget> pWidget = pSlot.get();
    connect(
        pSlot.get(), &TSidebarWidgetControllerBase::widgetClosed, this,
        [pWidget, &pSlot, OnClosed = std::move(OnClosed)] {
            // Suppose the player closes a widget by toggle while its own close request is queued,
            // then opens it again: pWidget is null by now, and the new widget in the slot is left
            // alone.
            if (pWidget && pSlot.get() == pWidget.data()) {
                runDialogSlot("Closing a sidebar widget", OnClosed);
            }
        },
        Qt::QueuedConnection);
}

// The default way to hand over the session. The two specializations that follow serve widgets
// needing another call or more data, and they must be declared before any code that instantiates
// this template for those types.
template <typename TWidget> void TSidebarWidgetsManager::giveSession(TWidget &Widget)
{
    Widget.connectToGameSession(m_pGameSession);
}

template <> void TSidebarWidgetsManager::giveSession(TBattleListController &Widget)
{
    Widget.setGameSession(m_pGameSession);
}

template <> void TSidebarWidgetsManager::giveSession(TSkillsWidgetController &Widget)
{
    Widget.connectToGameSession(m_pGameSession);
    // The storage is optional; without it the skills widget opens with the session alone.
    if (m_pPremiumTimeStorage) {
        Widget.setPremiumTimeStorage(m_pPremiumTimeStorage);
    }
}

template <typename TWidget>
void TSidebarWidgetsManager::openTypedWidget(std::unique_ptr<TWidget> &pSlot, std::unique_ptr<TWidget> pWidget,
                                             config::EWidgetType WidgetType, TSidebarID TargetSidebarId,
                                             std::function<void()> OnClosed)
{
    // The type is about to stand in a slot again. A kept entry left behind would list it twice in
    // the saved layout, and on restore the second toggle would close what the first opened.
    forgetKeptWidget(WidgetType);
    pSlot = std::move(pWidget);
    // Connected before the widget is placed, so a close request raised during placement is not
    // lost.
    closeOnRequest(pSlot, std::move(OnClosed));
    // Before it is placed: the column gives the widget its first height from what its view
    // shows then, and the prey widget's rows come with the session.
    giveSession(*pSlot);
    m_pSidebarManager->addWidgetToSidebar(TargetSidebarId, pSlot.get());
    // Sent last, when the getters already return the widget and it has its place.
    Q_EMIT widgetVisible(WidgetType);
}

void TSidebarWidgetsManager::onToggleBattleList(TSidebarID TargetSidebarId)
{
    // A filled slot turns the toggle into a close, whichever sidebar was asked for; the widget is
    // not moved there.
    if (m_pBattleList) {
        onBattleListWidgetClosed(true);
        return;
    }
    runDialogSlot("Opening the battle list", [&] {
        // Built in a local pointer first: if the constructor throws, m_pBattleList stays empty and
        // the next toggle tries again.
        auto pWidget = std::make_unique<TBattleListController>(m_pGameWindowItem, m_pSidebarManager->getQmlEngine(),
                                                               m_pClientOptions, m_pMouseInputConverter);
        connect(pWidget.get(), &TBattleListController::publishGameAction, this,
                &TSidebarWidgetsManager::publishGameAction);
        openTypedWidget(m_pBattleList, std::move(pWidget), config::WidgetTypeBattleList, TargetSidebarId,
                        [this] { onBattleListWidgetClosed(true); });
    });
}

void TSidebarWidgetsManager::onToggleVipWidget(TSidebarID TargetSidebarId)
{
    if (m_pVipWidget) {
        onVipWidgetClosed(true);
        return;
    }
    runDialogSlot("Opening the VIP list", [&] {
        auto pWidget = std::make_unique<TVipWidgetController>(m_pClientOptions, m_pMouseInputConverter,
                                                              m_pSidebarManager->getQmlEngine(), m_pGameWindowItem);
        // Passes the widget's own actions on through this object's signal; connected before
        // opening, so actions published while it is being placed get through too.
        connect(pWidget.get(), &TVipWidgetController::publishGameAction, this,
                &TSidebarWidgetsManager::publishGameAction);
        openTypedWidget(m_pVipWidget, std::move(pWidget), config::WidgetTypeVip, TargetSidebarId,
                        [this] { onVipWidgetClosed(true); });
    });
}

void TSidebarWidgetsManager::onToggleSkillsWidget(TSidebarID TargetSidebarId)
{
    if (m_pSkillsWidget) {
        onSkillsWidgetClosed(true);
        return;
    }
    runDialogSlot("Opening the skills", [&] {
        auto pWidget = std::make_unique<TSkillsWidgetController>(m_pClientOptions, m_pGameWindowItem,
                                                                 m_pSidebarManager->getQmlEngine());
        openTypedWidget(m_pSkillsWidget, std::move(pWidget), config::WidgetTypeSkills, TargetSidebarId,
                        [this] { onSkillsWidgetClosed(true); });
    });
}

void TSidebarWidgetsManager::onToggleUnjustifiedPointsWidget(TSidebarID TargetSidebarId)
{
    // This widget has no options to store, so its close handler takes no save flag.
    if (m_pUnjustifiedPointsWidget) {
        onUnjustifiedPointsWidgetClosed();
        return;
    }
    runDialogSlot("Opening the unjustified points", [&] {
        auto pWidget = std::make_unique<TUnjustifiedPointsWidgetController>(m_pGameWindowItem,
                                                                            m_pSidebarManager->getQmlEngine());
        openTypedWidget(m_pUnjustifiedPointsWidget, std::move(pWidget), config::WidgetTypeUnjustifiedPoints,
                        TargetSidebarId, [this] { onUnjustifiedPointsWidgetClosed(); });
    });
}

void TSidebarWidgetsManager::onTogglePreyWidget(TSidebarID TargetSidebarId)
{
    if (m_pPreyWidget) {
        onPreyWidgetClosed(true);
        return;
    }
    runDialogSlot("Opening the prey widget", [&] {
        auto pWidget = std::make_unique<TPreyWidgetController>(m_pClientOptions, m_pGameWindowItem,
                                                               m_pSidebarManager->getQmlEngine());
        connect(pWidget.get(), &TPreyWidgetController::publishGameAction, this,
                &TSidebarWidgetsManager::publishGameAction);
        openTypedWidget(m_pPreyWidget, std::move(pWidget), config::WidgetTypePrey, TargetSidebarId,
                        [this] { onPreyWidgetClosed(true); });
    });
}

// Runs for a toggle, for a queued close request and for closeTypedWidgets, the last of which may
// find the slot empty. Nothing is stored then, yet widgetHidden is still sent, so receivers must
// accept it for a widget that was not open.
void TSidebarWidgetsManager::onBattleListWidgetClosed(bool SaveWidgetOptions)
{
    if (m_pBattleList && SaveWidgetOptions) {
        m_pClientOptions->setBattleListWidgetOptions(m_pBattleList->getBattleListWidgetOptionsToSave());
    }
    // Must precede the reset, since it reads the sidebar and row from the widget.
    keepIfClosedToMakeRoom(m_pBattleList.get(), config::WidgetTypeBattleList);
    // Emptied before the signal, so a receiver that asks for the controller gets null and not a
    // widget on its way out.
    m_pBattleList.reset();
    Q_EMIT widgetHidden(config::WidgetTypeBattleList);
}

void TSidebarWidgetsManager::onVipWidgetClosed(bool SaveWidgetOptions)
{
    if (m_pVipWidget && SaveWidgetOptions) {
        m_pVipWidget->saveWidgetOptions();
    }
    keepIfClosedToMakeRoom(m_pVipWidget.get(), config::WidgetTypeVip);
    m_pVipWidget.reset();
    Q_EMIT widgetHidden(config::WidgetTypeVip);
}

void TSidebarWidgetsManager::onSkillsWidgetClosed(bool SaveWidgetOptions)
{
    if (m_pSkillsWidget && SaveWidgetOptions) {
        // The height comes from a separate call and is written into this copy before it is stored.
        config::TSkillsWidgetOptions options = m_pSkillsWidget->getSkillsWidgetOptions();
        options.m_ContentHeight = m_pSkillsWidget->getContentHeightToKeep();
        m_pClientOptions->setSkillsWidgetOptions(options);
    }
    keepIfClosedToMakeRoom(m_pSkillsWidget.get(), config::WidgetTypeSkills);
    m_pSkillsWidget.reset();
    Q_EMIT widgetHidden(config::WidgetTypeSkills);
}

void TSidebarWidgetsManager::onUnjustifiedPointsWidgetClosed()
{
    keepIfClosedToMakeRoom(m_pUnjustifiedPointsWidget.get(), config::WidgetTypeUnjustifiedPoints);
    m_pUnjustifiedPointsWidget.reset();
    Q_EMIT widgetHidden(config::WidgetTypeUnjustifiedPoints);
}

void TSidebarWidgetsManager::onPreyWidgetClosed(bool SaveWidgetOptions)
{
    if (m_pPreyWidget && SaveWidgetOptions) {
        // Starts from the stored options and changes only the height, so the other prey settings
        // survive.
        config::TPreyWidgetOptions options = m_pClientOptions->getPreyWidgetOptions();
        options.m_ContentHeight = m_pPreyWidget->getContentHeightToKeep();
        m_pClientOptions->setPreyWidgetOptions(options);
    }
    keepIfClosedToMakeRoom(m_pPreyWidget.get(), config::WidgetTypePrey);
    m_pPreyWidget.reset();
    Q_EMIT widgetHidden(config::WidgetTypePrey);
}

void TSidebarWidgetsManager::keepIfClosedToMakeRoom(const TSidebarWidgetControllerBase *pWidget,
                                                    config::EWidgetType WidgetType)
{
    // All three conditions must hold. A widget the player closed leaves no entry and so drops out
    // of the layout, while one that had no sidebar has no place to remember.
    if (pWidget && pWidget->wasClosedToMakeRoom() && pWidget->getSidebarId() != NoSidebarID) {
        // Keeps at most one entry per widget type.
        forgetKeptWidget(WidgetType);
        m_KeptWidgets.push_back({WidgetType, pWidget->getSidebarId(), pWidget->getIdentifier()});
    }
}

void TSidebarWidgetsManager::forgetKeptWidget(config::EWidgetType WidgetType)
{
    m_KeptWidgets.erase(std::remove_if(m_KeptWidgets.begin(), m_KeptWidgets.end(),
                                       [WidgetType](const TKeptWidget &kept) { return kept.m_WidgetType == WidgetType; }),
                        m_KeptWidgets.end());
}

// Covers the five typed widgets only; callers that also want the trades gone call
// deleteTradeWidgets. False leaves the stored widget options as they are.
void TSidebarWidgetsManager::closeTypedWidgets(bool SaveWidgetOptions)
{
    onBattleListWidgetClosed(SaveWidgetOptions);
    onVipWidgetClosed(SaveWidgetOptions);
    onSkillsWidgetClosed(SaveWidgetOptions);
    onUnjustifiedPointsWidgetClosed();
    onPreyWidgetClosed(SaveWidgetOptions);
}

void TSidebarWidgetsManager::onNPCTradeWidgetOpenRequest()
{
    // A repeated request leaves the open trade in place, unlike the player trade, which is rebuilt
    // for every request.
    if (m_pNPCTrade) {
        return;
    }
    runDialogSlot("Opening the NPC trade", [&] {
        m_pNPCTrade = std::make_unique<TNPCTradeController>(m_pGameWindowItem, m_pSidebarManager->getQmlEngine());
        closeOnRequest(m_pNPCTrade, [this] { onNPCTradeWidgetCloseRequest(); });
        // Trade widgets have no target sidebar and are placed before they get the session, the
        // reverse of openTypedWidget. They send no widgetVisible either.
        m_pSidebarManager->addWidgetWhereItFits(m_pNPCTrade.get());
        m_pNPCTrade->connectToGameSession(m_pGameSession);
    });
}

void TSidebarWidgetsManager::onNPCTradeWidgetCloseRequest()
{
    // Serves the server's request and the widget's own queued close; resetting an empty slot does
    // nothing, so both may arrive.
    m_pNPCTrade.reset();
}

void TSidebarWidgetsManager::onPlayerTradeWidgetOpenRequest()
{
    // A new offer replaces the open one.
    m_pPlayerTrade.reset();
    // The old offer is already gone here, so it does not come back if opening the new one fails. A
    // close it still had queued is dropped by the guard in closeOnRequest.
    runDialogSlot("Opening the player trade", [&] {
        m_pPlayerTrade =
            std::make_unique<TPlayerTradeController>(m_pGameWindowItem, m_pSidebarManager->getQmlEngine());
        closeOnRequest(m_pPlayerTrade, [this] { onPlayerTradeWidgetCloseRequest(); });
        m_pSidebarManager->addWidgetWhereItFits(m_pPlayerTrade.get());
        m_pPlayerTrade->connectToGameSession(m_pGameSession);
    });
}

void TSidebarWidgetsManager::onPlayerTradeWidgetCloseRequest()
{
    m_pPlayerTrade.reset();
}

void TSidebarWidgetsManager::deleteTradeWidgets()
{
    m_pNPCTrade.reset();
    m_pPlayerTrade.reset();
}

void TSidebarWidgetsManager::triggerUpdate()
{
    if (m_pBattleList) {
        m_pBattleList->triggerUpdate();
    }
}

void TSidebarWidgetsManager::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    // The type check is what makes the static_cast below valid, as the cast itself checks nothing.
    if (pGameAction->getType() == input::GameActionTypeToggleWidget) {
        const auto &toggle = static_cast<const input::TGameActionToggleWidget &>(*pGameAction);
        // The action's "anywhere" (-1) is the sidebars' "none" (255): placed where it fits.
        const auto target = static_cast<TSidebarID>(toggle.getTargetSidebar());
        switch (toggle.getWidgetType()) {
        case config::WidgetTypeSkills:
            onToggleSkillsWidget(target);
            break;
        case config::WidgetTypeBattleList:
            onToggleBattleList(target);
            break;
        case config::WidgetTypeVip:
            onToggleVipWidget(target);
            break;
        case config::WidgetTypeUnjustifiedPoints:
            onToggleUnjustifiedPointsWidget(target);
            break;
        case config::WidgetTypePrey:
            onTogglePreyWidget(target);
            break;
        // Widget types this class does not manage are ignored here.
        default:
            break;
        }
    }
    // Every action goes on to these two, toggles included. As this follows the switch, a widget
    // the action has just opened receives it too, and one it has just closed does not.
    if (m_pVipWidget) {
        m_pVipWidget->handleGameAction(pGameAction);
    }
    if (m_pBattleList) {
        m_pBattleList->handleGameAction(pGameAction);
    }
}

void TSidebarWidgetsManager::restoreRecentlyOpenedWidgets()
{
    // The actions published at the end are toggles, so a widget still open here would be closed by
    // its own entry instead of restored.
    closeTypedWidgets(false);
    // The stored layout is read anew: what the sidebar closed to make room is in it.
    m_KeptWidgets.clear();
    // Held as a copy, so options written while the widgets reopen cannot disturb the loops below.
    const auto layout = m_pClientOptions->getSidebarWidgetsManagerOptions().m_OpenWidgetsOrderPerSidebar;
    // An empty layout still asks for one sidebar.
    const int needed = std::max<int>(1, static_cast<int>(layout.size()));
    const int current = static_cast<int>(m_pSidebarManager->numberOfSidebars());
    int difference = needed - current;
    const int width = m_pGameWindowItem ? static_cast<int>(m_pGameWindowItem->width()) : 0;
    // Three stored sidebars need 3 * 176 + 240 = 768. At a width of 700 with two sidebars open,
    // difference becomes 1 - 2 = -1 and one is closed; at exactly 768 a third is opened. The width
    // is only checked when sidebars would have to be added, and a missing window item counts as
    // width 0.
    if (difference > 0 && width < needed * SidebarWidth + NonSidebarWidth) {
        // Too narrow for the stored sidebars: one sidebar holds what fits.
        difference = 1 - current;
    }
    for (; difference > 0; --difference) {
        m_pSidebarManager->openAdditionalSidebar();
    }
    // Also removes surplus sidebars when the layout has fewer than are open now.
    for (; difference < 0; ++difference) {
        m_pSidebarManager->closeLeftMostSidebar();
    }
    for (std::size_t sidebar = 0; sidebar < layout.size(); ++sidebar) {
        for (config::EWidgetType widgetType : layout[sidebar]) {
            // The position in the layout is the sidebar id, and the entries go out in saved order,
            // so widgets are asked for in the order they stood.
            Q_EMIT publishGameAction(std::make_shared<input::TGameActionToggleWidget>(
                widgetType, static_cast<config::TSidebarID>(sidebar)));
        }
    }
}

void TSidebarWidgetsManager::saveOpenWidgetsLayout()
{
    const std::size_t sidebarCount = m_pSidebarManager->numberOfSidebars();
    // One list per existing sidebar, indexed by its id; each pair holds the row identifier to sort
    // by and the widget type.
    std::vector<std::vector<std::pair<int, config::EWidgetType>>> perSidebar(sidebarCount);
    const auto add = [&](const TSidebarWidgetControllerBase *pWidget, config::EWidgetType widgetType) {
        // A widget outside the existing sidebars is on its way out (its sidebar closed and its
        // queued close has not run yet): it is no part of the layout.
        if (pWidget && pWidget->getSidebarId() != NoSidebarID && pWidget->getSidebarId() < sidebarCount) {
            perSidebar[pWidget->getSidebarId()].emplace_back(pWidget->getIdentifier(), widgetType);
        }
    };
    add(m_pBattleList.get(), config::WidgetTypeBattleList);
    add(m_pVipWidget.get(), config::WidgetTypeVip);
    add(m_pSkillsWidget.get(), config::WidgetTypeSkills);
    add(m_pUnjustifiedPointsWidget.get(), config::WidgetTypeUnjustifiedPoints);
    add(m_pPreyWidget.get(), config::WidgetTypePrey);
    // Identifiers are never reused within a sidebar, so a kept widget's row still orders it
    // among the open ones.
    for (const TKeptWidget &kept : m_KeptWidgets) {
        // The same bound as for open widgets; it keeps the index inside perSidebar.
        if (kept.m_SidebarId < sidebarCount) {
            perSidebar[kept.m_SidebarId].emplace_back(kept.m_Identifier, kept.m_WidgetType);
        }
    }
    config::TSidebarWidgetsManagerOptions options;
    for (auto &widgets : perSidebar) {
        // With the battle list at identifier 5, the skills at 2 and a kept prey widget at 3, the
        // pairs are added as 5, 2, 3 and stored as skills, prey, battle list.
        std::stable_sort(widgets.begin(), widgets.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        std::vector<config::EWidgetType> types;
        for (const auto &[identifier, widgetType] : widgets) {
            // Only positive identifiers count as a row; a widget with 0 or less is left out of the
            // layout.
            if (identifier > 0) {
                types.push_back(widgetType);
            }
        }
        // A sidebar without widgets adds an empty list. This keeps positions equal to sidebar ids
        // and lets the restore reopen the same number of sidebars.
        options.m_OpenWidgetsOrderPerSidebar.push_back(std::move(types));
    }
    m_pClientOptions->setSidebarWidgetsManagerOptions(options);
}

} // namespace velmo::gamewindow

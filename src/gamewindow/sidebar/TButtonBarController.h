/*
 * Holds what the button bar view binds to and the slots it calls. The getters read two pieces of
 * state, the array of open flags and the fold-out flag, and each has its own change signal.
 * Requests flow out through publishGameAction, while the open flags are fed from outside through
 * onWidgetVisible and onWidgetHidden, so a click alone never alters them.
 */
#pragma once
#include <array>
#include <memory>
#include "config/OptionValueNames.h"
#include "gamewindow/base/EMessageDialogButtonIdentifier.h"
#include "gamewindow/base/TSidebarPanelControllerBase.h"
#include "gamewindow/store/TStoreButtonController.h"
class QQmlEngine;
class QQuickItem;
namespace velmo::config { class TClientOptions; }
namespace velmo::game { class IGameSession; }
namespace velmo::input { class IGameAction; }
namespace velmo::gamewindow {
// A forward declaration is enough because the dialog is held only through a shared_ptr; the store
// button controller is a member by value and needs its full header.
class TMessageDialogController;

/// The button bar panel: the store button, a fold-out row of buttons that open and close the
/// sidebar widgets (showing which are open), the quest log, the options and logout, which asks
/// first.
class TButtonBarController : public TSidebarPanelControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool skillWidgetVisible READ isSkillWidgetVisible NOTIFY buttonDownChanged)
    Q_PROPERTY(bool battleListVisible READ isBattleListVisible NOTIFY buttonDownChanged)
    Q_PROPERTY(bool vipWidgetVisible READ isVipWidgetVisible NOTIFY buttonDownChanged)
    Q_PROPERTY(bool unjustifiedWidgetVisible READ isUnjustifiedWidgetVisible NOTIFY buttonDownChanged)
    Q_PROPERTY(bool preyWidgetVisible READ isPreyWidgetVisible NOTIFY buttonDownChanged)
    Q_PROPERTY(QObject *storeButtonController READ getStoreButtonController NOTIFY storeButtonControllerChanged)
    /// The fold-out row is shown; kept in the player's panel options.
    Q_PROPERTY(bool controllButtonsVisible READ getControllButtonsVisible WRITE setControllButtonsVisible NOTIFY
                   controllButtonsVisibleChanged)
public:
    /// The logout question is a dialog over the game window item.
    TButtonBarController(std::shared_ptr<config::TClientOptions> pClientOptions, QQmlEngine *engine,
                         QQuickItem *gameWindowItem);
    // Has a body in the source file because the view must be released before
    // m_StoreButtonController is destroyed.
    ~TButtonBarController() override;

    bool isSkillWidgetVisible() const { return isWidgetOpen(config::WidgetTypeSkills); }
    bool isBattleListVisible() const { return isWidgetOpen(config::WidgetTypeBattleList); }
    bool isVipWidgetVisible() const { return isWidgetOpen(config::WidgetTypeVip); }
    bool isUnjustifiedWidgetVisible() const { return isWidgetOpen(config::WidgetTypeUnjustifiedPoints); }
    bool isPreyWidgetVisible() const { return isWidgetOpen(config::WidgetTypePrey); }
    // Points into this object, so it is valid only as long as the controller lives and must not be
    // deleted by the caller.
    QObject *getStoreButtonController() { return &m_StoreButtonController; }
    bool getControllButtonsVisible() const { return m_ControllButtonsVisible; }
    // Also the WRITE side of the property; a real change is stored in the panel options when there
    // are any.
    void setControllButtonsVisible(bool Visible);

    std::shared_ptr<TMessageDialogController> getLogoutWarningDialog() const { return m_pLogoutWarningDialog; }

public Q_SLOTS:
    void onDropdownButtonClicked();
    void onSkillButtonClicked();
    void onBattleListButtonClicked();
    void onVipWidgetButtonClicked();
    void onUnjustifiedPointsButtonClicked();
    void onPreyWidgetButtonClicked();
    void onQuestLogButtonClicked();
    void onOptionsButtonClicked();
    void onLogoutButtonClicked();
    // The type is written with its full namespace because moc records parameter types as spelled,
    // and string-based connections compare that text.
    void onWidgetVisible(velmo::config::EWidgetType WidgetType);
    void onWidgetHidden(velmo::config::EWidgetType WidgetType);
    // Takes the logout question away without an answer, so no quit action follows.
    void onGamesessionChanged();
    /// Closes the logout question and hands the session to the store button.
    void connectToGameSession(std::shared_ptr<velmo::game::IGameSession> pGameSession);

Q_SIGNALS:
    void requestOptionsDisplay();
    void publishGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);
    void buttonDownChanged();
    void storeButtonControllerChanged();
    void controllButtonsVisibleChanged();

private Q_SLOTS:
    void onLogoutRequestConfirmedOrCanceled(velmo::gamewindow::EMessageDialogButtonIdentifier ButtonIdentifier);

private:
    // Size of m_WidgetOpen. Each widget type used as an index must lie below it, so a button for a
    // further type may need a larger value.
    static constexpr std::size_t WidgetTypeCount = 5;

    // Expects a type below WidgetTypeCount; the getters above pass fixed enumerators, while types
    // arriving from outside go through the range check in setWidgetOpen.
    bool isWidgetOpen(config::EWidgetType WidgetType) const { return m_WidgetOpen[WidgetType]; }
    void setWidgetOpen(config::EWidgetType WidgetType, bool Open);
    void toggleWidget(config::EWidgetType WidgetType);

    std::shared_ptr<TMessageDialogController> m_pLogoutWarningDialog;
    // May be null; the fold-out state then lives only in m_ControllButtonsVisible and is not
    // stored.
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    TStoreButtonController m_StoreButtonController;
    // The braces set every flag to false: a widget counts as closed until onWidgetVisible names
    // it.
    std::array<bool, WidgetTypeCount> m_WidgetOpen{};
    bool m_ControllButtonsVisible = false;
};

} // namespace velmo::gamewindow

#pragma once
#include <map>
#include <memory>
#include <vector>
#include <QList>
#include <QTimer>
#include "game/EPremiumTrigger.h"
#include "gamewindow/base/TSidebarPanelControllerBase.h"
#include "shared/RUrConnectionManager.h"
#include "store/StoreValueTypes.h"
namespace velmo::config { class TClientOptions; }
namespace velmo::game {
class IGameSession;
class TPremiumTimeStorage;
} // namespace velmo::game
namespace velmo::input { class IGameAction; }
namespace velmo::gamewindow {
class TPremiumMessage;
class TPremiumMessageRenewPremium;

/// The premium panel: lists the premium features the server advertises, folds in and out, draws
/// attention to its fold-out button when there is news, and shows itself to free accounts, to
/// accounts whose premium ends within three days, and to players who asked for it.
class TPremiumPanelController : public TSidebarPanelControllerBase
{
    Q_OBJECT
    /// The shown messages (TPremiumMessage), owned here; a trigger the server repeats is the same object.
    Q_PROPERTY(QList<QObject *> premiumMessages READ getPremiumMessages NOTIFY premiumMessagesChanged)
    Q_PROPERTY(bool isMaximized READ isMaximized NOTIFY maximziedChanged)
    Q_PROPERTY(bool highlightMaximizeButton READ getHighlightMaximizeButton NOTIFY highlightMaximizeButtonChanged)
public:
    /// How long a feature list from the server highlights the fold-out button.
    static constexpr int FeatureListHighlightMs = 5000;
    /// How long a store deep link highlights it.
    static constexpr int DeeplinkHighlightMs = 600000;
    /// At most this many days of premium left bring the panel up at session start.
    static constexpr quint16 RemainingDaysToShowPanel = 3;

    explicit TPremiumPanelController(std::shared_ptr<config::TClientOptions> pClientOptions, QObject *parent = nullptr);
    ~TPremiumPanelController() override;

    QList<QObject *> getPremiumMessages() const { return m_PremiumMessages; }
    bool isMaximized() const { return m_IsMaximized; }
    bool getHighlightMaximizeButton() const { return m_HighlightMaximizeButton; }

    Q_INVOKABLE void maximizePanel();
    Q_INVOKABLE void minimizePanel();

    /// Follows the new session's premium and store handlers; without a session the panel hides.
    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    /// The client's storage: the renewal message takes its days now and on every change.
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage);

    void setPanelQuickItem(QQuickItem *PanelItem) override;
    void releasePanelQuickItem() override;

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);
    void onNewPremiumFeatureList(std::vector<velmo::game::EPremiumTrigger> PremiumFeatureList);
    void onStoreDeeplinkChanged(velmo::store::EServiceType ServiceType);
    void stopHighlight();
    void onPremiumTimeChanged();
    void onIsVisibleChanged();

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);
    void premiumMessagesChanged();
    void maximziedChanged();
    void highlightMaximizeButtonChanged();
    /// The panel item was shown or hidden (the options dialog follows it).
    void isVisibleChanged(bool Visible);

private:
    bool shouldPanelBeShown() const;
    void showPanelFolded();
    void setMaximized(bool Maximized);
    void highlightMaximizeButtonFor(int DurationMs);
    void setHighlightMaximizeButton(bool Highlight);
    bool isPanelItemVisible() const;

    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::map<game::EPremiumTrigger, std::shared_ptr<TPremiumMessage>> m_Messages;
    std::shared_ptr<TPremiumMessageRenewPremium> m_pRenewPremiumMessage;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    shared::RUrConnectionManager m_SessionConnections;
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    QMetaObject::Connection m_PremiumTimeConnection;
    QList<QObject *> m_PremiumMessages;
    bool m_IsMaximized = false;
    bool m_HighlightMaximizeButton = false;
    bool m_TutorialModeEnabled = false;
    QTimer m_HighlightTimer;
};

} // namespace velmo::gamewindow

#pragma once
#include <memory>
#include <QObject>
#include "shared/RUrConnectionManager.h"
#include "shared/THighlightTimer.h"
#include "store/StoreValueTypes.h"
namespace velmo::game { class IGameSession; }
namespace velmo::input { class IGameAction; }
namespace velmo::gamewindow {

/// The store button of the button bar: opens the store at the service the server pointed at
/// last, glows while that pointer is fresh, and carries the server's "new" and "sale" marks.
class TStoreButtonController : public QObject
{
    Q_OBJECT
    /// The server pointed at a store service less than ten minutes ago and the store has not
    /// opened since.
    Q_PROPERTY(bool highlighted READ isHighlighted NOTIFY changed)
    Q_PROPERTY(bool newFlag READ getNewFlag NOTIFY changed)
    Q_PROPERTY(bool saleFlag READ getSaleFlag NOTIFY changed)
public:
    /// How long a store deep link keeps the button glowing.
    static constexpr int HighlightDurationMs = 600000;

    explicit TStoreButtonController(QObject *parent = nullptr);
    ~TStoreButtonController() override;

    bool isHighlighted() const { return m_HighlightTimer.highlighted(); }
    bool getNewFlag() const { return m_NewFlag; }
    bool getSaleFlag() const { return m_SaleFlag; }

public Q_SLOTS:
    void onOpenStoreButtonClicked();
    /// Follows the store handler of the new session (or of none).
    void connectToGameSession(std::shared_ptr<velmo::game::IGameSession> pGameSession);
    void onStoreDeeplinkChanged(velmo::store::EServiceType ServiceType);
    void onStoreButtonIndicatorsChanged(bool SaleFlag, bool NewFlag);
    /// The glow ends and the next click opens the plain store.
    void onHighlightStoreButtonEnds();

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);
    void changed();

private:
    shared::THighlightTimer m_HighlightTimer{HighlightDurationMs};
    store::EServiceType m_PendingServiceType{0};
    std::shared_ptr<game::IGameSession> m_pGameSession;
    bool m_NewFlag = false;
    bool m_SaleFlag = false;
    shared::RUrConnectionManager m_SessionConnections;
};

} // namespace velmo::gamewindow

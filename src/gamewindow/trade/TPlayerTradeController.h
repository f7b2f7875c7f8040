#pragma once
#include <memory>
#include <vector>
#include <QList>
#include <QString>
#include "gamewindow/base/TSidebarWidgetControllerBase.h"
#include "shared/RUrConnectionManager.h"
namespace velmo::appearances { class TAppearanceInstance; }
namespace velmo::game { class IGameSession; }
namespace velmo::gamewindow {

/// The player trade widget: both offers as slot objects with the two names; looking, inspecting,
/// accepting and rejecting go to the session's player-trade handler. Closing the widget rejects
/// the trade.
class TPlayerTradeController : public TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString ownName READ getOwnName NOTIFY ownOfferChanged)
    Q_PROPERTY(QString tradePartnerName READ getTradePartnerName NOTIFY counterOfferChanged)
    /// TPlayerTradeObject objects of each side, owned here.
    Q_PROPERTY(QList<QObject *> ownOffer READ getOwnOffer NOTIFY ownOfferChanged)
    Q_PROPERTY(QList<QObject *> counterOffer READ getCounterOffer NOTIFY counterOfferChanged)
public:
    TPlayerTradeController(QQuickItem *GameWindowItem, QQmlEngine *Engine);
    ~TPlayerTradeController() override;

    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession);

    QString getOwnName() const;
    QString getTradePartnerName() const;
    QList<QObject *> getOwnOffer() const { return m_OwnOffer; }
    QList<QObject *> getCounterOffer() const { return m_CounterOffer; }

    /// Sends the reject and closes the widget.
    Q_INVOKABLE void rejectTrade();
    /// The widget stays open until the server ends the trade.
    Q_INVOKABLE void acceptTrade();
    Q_INVOKABLE void lookOwnTradeSide(int SlotIndex);
    Q_INVOKABLE void lookCounterOfferTradeSide(int SlotIndex);
    Q_INVOKABLE void showContextMenuOwnTradeSide(int SlotIndex);
    Q_INVOKABLE void showContextMenuCounterOfferTradeSide(int SlotIndex);

public Q_SLOTS:
    void onCloseClicked() override;
    void onRequestClose() override;

Q_SIGNALS:
    void ownOfferChanged();
    void counterOfferChanged();

private Q_SLOTS:
    void onOwnOfferChanged();
    void onCounterOfferChanged();
    void onOfferAppearanceUpdated();

private:
    using TOffer = std::vector<std::shared_ptr<appearances::TAppearanceInstance>>;

    const QList<QObject *> &sideList(int Side) const { return Side == 0 ? m_OwnOffer : m_CounterOffer; }
    void look(int Index, int Side);
    void inspect(int Index, int Side);
    void showContextMenu(int Index, int Side);
    void replaceList(QList<QObject *> &List, const TOffer &Offer, void (TPlayerTradeController::*Changed)());
    static void updateSprites(const QList<QObject *> &List, const TOffer &Offer);

    std::shared_ptr<game::IGameSession> m_pGameSession;
    shared::RUrConnectionManager m_Connections;
    QList<QObject *> m_OwnOffer;
    QList<QObject *> m_CounterOffer;
};

} // namespace velmo::gamewindow

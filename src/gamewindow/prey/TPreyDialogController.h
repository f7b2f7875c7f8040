#pragma once
#include <memory>
#include <QList>
#include <QObject>
#include <QString>
#include "gamewindow/base/TDialogControllerBase.h"
#include "prey/PreyTypes.h"
#include "shared/RUrConnectionManager.h"
namespace velmo::config { class TClientOptions; }
namespace velmo::game {
class IGameSession;
class TPlayerData;
} // namespace velmo::game
namespace velmo::input { class IGameAction; }
namespace velmo::prey { class TPreyStorage; }
namespace velmo::gamewindow {
class TMessageDialogController;

/// The modal prey dialog: the three prey slots side by side with the player's gold and bonus
/// rerolls. Rerolls are asked for in a yes/no question first and then sent as game actions; the
/// server's prey messages are shown as message boxes whether or not the dialog is open.
class TPreyDialogController : public TDialogControllerBase
{
    Q_OBJECT
    /// One TPreyRenderInfo per slot, slot 0 first, owned here.
    Q_PROPERTY(QList<QObject *> preyList READ preyList NOTIFY preyListChanged)
    Q_PROPERTY(QString bankBalance READ bankBalance NOTIFY goldBalanceChanged)
    Q_PROPERTY(QString inventoryBalance READ inventoryBalance NOTIFY goldBalanceChanged)
    /// Length variants: the view shows the longest that fits.
    Q_PROPERTY(QString totalBalance READ totalBalance NOTIFY goldBalanceChanged)
    Q_PROPERTY(QString bonusRerolls READ bonusRerolls NOTIFY bonusRerollsChanged)
    Q_PROPERTY(bool bonusRerollsTooExpensive READ bonusRerollsTooExpensive NOTIFY bonusRerollsChanged)
    Q_PROPERTY(QString listRercollPrice READ listRerollPrice NOTIFY listRerollPriceChanged)
    Q_PROPERTY(bool listRerollTooExpensive READ listRerollTooExpensive NOTIFY priceCheckChanged)
    Q_PROPERTY(bool clientSettingSmoothFiltering READ clientSettingSmoothFiltering CONSTANT)
public:
    TPreyDialogController(std::shared_ptr<config::TClientOptions> pClientOptions, QQmlEngine *engine,
                          QQuickItem *parentItem, QObject *parent = nullptr);
    ~TPreyDialogController() override;

    void createDialogItem() override;
    /// Closes everything of the previous session and rebuilds the slots from the new one.
    void connectToGameSession(std::shared_ptr<game::IGameSession> pSession);

    QList<QObject *> preyList() const { return m_PreyList; }
    QString bankBalance() const;
    QString inventoryBalance() const;
    QString totalBalance() const;
    QString bonusRerolls() const;
    bool bonusRerollsTooExpensive() const;
    QString listRerollPrice() const;
    bool listRerollTooExpensive() const;
    bool clientSettingSmoothFiltering() const;

    /// The questions and the notices, for the tests that answer them.
    TMessageDialogController *bonusRerollConfirmation() const { return m_pBonusRerollConfirmation.get(); }
    TMessageDialogController *listRerollConfirmation() const { return m_pListRerollConfirmation.get(); }
    TMessageDialogController *mainlandNotice() const { return m_pMainlandNotice.get(); }
    TMessageDialogController *serverInformation() const { return m_pServerInformation.get(); }

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);
    void showDialog();
    void closeButtonClicked();
    void getMoreBonusRerollsClicked();
    void onRequestBonusReroll(velmo::prey::TPreyId PreyId);
    void onRequestListReroll(velmo::prey::TPreyId PreyId);
    void onConfirmBonusReroll();
    void onConfirmListReroll();
    void onRequestShowMessageDialog(QString Message);

Q_SIGNALS:
    void dialogClosed();
    void preyListChanged();
    void goldBalanceChanged();
    void bonusRerollsChanged();
    void listRerollPriceChanged();
    void priceCheckChanged();
    void publishGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);

private:
    void clearPreyList();
    void publishPreyAction(int Type);

    shared::RUrConnectionManager m_Connections;
    shared::RUrConnectionManager m_SessionConnections;
    shared::RUrConnectionManager m_PreyListConnections;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    QList<QObject *> m_PreyList;
    std::unique_ptr<TMessageDialogController> m_pBonusRerollConfirmation;
    std::unique_ptr<TMessageDialogController> m_pListRerollConfirmation;
    std::unique_ptr<TMessageDialogController> m_pMainlandNotice;
    std::unique_ptr<TMessageDialogController> m_pServerInformation;
    prey::TPreyId m_PendingPreyId = 0;
    std::shared_ptr<prey::TPreyStorage> m_pPreyStorage;
    std::shared_ptr<game::TPlayerData> m_pPlayerData;
};

} // namespace velmo::gamewindow

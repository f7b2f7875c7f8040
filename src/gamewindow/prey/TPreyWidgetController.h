#pragma once
#include <memory>
#include <QList>
#include <QObject>
#include "gamewindow/base/TSidebarWidgetControllerBase.h"
#include "input/actions/IGameAction.h"
namespace velmo::config { class TClientOptions; }
namespace velmo::game { class IGameSession; }
namespace velmo::prey { class TPreyStorage; }
namespace velmo::gamewindow {

/// The prey sidebar widget: one row per unlocked prey slot of the current session; a click asks
/// for the prey dialog.
class TPreyWidgetController : public TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject *> preyList READ preyList NOTIFY preyListChanged)
public:
    TPreyWidgetController(std::shared_ptr<config::TClientOptions> pClientOptions, QQuickItem *GameWindowItem,
                          QQmlEngine *Engine);
    ~TPreyWidgetController() override;

    QList<QObject *> preyList() const { return m_PreyList; }
    /// The new session's slots replace the old ones; without a session the list stays empty.
    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession);

    /// The stored content height becomes the widget's initial one.
    Q_INVOKABLE void onPreyWidgetOptionsChanged();

public Q_SLOTS:
    void requestOpenPreyDialog();

Q_SIGNALS:
    void preyListChanged();
    void publishGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);

private:
    /// Empties the list and announces it before the old entries go, so no view reads a deleted one.
    void clearPreyList();

    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<prey::TPreyStorage> m_pPreyStorage;
    QList<QObject *> m_PreyList;
};

} // namespace velmo::gamewindow

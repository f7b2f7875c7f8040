#pragma once
#include <memory>
#include <vector>
#include <QList>
#include "game/TInspectObjectData.h"
#include "gamewindow/base/TDialogControllerBase.h"
#include "shared/RUrConnectionManager.h"
namespace velmo::config {
class TClientOptions;
}
namespace velmo::game {
class IGameSession;
class TGameProtocolMessageHandler;
} // namespace velmo::game
namespace velmo::input {
class IGameAction;
}
namespace velmo::gamewindow {
class TInspectObjectQMLData;

/// What the two inspection dialogs share: the list of inspected objects that the view shows
/// (owned here and gone when the dialog closes), the session whose answers open the dialog,
/// and the smoothing flag for the pictures.
class TInspectDialogControllerBase : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject *> inspectObjectList READ getInspectObjectList NOTIFY inspectObjectListChanged)
    Q_PROPERTY(bool clientSettingSmoothFiltering READ getClientSettingSmoothFiltering CONSTANT)
public:
    TInspectDialogControllerBase(std::shared_ptr<config::TClientOptions> pClientOptions, QQmlEngine *engine,
                                 QQuickItem *parentItem, QObject *parent = nullptr);
    ~TInspectDialogControllerBase() override;

    /// Closes the dialog of the previous session, if one is open, and listens to the new one's
    /// inspections.
    void connectToGameSession(std::shared_ptr<game::IGameSession> pSession);
    void closeDialog() override;
    /// Shown, or holding objects to show.
    bool isDialogOpen() const;
    /// The frame step: animates every shown object.
    void updateWithTimestamp(qint64 Timestamp);

    QList<QObject *> getInspectObjectList() const { return m_InspectObjectList; }
    bool getClientSettingSmoothFiltering() const;

public Q_SLOTS:
    void showDialog(std::vector<velmo::game::TInspectObjectData> InspectObjectList);
    void okButtonClicked();

Q_SIGNALS:
    void dialogClosed();
    void inspectObjectListChanged();
    void publishGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);

protected:
    /// Connects the handler's request that opens this dialog to showDialog.
    virtual QMetaObject::Connection connectInspectionRequest(game::TGameProtocolMessageHandler *pHandler) = 0;
    /// The view's entries for a received list (none for an empty one).
    virtual QList<QObject *> buildInspectObjectList(const std::vector<game::TInspectObjectData> &List) const = 0;
    void publishCopyToClipboard(const QString &Text);

private:
    void deleteInspectObjects();

    shared::RUrConnectionManager m_Connections;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    QList<QObject *> m_InspectObjectList;
};

} // namespace velmo::gamewindow

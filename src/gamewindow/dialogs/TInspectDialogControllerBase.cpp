/*
 * Runs the life of an inspection dialog, while subclasses supply the request to listen to, the
 * view and its entries. A session's request reaches showDialog, which closes the old dialog,
 * builds the new entries and only then creates the view. The entry list owns its objects and is
 * emptied on every close.
 */
#include "TInspectDialogControllerBase.h"
#include <utility>
#include "config/TClientOptions.h"
#include "game/IGameSession.h"
#include "game/TGameProtocolMessageHandler.h"
#include "input/actions/TGameActionCopyTrustedTextToClipboard.h"
#include "gamewindow/base/DialogSlotGuard.h"
#include "gamewindow/dialogs/TInspectObjectQMLData.h"

namespace velmo::gamewindow {

TInspectDialogControllerBase::TInspectDialogControllerBase(std::shared_ptr<config::TClientOptions> pClientOptions,
                                                           QQmlEngine *engine, QQuickItem *parentItem,
                                                           QObject *parent)
    : TDialogControllerBase(engine, parentItem, parent), m_pClientOptions(std::move(pClientOptions))
{
}

// The entries are created without a parent, so this list is their only owner.
TInspectDialogControllerBase::~TInspectDialogControllerBase()
{
    qDeleteAll(m_InspectObjectList);
}

void TInspectDialogControllerBase::connectToGameSession(std::shared_ptr<game::IGameSession> pSession)
{
    // Every login hands over a session: closing a dialog that is not there would still tell the
    // views and the mouse cursor, which costs the GUI thread milliseconds.
    if (isDialogOpen()) {
        closeDialog();
    }
    // The old session's connections go before it is replaced, so its requests can no longer open
    // this dialog.
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pSession);
    if (!m_pGameSession) {
        return;
    }
    if (const auto pHandler = m_pGameSession->getGameProtocolMessageHandler()) {
        m_Connections.addConnection(connectInspectionRequest(pHandler.get()));
    }
}

void TInspectDialogControllerBase::showDialog(std::vector<game::TInspectObjectData> InspectObjectList)
{
    runDialogSlot("Showing the inspection", [&] {
        closeDialog();
        deleteInspectObjects();
        m_InspectObjectList = buildInspectObjectList(InspectObjectList);
        // An empty list needs no further signal, since deleteInspectObjects has already announced
        // one.
        if (!m_InspectObjectList.isEmpty()) {
            Q_EMIT inspectObjectListChanged();
        }
        createDialogItem();
        displayDialog();
    });
}

// Virtual, so the calls in this class also run a subclass's own cleanup.
void TInspectDialogControllerBase::closeDialog()
{
    deleteInspectObjects();
    TDialogControllerBase::closeDialog();
    Q_EMIT dialogClosed();
}

// Leftover entries count as open even without a view, so a session change still clears them.
bool TInspectDialogControllerBase::isDialogOpen() const
{
    return getDialogItem() || getMouseShield() || !m_InspectObjectList.isEmpty();
}

void TInspectDialogControllerBase::okButtonClicked()
{
    runDialogSlot("Closing the inspection", [this] { closeDialog(); });
}

void TInspectDialogControllerBase::updateWithTimestamp(qint64 Timestamp)
{
    for (QObject *pObject : m_InspectObjectList) {
        // The unchecked cast requires buildInspectObjectList to return nothing but
        // TInspectObjectQMLData objects.
        static_cast<TInspectObjectQMLData *>(pObject)->updateWithTimestamp(Timestamp);
    }
}

// Without client options, smoothing is reported as off.
bool TInspectDialogControllerBase::getClientSettingSmoothFiltering() const
{
    return m_pClientOptions && m_pClientOptions->getGraphicsOptions().m_Antialiasing;
}

void TInspectDialogControllerBase::publishCopyToClipboard(const QString &Text)
{
    Q_EMIT publishGameAction(std::make_shared<input::TGameActionCopyTrustedTextToClipboard>(Text));
}

void TInspectDialogControllerBase::deleteInspectObjects()
{
    // The views let go of the old objects before they are deleted.
    const QList<QObject *> oldObjects = std::exchange(m_InspectObjectList, {});
    Q_EMIT inspectObjectListChanged();
    qDeleteAll(oldObjects);
}

} // namespace velmo::gamewindow

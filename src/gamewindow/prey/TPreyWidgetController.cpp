/*
 * Feeds a QML sidebar view with one row object per prey slot that the session's storage returns.
 * The rows are held as raw pointers, so each replacement and the destructor go through
 * clearPreyList, which frees them. Row contents are gathered when a session is connected, while
 * the widget's height follows the client options through their change signal.
 */
#include "TPreyWidgetController.h"
#include <QQuickItem>
#include "config/TClientOptions.h"
#include "game/IGameSession.h"
#include "gamewindow/prey/TPreyRenderInfo.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
#include "prey/TPreyStorage.h"

namespace velmo::gamewindow {

// pClientOptions must not be null, because its signal is connected and its options are read
// without a check.
TPreyWidgetController::TPreyWidgetController(std::shared_ptr<config::TClientOptions> pClientOptions,
                                             QQuickItem *GameWindowItem, QQmlEngine *Engine)
    : TSidebarWidgetControllerBase(QUrl(QStringLiteral("qrc:/qml/preywidget.qml")), GameWindowItem, Engine),
      m_pClientOptions(std::move(pClientOptions))
{
    getWidgetQuickItem()->setProperty("widgetController", QVariant::fromValue<QObject *>(this));
    onPreyWidgetOptionsChanged();
    connect(m_pClientOptions.get(), &config::TClientOptions::preyWidgetOptionsChanged, this,
            &TPreyWidgetController::onPreyWidgetOptionsChanged);
}

TPreyWidgetController::~TPreyWidgetController()
{
    clearPreyList();
}

void TPreyWidgetController::onPreyWidgetOptionsChanged()
{
    setStoredContentHeight(m_pClientOptions->getPreyWidgetOptions().m_ContentHeight);
}

void TPreyWidgetController::clearPreyList()
{
    // The copy keeps the old pointers reachable for deletion once the member is empty.
    const QList<QObject *> oldList = m_PreyList;
    m_PreyList.clear();
    Q_EMIT preyListChanged();
    qDeleteAll(oldList);
}

// The view is told twice: first of an empty list, then of the new rows. With three slots it goes
// from its old rows to none, then to three.
void TPreyWidgetController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    clearPreyList();
    m_pPreyStorage.reset();
    if (pGameSession) {
        m_pPreyStorage = pGameSession->getPreyStorage();
    }
    if (m_pPreyStorage) {
        for (const auto &pPreyData : m_pPreyStorage->getPreyData()) {
            m_PreyList.append(new TPreyRenderInfo(pPreyData));
        }
    }
    Q_EMIT preyListChanged();
}

void TPreyWidgetController::requestOpenPreyDialog()
{
    Q_EMIT publishGameAction(std::make_shared<input::TGameActionSimple>(input::GameActionTypeShowPrey));
}

} // namespace velmo::gamewindow

#pragma once
#include <memory>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include "qmlcomponents/TLenshelpController.h"
class QQmlEngine;
class QQuickItem;
namespace velmo::input { class IGameAction; }
namespace velmo::qmlcomponents {
class TNotMouseMoveEventFilter;

/// Runs the lens-help mode: switched on by its game action, it shows the help of the interface
/// element or map object under the pointer in a bubble, and ends with the next click, wheel turn,
/// key press or close. One per game window; the lens-help items reach it as the current manager.
class TLenshelpManager : public QObject
{
    Q_OBJECT
public:
    /// The bubble is placed inside ParentItem.
    TLenshelpManager(QQmlEngine *pEngine, QQuickItem *pParentItem);
    ~TLenshelpManager() override;

    /// The manager the lens-help items show their help through, or null.
    static TLenshelpManager *currentManager();
    TLenshelpController &getController() { return m_Controller; }
    TNotMouseMoveEventFilter *getEventFilter() const { return m_pEventFilter; }

    /// The translation ids of title and text of every map topic.
    static const QMap<int, QPair<const char *, const char *>> &lenshelpTopicIds();
    /// Title and text of every map topic, translated once at the first use.
    static const QMap<int, QPair<QString, QString>> &lenshelpTopics();

public Q_SLOTS:
    /// A bubble view that cannot be made is logged and the mode stays off.
    void enableLenshelp();
    void disableLenshelp();
    void handleGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);

private:
    void showTopic(int TopicId, const QRectF &TriggerRect);

    TNotMouseMoveEventFilter *m_pEventFilter;
    TLenshelpController m_Controller;
    QMetaObject::Connection m_FilterConnection;
};

} // namespace velmo::qmlcomponents

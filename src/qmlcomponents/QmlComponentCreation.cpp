#include "qmlcomponents/QmlComponentCreation.h"
#include <stdexcept>
#include <QDebug>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
namespace velmo::qmlcomponents {
namespace {

[[noreturn]] void failCreation(const QUrl &url, const QQmlComponent &component)
{
    qCritical().noquote() << "Component creation error for " + url.toString() << component.errors();
    throw std::runtime_error(component.errorString().toStdString());
}

} // namespace

QQuickItem *createQmlComponentFromUrl(const QUrl &url, QQmlEngine *engine, QQuickItem *parentItem,
                                      QObject *parentObject)
{
    if (!engine) {
        throw std::runtime_error("No QML engine to create " + url.toString().toStdString());
    }
    QQmlComponent component(engine, url, QQmlComponent::PreferSynchronous);
    if (component.isError() || !component.isReady()) {
        failCreation(url, component);
    }
    QObject *object = component.beginCreate(engine->rootContext());
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        delete object;
        failCreation(url, component);
    }
    item->setParent(parentObject);
    if (parentItem) {
        item->setParentItem(parentItem);
    }
    component.completeCreate();
    if (component.isError()) {
        delete item;
        failCreation(url, component);
    }
    return item;
}

QQuickItem *createMouseShieldItem(QQmlEngine *engine, QQuickItem *parentItem, QObject *parentObject)
{
    return createQmlComponentFromUrl(QUrl(QStringLiteral("qrc:/qmlcomponents/VelmoMouseShield.qml")), engine,
                                     parentItem, parentObject);
}

QQuickItem *findPlaceholderItem(QObject *view)
{
    return view ? view->findChild<QQuickItem *>(QStringLiteral("placeholder")) : nullptr;
}

} // namespace velmo::qmlcomponents

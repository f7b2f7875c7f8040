/*
 * Instantiates QML files and turns each failure into an exception. The general function loads the
 * file, begins creation, sets the parents and completes creation, in that order; the shield and
 * marker functions pass it a fixed resource URL, and the marker function then checks the type of
 * what came back.
 */
#include "qmlcomponents/QmlComponentCreation.h"
#include <stdexcept>
#include <QDebug>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include "qmlcomponents/TTutorialMarkerQuickItem.h"
namespace velmo::qmlcomponents {
namespace {

[[noreturn]] void failCreation(const QUrl &url, const QQmlComponent &component)
{
    qCritical().noquote() << "Component creation error for " + url.toString() + QLatin1Char('\n') << component.errors();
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
    // A file that is still loading is refused as well, since nothing here waits for it.
    if (component.isError() || !component.isReady()) {
        failCreation(url, component);
    }
    // Creation is split in two so that both parents are in place before completeCreate() finishes
    // the item and its completion handlers run.
    QObject *object = component.beginCreate(engine->rootContext());
    auto *item = qobject_cast<QQuickItem *>(object);
    // Reached with a null object or with a root that is not an item; deleting null does nothing.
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
        // What failed here is the file's own code; its errors are the caller's to report.
        delete item;
        throw std::runtime_error(component.errorString().toStdString());
    }
    return item;
}

QQuickItem *createMouseShieldItem(QQmlEngine *engine, QQuickItem *parentItem, QObject *parentObject)
{
    return createQmlComponentFromUrl(QUrl(QStringLiteral("qrc:/qmlcomponents/VelmoMouseShield.qml")), engine,
                                     parentItem, parentObject);
}

TTutorialMarkerQuickItem *createTutorialMarkerItem(int markerID, QQmlEngine *engine, QQuickItem *parentItem)
{
    QQuickItem *item = createQmlComponentFromUrl(
        QUrl(QStringLiteral("qrc:/qmlcomponents/VelmoTutorialMarkerTemplate.qml")), engine, parentItem, nullptr);
    auto *marker = qobject_cast<TTutorialMarkerQuickItem *>(item);
    if (!marker) {
        // The item was created without a QObject parent, so nobody else would delete it.
        delete item;
        throw std::runtime_error("the tutorial marker template is no tutorial marker");
    }
    // The id arrives after completion, so the template's completion handlers run before it is set.
    marker->setMarkerID(markerID);
    return marker;
}

QQuickItem *findPlaceholderItem(QObject *view)
{
    return view ? view->findChild<QQuickItem *>(QStringLiteral("placeholder")) : nullptr;
}

} // namespace velmo::qmlcomponents

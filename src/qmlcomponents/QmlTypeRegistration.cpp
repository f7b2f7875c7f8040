#include "qmlcomponents/QmlTypeRegistration.h"
#include <QQmlEngine>
#include "qmlcomponents/TTutorialMarkerQuickItem.h"
namespace velmo::qmlcomponents {

void registerQmlTypes()
{
    qmlRegisterType<TTutorialMarkerQuickItem>(QmlModuleUri, 1, 0, "VelmoTutorialMarker");
}

} // namespace velmo::qmlcomponents

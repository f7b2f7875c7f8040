#include "qmlcomponents/QmlTypeRegistration.h"
#include <QQmlEngine>
#include "qmlcomponents/TLightmapPaintedItem.h"
#include "qmlcomponents/TTargetSelectionQuickItem.h"
#include "qmlcomponents/TTooltipQuickItem.h"
#include "qmlcomponents/TTutorialMarkerQuickItem.h"
#include "qmlcomponents/TWorldMapQuickItem.h"
namespace velmo::qmlcomponents {

void registerQmlTypes()
{
    // In the module's fixed order; the types of other modules join at their places.
    qmlRegisterType<TTargetSelectionQuickItem>(QmlModuleUri, 1, 0, "VelmoTargetSelection");
    qmlRegisterType<TTooltipQuickItem>(QmlModuleUri, 1, 0, "Tooltip");
    qmlRegisterType<TTutorialMarkerQuickItem>(QmlModuleUri, 1, 0, "VelmoTutorialMarker");
    qmlRegisterType<worldmap::TLightmapPaintedItem>(QmlModuleUri, 1, 0, "LightMap");
    qmlRegisterType<worldmap::TWorldMapQuickItem>(QmlModuleUri, 1, 0, "WorldMap");
}

} // namespace velmo::qmlcomponents

/*
 * Makes the native items creatable from QML by registering their classes under one module name,
 * all as version 1.0, together with the shared pointer type that is passed inside QVariants. It
 * must run before an engine loads a document that imports the module, because the import can only
 * resolve names that are already registered.
 */
#include "qmlcomponents/QmlTypeRegistration.h"
#include <QQmlEngine>
#include "gamewindow/TAppearanceInstanceSpriteInfoWrapper.h"
#include "qmlcomponents/TAppearanceInstanceSpriteViewerQuickItem.h"
#include "qmlcomponents/TDynamicallyLoadedImageQuickItem.h"
#include "qmlcomponents/TLenshelpQuickItem.h"
#include "qmlcomponents/TLightmapPaintedItem.h"
#include "qmlcomponents/TTargetSelectionQuickItem.h"
#include "qmlcomponents/TTooltipQuickItem.h"
#include "qmlcomponents/TTutorialMarkerQuickItem.h"
#include "qmlcomponents/TWorldMapQuickItem.h"
namespace velmo::qmlcomponents {

void registerQmlTypes()
{
    // Object pictures travel from the controllers to the sprite viewers inside QVariants.
    qRegisterMetaType<std::shared_ptr<gamewindow::TAppearanceInstanceSpriteInfoWrapper>>(
        "std::shared_ptr<velmo::gamewindow::TAppearanceInstanceSpriteInfoWrapper>");
    // In the module's fixed order.
    qmlRegisterType<TAppearanceInstanceSpriteViewerQuickItem>(QmlModuleUri, 1, 0, "AppearanceInstanceSpriteViewer");
    // QML documents use the string, not the class name: TTargetSelectionQuickItem, for instance,
    // is created as VelmoTargetSelection. Changing a string therefore breaks the documents that
    // use it.
    qmlRegisterType<TDynamicallyLoadedImageQuickItem>(QmlModuleUri, 1, 0, "DynamicallyLoadedImage");
    qmlRegisterType<TLenshelpQuickItem>(QmlModuleUri, 1, 0, "Lenshelp");
    qmlRegisterType<TTargetSelectionQuickItem>(QmlModuleUri, 1, 0, "VelmoTargetSelection");
    qmlRegisterType<TTooltipQuickItem>(QmlModuleUri, 1, 0, "Tooltip");
    qmlRegisterType<TTutorialMarkerQuickItem>(QmlModuleUri, 1, 0, "VelmoTutorialMarker");
    qmlRegisterType<worldmap::TLightmapPaintedItem>(QmlModuleUri, 1, 0, "LightMap");
    qmlRegisterType<worldmap::TWorldMapQuickItem>(QmlModuleUri, 1, 0, "WorldMap");
}

} // namespace velmo::qmlcomponents

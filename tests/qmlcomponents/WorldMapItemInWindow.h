#pragma once
#include <memory>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include "qmlcomponents/TWorldMapQuickItem.h"
#include "renderer/TAppearanceInstanceSpriteInfoTextureProvider.h"
#include "velmoshared/RootContextPropertyNames.h"
namespace velmo::worldmap {

/// A WorldMap item made by QML, as the map pane makes it, in a shown window of its size
/// (15 x 11 fields), finding the texture provider in the engine's root context.
inline std::unique_ptr<TWorldMapQuickItem> showWorldMapItem(QQmlEngine &Engine, QQuickWindow &Window,
                                                            renderer::TAppearanceInstanceSpriteInfoTextureProvider &Provider)
{
    Engine.rootContext()->setContextProperty(shared::rootcontext::AppearanceInstanceSpriteInfoTextureProvider,
                                             &Provider);
    QQmlComponent component(&Engine);
    component.setData("import com.dunmark.qmlcomponents 1.0\nWorldMap { width: 480; height: 352 }", QUrl());
    std::unique_ptr<TWorldMapQuickItem> pItem(qobject_cast<TWorldMapQuickItem *>(component.create()));
    pItem->setParentItem(Window.contentItem());
    Window.resize(480, 352);
    Window.setColor(Qt::black);
    Window.show();
    return pItem;
}

} // namespace velmo::worldmap

#pragma once
#include <memory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
namespace velmo::testsupport {

/// An overlay item of the map's size (15 x 11 fields) made by QML in a shown window whose
/// engine, as the client window's does, incubates items between frames. Header only, for the
/// programs that link Qt Quick.
struct TOverlayInWindow
{
    TOverlayInWindow()
    {
        QQmlComponent component(&m_Engine);
        component.setData("import QtQuick 2.5\nItem { width: 480; height: 352 }", QUrl());
        m_pOverlay.reset(qobject_cast<QQuickItem *>(component.create()));
        m_pOverlay->setParentItem(m_Window.contentItem());
        m_Window.resize(480, 352);
        m_Window.show();
        m_Engine.setIncubationController(m_Window.incubationController());
    }

    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    std::unique_ptr<QQuickItem> m_pOverlay;
};

} // namespace velmo::testsupport

#pragma once
#include <memory>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include "config/TClientOptions.h"
#include "gamewindow/sidebar/TMinimapController.h"
#include "gamewindow/sidebar/TSidebarController.h"
#include "input/MouseBindingTables.h"
#include "input/TMouseInputToGameActionMapper.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "minimap/TMinimapTileStorage.h"
#include "qmlcomponents/QmlComponentCreation.h"
#include "velmoshared/resourceshelper/ImageProviders.h"

namespace velmo::gamewindow {

/// The scene graph renders on the GUI thread, so frames and grabs follow the test's own steps.
inline const bool MinimapPanelSceneGraphEnvironment = [] {
    qputenv("QSG_RENDER_LOOP", "basic");
    return true;
}();

/// The minimap panel in the first sidebar of a shown game window, with its controller as the
/// sidebar panels manager makes them: the client's storages, the classic mouse bindings.
struct TMinimapPanelInWindow
{
    TMinimapPanelInWindow()
    {
        m_pMouseBindings->addControlScheme(0, input::classicMouseBindings());
        m_pMouseBindings->selectControlScheme(0);
        // The marker symbols come from the client's image providers, as in its window.
        shared::registerImageProviders(m_View.engine());
        m_View.resize(400, 600);
        m_View.setFlag(Qt::WindowTransparentForInput);
        m_GameWindow.setSize({400, 600});
        m_GameWindow.setParentItem(m_View.contentItem());
        m_pSidebar = std::make_unique<TSidebarController>(0, m_View.engine(), &m_GameWindow);
        m_pController = std::make_unique<TMinimapController>(m_pTiles, m_pMarkers, m_pMouseBindings, m_pOptions);
        m_pPanel = qmlcomponents::createQmlComponentFromUrl(QUrl(QStringLiteral("qrc:/qml/MinimapPanel.qml")),
                                                            m_View.engine(), nullptr, &m_GameWindow);
        m_pController->setPanelQuickItem(m_pPanel);
        m_pSidebar->addPanel(m_pController.get());
        m_View.engine()->setIncubationController(m_View.incubationController());
        m_View.show();
        m_Shown = QTest::qWaitForWindowExposed(&m_View);
    }
    ~TMinimapPanelInWindow()
    {
        m_pController.reset();
        m_pSidebar.reset();
    }

    template <typename TItem = QQuickItem> TItem *named(const char *Name) const
    {
        return m_pPanel->findChild<TItem *>(QLatin1String(Name));
    }
    /// A point of the named item in window coordinates.
    QPoint inWindow(const char *Name, QPointF Point) const { return named(Name)->mapToScene(Point).toPoint(); }

    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>(nullptr);
    std::shared_ptr<minimap::TMinimapTileStorage> m_pTiles = std::make_shared<minimap::TMinimapTileStorage>();
    std::shared_ptr<minimap::TMinimapMarkerStorage> m_pMarkers = std::make_shared<minimap::TMinimapMarkerStorage>();
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMouseBindings =
        std::make_shared<input::TMouseInputToGameActionMapper>();
    QQuickView m_View;
    QQuickItem m_GameWindow;
    std::unique_ptr<TSidebarController> m_pSidebar;
    std::unique_ptr<TMinimapController> m_pController;
    QQuickItem *m_pPanel = nullptr;
    bool m_Shown = false;
};

} // namespace velmo::gamewindow

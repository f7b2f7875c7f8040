#pragma once
#include <memory>
#include <gtest/gtest.h>
#include <QQmlComponent>
#include <QTest>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QString>
#include <QUrl>
#include "gamewindow/sidebar/TSidebarManager.h"
#include "velmoshared/resourceshelper/ImageProviders.h"
namespace velmo::testsupport {

/// The game window's sidebar area alone, for tests that need no map or chat: the row, right to
/// left, and the manager's buttons beside it, as the game window places them. Made with the URL
/// "qrc:/qml/TestGameWindow.qml", so that it finds the sidebar views.
inline constexpr char SidebarTestGameWindowQml[] = R"(
import QtQuick 2.5
import QtQuick.Layouts 1.2
import QtQuick.Window 2.2
Window {
    width: 900
    height: 400
    visible: true
    Item {
        objectName: "gameWindow"
        anchors.fill: parent
        RowLayout {
            id: row
            objectName: "gamewindowSidebar"
            layoutDirection: Qt.RightToLeft
            spacing: 0
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
        }
        SidebarManager {
            objectName: "sidebarManager"
            anchors.right: row.left
            anchors.rightMargin: -2
            anchors.top: parent.top
        }
    }
}
)";

/// A shown window made from it in Engine; null when the component fails, with its errors in
/// Errors.
inline QQuickWindow *createSidebarTestGameWindow(QQmlEngine &Engine, QString &Errors)
{
    QQmlComponent component(&Engine);
    component.setData(SidebarTestGameWindowQml, QUrl(QStringLiteral("qrc:/qml/TestGameWindow.qml")));
    auto *pWindow = qobject_cast<QQuickWindow *>(component.create());
    Errors = component.errorString();
    return pWindow;
}

/// The sidebar area of a game window, shown at the given size, with the sidebar manager on it:
/// where the panels and widgets managers place what they make.
class TSidebarArea
{
public:
    /// Fails the test when the window does not come up.
    void show(QQmlEngine &Engine, int Width, int Height)
    {
        shared::registerImageProviders(&Engine);
        QString errors;
        m_pWindow.reset(createSidebarTestGameWindow(Engine, errors));
        ASSERT_NE(m_pWindow, nullptr) << errors.toStdString();
        m_pWindow->resize(Width, Height);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get()));
        m_pGameWindow = m_pWindow->findChild<QQuickItem *>(QStringLiteral("gameWindow"));
        m_pSidebars = std::make_shared<gamewindow::TSidebarManager>(
            &Engine, m_pWindow->findChild<QQuickItem *>(QStringLiteral("gamewindowSidebar")),
            m_pWindow->findChild<QQuickItem *>(QStringLiteral("sidebarManager")));
    }
    /// The sidebars before the window.
    void close()
    {
        m_pSidebars.reset();
        m_pWindow.reset();
    }

    std::unique_ptr<QQuickWindow> m_pWindow;
    QQuickItem *m_pGameWindow = nullptr;
    std::shared_ptr<gamewindow::TSidebarManager> m_pSidebars;
};

} // namespace velmo::testsupport

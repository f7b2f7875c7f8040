#pragma once
#include <memory>
#include <gtest/gtest.h>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include "config/TClientOptions.h"
#include "gamewindow/base/DialogInstances.h"
#include "gamewindow/base/TMouseCursorController.h"
namespace velmo::testsupport {

/// A shown 400 x 300 window holding a game screen made from QML source, with the process-wide
/// mouse cursor controller: what the controllers that follow the mouse work in.
class TShownGameScreenTest : public ::testing::Test
{
protected:
    void showScreen(const QByteArray &qml)
    {
        gamewindow::instances::MouseCursor = m_pCursor;
        QQmlComponent component(&m_Engine);
        component.setData(qml, QUrl());
        m_pScreen = qobject_cast<QQuickItem *>(component.create());
        ASSERT_NE(m_pScreen, nullptr) << component.errorString().toStdString();
        m_pScreen->setParentItem(m_Window.contentItem());
        m_Window.resize(400, 300);
        m_Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
    }
    void TearDown() override
    {
        delete m_pScreen;
        gamewindow::instances::MouseCursor.reset();
    }

    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    QQuickItem *m_pScreen = nullptr;
    std::shared_ptr<gamewindow::TMouseCursorController> m_pCursor =
        std::make_shared<gamewindow::TMouseCursorController>(nullptr, std::make_shared<config::TClientOptions>(nullptr));
};

} // namespace velmo::testsupport

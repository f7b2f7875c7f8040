#pragma once
#include <memory>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include "gamewindow/base/DialogInstances.h"
#include "gamewindow/base/TDialogStackController.h"
#include "input/TEventFilterManager.h"
namespace velmo::testsupport {

/// A QML engine, an item for dialogs to cover and the process-wide dialog stack, emptied again
/// after each test so that tests do not see each other's dialogs.
class TDialogTestFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pRoot = std::make_unique<QQuickItem>();
        m_pRoot->setSize(QSizeF(800, 600));
        m_pEventFilterManager = std::make_shared<input::TEventFilterManager>();
        gamewindow::instances::DialogStack =
            std::make_shared<gamewindow::TDialogStackController>(m_pEventFilterManager);
    }

    void TearDown() override
    {
        gamewindow::instances::DialogStack.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QQmlEngine m_Engine;
    std::unique_ptr<QQuickItem> m_pRoot;
    std::shared_ptr<input::TEventFilterManager> m_pEventFilterManager;
};

} // namespace velmo::testsupport

#pragma once
#include <memory>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include "support/THttpResponder.h"
#include "config/TClientOptions.h"
#include "game/TGameActionRouter.h"
#include "gamewindow/TGameWindowController.h"
#include "gamewindow/base/TMessageDialogController.h"
#include "input/TEventFilterManager.h"
namespace velmo::testsupport {

/// The client's game window, made by its controller in a shown window of the given size and
/// switched to the game screen, as after a game login.
class TGameScreenFixture : public ::testing::Test
{
protected:
    void showGameScreen(int Width, int Height)
    {
        m_Responder.setDefaultResponse(TCannedResponse{200, "Welcome", "text/plain"});
        m_pController = std::make_unique<gamewindow::TGameWindowController>(
            std::make_shared<game::TGameActionRouter>(), &m_Engine, m_pOptions, m_Window.contentItem(),
            m_pEventFilterManager, m_Responder.url(QStringLiteral("/motd")));
        m_pController->createView();
        m_pController->setIngameState();
        // Input comes from the test alone, not from the shared display's pointer.
        m_Window.setFlag(Qt::WindowTransparentForInput);
        m_Window.resize(Width, Height);
        m_Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
    }
    void TearDown() override
    {
        m_pController.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QQuickItem *gameScreenItem(const char *Name) const
    {
        return m_pController->getGameWindowItem()->findChild<QQuickItem *>(QString::fromLatin1(Name));
    }

    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    THttpResponder m_Responder;
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>(nullptr);
    std::shared_ptr<input::TEventFilterManager> m_pEventFilterManager = std::make_shared<input::TEventFilterManager>();
    std::unique_ptr<gamewindow::TGameWindowController> m_pController;
};

} // namespace velmo::testsupport

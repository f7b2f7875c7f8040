#pragma once
#include <memory>
#include <vector>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include "client/TGameClient.h"
#include "config/TClientOptions.h"
#include "config/TVelmoConfig.h"
#include "gamewindow/base/TDialogControllerBase.h"
#include "shared/TFileSystemHelper.h"
#include "assets/TAssetManager.h"
#include "support/TGeneratedAssets.h"
#include "support/TTempBaseLayout.h"
#include "velmoshared/TVelmoFileSystemHelper.h"

namespace velmo::clienttest {

/// The game client wired for play (start mode 2, or as set) in a real window, so that its dialogs have
/// somewhere to appear; its config.ini is the test's.
class TClientInWindowTest : public ::testing::Test
{
protected:
    /// Starts as the application does, with the synthetic assets in the base folder; a test of
    /// the login's wait for them starts the asset manager itself. A null config.ini leaves the
    /// base folder's conf/config.ini as the test made it.
    void startClient(const QByteArray &configIni, bool startAssets = true)
    {
        testsupport::copyGeneratedAssets(m_Layout.path(QStringLiteral("assets")));
        if (!configIni.isNull()) {
            m_Layout.writeFile(QStringLiteral("conf/config.ini"), configIni);
        }
        m_pConfig = std::make_shared<config::TVelmoConfig>(m_pFiles);
        if (m_InClientWindow) {
            // A fresh window each time: a game screen stays in the placeholder that held it.
            QQmlComponent component(&m_Engine, QUrl(QStringLiteral("qrc:/qml/clientwindow.qml")));
            if (m_pClientWindow) {
                m_pClientWindow->close();
                m_ClosedClientWindows.push_back(std::move(m_pClientWindow));
            }
            m_pClientWindow.reset(qobject_cast<QQuickWindow *>(component.create()));
            ASSERT_NE(m_pClientWindow, nullptr) << component.errorString().toStdString();
            m_pPlaceholder = m_pClientWindow->findChild<QQuickItem *>(QStringLiteral("placeholder"));
            ASSERT_NE(m_pPlaceholder, nullptr);
        } else {
            m_Window.resize(800, 600);
            m_pPlaceholder = new QQuickItem(m_Window.contentItem());
            m_pPlaceholder->setSize(QSizeF(800, 600));
        }
        m_pClient =
            std::make_unique<client::TGameClient>(&m_Engine, m_pPlaceholder, m_pFiles, m_pConfig, m_pOptions, nullptr);
        m_pClient->setStartMode(m_StartMode);
        m_pClient->setFpsTransmission(false);
        m_pClient->initGameClient();
        m_pClient->connectAssetManager();
        if (startAssets) {
            m_pClient->getAssetManager()->start();
        }
        m_pClient->continueStartUp();
    }

    void TearDown() override
    {
        m_pClient.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    /// The window the client runs in.
    QQuickWindow &window() { return m_pClientWindow ? *m_pClientWindow : m_Window; }

    static bool isShown(const gamewindow::TDialogControllerBase *dialog)
    {
        return dialog && dialog->getDialogItem() && dialog->getDialogItem()->isVisible();
    }
    template <typename TDialog>
    static bool isShown(const std::shared_ptr<TDialog> &dialog)
    {
        return isShown(dialog.get());
    }

    testsupport::TTempBaseLayout m_Layout;
    std::shared_ptr<shared::TVelmoFileSystemHelper> m_pFiles = std::make_shared<shared::TVelmoFileSystemHelper>(
        m_Layout.baseDirectory(), std::make_shared<shared::TFileSystemHelper>());
    std::shared_ptr<config::TVelmoConfig> m_pConfig;
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>(m_pFiles);
    /// Declared before the engine, so that they go after it: the application never takes its
    /// window down while the engine runs, and a window taken down under a running engine has its
    /// bindings evaluated on parents already gone, each a warning in the log. A start made again
    /// closes the window of the start before.
    std::unique_ptr<QQuickWindow> m_pClientWindow;
    std::vector<std::unique_ptr<QQuickWindow>> m_ClosedClientWindows;
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    /// Set before startClient: the client starts in the program's own client window (made anew
    /// by every start) instead of a bare window.
    bool m_InClientWindow = false;
    /// Set before startClient: 1 for the benchmark screen.
    int m_StartMode = 2;
    QQuickItem *m_pPlaceholder = nullptr;
    std::unique_ptr<client::TGameClient> m_pClient;
};

} // namespace velmo::clienttest

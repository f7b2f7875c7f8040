#pragma once
#include <memory>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include "client/TGameClient.h"
namespace velmo::config { class TClientOptions; class TVelmoConfig; }
namespace velmo::shared { class FirstInstanceTester; class TDownloadPool; class TVelmoFileSystemHelper; }
namespace velmo::client {
class TPreventCloseEventFilter;
class TTranslationLoader;

/// The process: the application object with the process-wide services, the renderer and Qt
/// environment chosen before any window exists, the client window, the game client and the
/// orderly shutdown that saves the options.
class TGameApplication : public QApplication
{
    Q_OBJECT
public:
    TGameApplication(int &argc, char **argv);
    ~TGameApplication() override;

    /// Loads qrc:/qml/clientwindow.qml and starts the game client in it; false when no window
    /// could be made (logged).
    bool loadClientWindow();

    QQuickWindow *getClientWindow() const { return m_pClientWindow; }
    TGameClient *getGameClient() const { return m_pGameClient; }
    std::shared_ptr<config::TClientOptions> getClientOptions() const { return m_pClientOptions; }
    int getStartMode() const { return m_StartMode; }
    bool isFpsTransmissionEnabled() const { return m_FpsTransmission; }

private Q_SLOTS:
    void onClientPluginReadyToClose();
    void onRequestClose();
    void onAboutToQuit();
    void startClientWindowChangedReactionTimer();
    void onDelayedCliendWindowChanged();
    void onNumberOfSidebarsChanged(size_t NewNumber);
    void restoreClientWindowGeometry();

private:
    void chooseRenderer();
    void initCrashReportData(const QString &crashDumpDirectory);
    void initClientWindow();
    void createGameClient();

    QPointer<TGameClient> m_pGameClient;
    QPointer<QQmlEngine> m_pEngine;
    QPointer<QQuickWindow> m_pClientWindow;
    QPointer<QQuickItem> m_pPlaceholder;
    std::shared_ptr<shared::TVelmoFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<config::TVelmoConfig> m_pConfig;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::unique_ptr<TTranslationLoader> m_pTranslationLoader;
    std::shared_ptr<shared::TDownloadPool> m_pDownloadPool;
    TPreventCloseEventFilter *m_pCloseFilter = nullptr;
    int m_StartMode = 0;
    bool m_FpsTransmission = true;
    QTimer m_ClientWindowChangedReactionTimer;
    std::unique_ptr<shared::FirstInstanceTester> m_pInstanceMarker;
};

} // namespace velmo::client

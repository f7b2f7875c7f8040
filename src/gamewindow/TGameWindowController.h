#pragma once
#include <memory>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QUrl>
#include "config/EQtRenderer.h"
#include "shared/TDownloadPool.h"
#include "gamewindow/base/EMessageDialogButtonIdentifier.h"
#include "gamewindow/base/TDragAndDropController.h"
#include "gamewindow/base/TMessageDialogController.h"
#include "gamewindow/base/TTargetSelectionController.h"
#include "velmoshared/DisplayTexts.h"
class QColor;
class QQmlEngine;
namespace velmo::config { class TClientOptions; }
namespace velmo::game { class TGameActionRouter; }
namespace velmo::input {
class IGameAction;
class TEventFilterManager;
} // namespace velmo::input
namespace velmo::gamewindow {

/// The root controller of the game screen: switches it between the login form and the game,
/// keeps the message of the day, forwards the login form's requests, moves the keyboard focus
/// to and from the chat input and asks whether to keep a newly chosen renderer.
class TGameWindowController : public QObject
{
    Q_OBJECT
    /// GameWindowStateOutside on the login form, GameWindowStateInGame in the game (the shared
    /// display texts).
    Q_PROPERTY(QString gameWindowState READ gameWindowState NOTIFY gameWindowStateChanged)
    /// Plain text; the default text when the web service has nothing.
    Q_PROPERTY(QString messageOfTheDay READ messageOfTheDay NOTIFY messageOfTheDayChanged)
    Q_PROPERTY(bool isAuthenticated READ isAuthenticated NOTIFY authenticatedStateChanged)
public:
    /// Starts downloading the message of the day at once.
    TGameWindowController(std::shared_ptr<game::TGameActionRouter> gameActionRouter, QQmlEngine *engine,
                          std::shared_ptr<config::TClientOptions> clientOptions, QQuickItem *rootItem,
                          std::shared_ptr<input::TEventFilterManager> eventFilterManager,
                          const QUrl &messageOfTheDayUrl, QObject *parent = nullptr);
    ~TGameWindowController() override;

    /// Creates the game screen in the root item; once.
    void createView();
    void setIngameState();
    /// Also downloads the message of the day again, even when already there.
    void setLoginState();
    /// Asks whether to keep the renderer the client was restarted with; "yes" stores it.
    void askKeepRendererAfterRestart(config::EQtRenderer renderer);
    QQuickItem *findCooldownBarItem() const;
    QQuickItem *getGameWindowItem() const { return m_pGameWindowItem; }
    /// Made with the view, owned by it; null before createView().
    TDragAndDropController *getDragAndDropController() const { return m_pDragAndDropController; }
    TTargetSelectionController *getTargetSelectionController() const { return m_pTargetSelectionController; }
    /// The renderer question while it is open, else null.
    TMessageDialogController *getKeepRendererDialog() const { return m_pKeepRendererDialog; }

    QString gameWindowState() const { return m_GameWindowState; }
    QString messageOfTheDay() const { return m_MessageOfTheDay; }
    bool isAuthenticated() const { return m_IsAuthenticated; }

    Q_INVOKABLE void loginPressed(QString AccountName, QString Password);
    Q_INVOKABLE void optionsPressed();
    Q_INVOKABLE void quitPressed();
    Q_INVOKABLE void mangeClientsPressed();
    Q_INVOKABLE void manageAccountPressed();
    Q_INVOKABLE void forgotAccountNameOrPasswordPressed();
    Q_INVOKABLE void createNewAccountPressed();
    Q_INVOKABLE void dunMarkLogoPressed();
    Q_INVOKABLE void velmoLogoPressed();

public Q_SLOTS:
    void onGameWindowClosed();
    void onRequestBindFocusToChatInput();
    void onRequestReleaseFocusFromChatInput();
    void updateMessageOfTheDay();
    void onMessageOfTheDayDownloadSuccess(QUrl Url, QByteArray Data);
    void onMessageOfTheDayDownloadFailed(QUrl Url, QNetworkReply::NetworkError Code, QString ErrorString);
    void onAuthenticatedChanged(bool HasAuthenticated);

Q_SIGNALS:
    void gameWindowClosed();
    void publishGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);
    void bindFocusToChatInput();
    void releaseFocusFromChatInput();
    void gameWindowStateChanged();
    void messageOfTheDayChanged();
    void authenticatedStateChanged();
    void loginRequested(QString AccountName, QString Password);
    void gameOptionsDialogRequested();
    void gameExitRequested();
    void openLauncherRequested();

private:
    void setMessageOfTheDay(const QString &text);
    void publishSimpleGameAction(int type);
    void setRootItemProperty(const char *name, bool value);
    void setWindowColor(const QColor &color);
    void setInGameFilters(bool enabled);
    void createDragAndDropAndTargetSelection(QQmlEngine *engine);
    void applyBackgroundImageSmooth();
    void applyCooldownBarVisibility();
    void onKeepRendererAnswered(config::EQtRenderer renderer, EMessageDialogButtonIdentifier identifier);
    void deleteKeepRendererDialog();

    std::shared_ptr<game::TGameActionRouter> m_pGameActionRouter;
    QQmlEngine *m_pQmlEngine;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    QPointer<QQuickItem> m_pRootItem;
    std::shared_ptr<input::TEventFilterManager> m_pEventFilterManager;
    QString m_GameWindowState = shared::texts::GameWindowStateOutside;
    QPointer<TMessageDialogController> m_pKeepRendererDialog;
    bool m_IsAuthenticated = false;
    QPointer<QQuickItem> m_pGameWindowItem;
    QPointer<TDragAndDropController> m_pDragAndDropController;
    QPointer<TTargetSelectionController> m_pTargetSelectionController;
    QString m_MessageOfTheDay;
    QUrl m_MessageOfTheDayUrl;
    shared::TDownloadPool m_MessageOfTheDayDownloadPool;
};

} // namespace velmo::gamewindow

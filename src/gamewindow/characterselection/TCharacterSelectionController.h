/*
 * Declares the controller that stands between the login process and the QML character list. The
 * process calls the ICharacterSelection overrides, QML reads the properties and calls the public
 * slots, and the answers leave as signals. Several properties share a notify signal, so a change
 * to any value behind them has to emit that shared signal.
 */
#pragma once
#include <memory>
#include <vector>
#include <QList>
#include "authentication/ICharacterSelection.h"
#include "gamewindow/base/TDialogControllerBase.h"
#include "input/actions/IGameAction.h"
namespace velmo::config {
class TClientOptions;
}
class QTimer;
namespace velmo::gamewindow {
class TPreventAutoCloseEventFilter;

/// The character list of the login: rows from the login answer's characters and worlds, the
/// account's premium status, and the login data of the chosen character with the game-server
/// address that the protected-route option picks. Closes itself (as a cancel) after 30 seconds
/// without keyboard, wheel or mouse-button input.
///
/// The login process drives it through ICharacterSelection; the user's choice comes back
/// through requestCharacterLogin, a cancel or the auto-close through abort().
class TCharacterSelectionController : public TDialogControllerBase, public authentication::ICharacterSelection
{
    Q_OBJECT
    Q_PROPERTY(QString accountPremiumStatus READ getAccountPremiumStatus NOTIFY accountPremiumStatusChanged)
    Q_PROPERTY(QList<QObject *> characterList READ getCharacterList NOTIFY characterListChanged)
    Q_PROPERTY(int lastSelectedIndex READ getLastSelectedIndex NOTIFY characterListChanged)
    Q_PROPERTY(bool showGetPremiumButton READ getShowGetPremiumButton NOTIFY accountPremiumStatusChanged)
    Q_PROPERTY(bool useDosProtection READ getUseDosProtection NOTIFY useDosProtectionChanged)
public:
    static constexpr int AutoCloseIntervalMs = 30 * 1000;

    TCharacterSelectionController(std::shared_ptr<config::TClientOptions> clientOptions, QQmlEngine *engine,
                                  QQuickItem *parentItem, QObject *parent = nullptr);
    // Takes the view down itself, before the rows and members that the view reads.
    ~TCharacterSelectionController() override;

    void createDialogItem() override;

    void showDialog() override;
    void closeCharacterSelection() override;
    virtual QString getAccountPremiumStatus() const;
    // Hands out the row pointers without ownership; they stay valid until the next rebuild or the
    // end of this controller.
    virtual QList<QObject *> getCharacterList() const { return m_CharacterModels; }
    virtual bool getShowGetPremiumButton() const;
    void setLastSelectedCharacterName(const QString &characterName) override;
    void loginCharacterByName(const QString &characterName) override;
    virtual int getLastSelectedIndex() const;
    void clearTutorialFlagOfCharacter(const QString &characterName) override;
    virtual bool getUseDosProtection() const;
    void setAccountPremiumStatus(int statusType, quint16 premiumDays) override;
    void setCharacterList(const authentication::TCharacterList &characters,
                          const authentication::TWorldList &worlds) override;
    void setAccountState(int state) override;
    // Returns a copy, so clearing a tutorial flag later does not reach a list fetched earlier.
    std::vector<authentication::TCharacterLoginData> getSelectedCharacters() const override
    {
        return m_SelectedCharacters;
    }

public Q_SLOTS:
    void onCancelClicked();
    // Takes row indices in the order of the choice; the first usable one is logged in.
    void onCharacterSelectionConfirmed(QList<int> SelectedCharacters);
    void onUseDosProtectionChanged(bool UseDosProtection);
    void onGetPremiumClicked();
    virtual void onControllerFinished();

Q_SIGNALS:
    void requestCharacterLogin(velmo::authentication::TCharacterLoginData CharacterLoginData);
    void accountPremiumStatusChanged();
    // Covers the rows and lastSelectedIndex, and is also sent when only the remembered name
    // changes.
    void characterListChanged();
    void selectedCharactersChanged();
    void useDosProtectionChanged();
    void publishGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);

private Q_SLOTS:
    void onAutocloseTimer();
    void onPreventAutoclose();

private:
    void rebuildCharacterModels();
    void deleteCharacterModels();
    void closeAndAbort();
    QString gameserverAddressOf(const authentication::TWorldListEntry &world) const;

    // May be null, in which case the protected route applies.
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    // Kept in step with m_CharacterModels: entry n belongs to row n, and the index lookups depend
    // on it.
    authentication::TCharacterList m_Characters;
    QString m_LastSelectedCharacterName;
    authentication::TWorldList m_Worlds;
    // Owns the rows, which have no QObject parent; the element type is QObject so that QML can use
    // the list as a model.
    QList<QObject *> m_CharacterModels;
    quint16 m_PremiumDays = 0;
    // Starts as the free type, so the free status is shown until the first
    // setAccountPremiumStatus().
    int m_AccountStatusType = 0;
    // 0 is neither frozen nor suspended, so the account type decides the status text.
    int m_AccountState = 0;
    QTimer *m_pAutoCloseTimer;
    TPreventAutoCloseEventFilter *m_pPreventAutoCloseFilter;
    // The login data of the last confirmation, kept after the request so that a failed login can
    // be repeated with it.
    std::vector<authentication::TCharacterLoginData> m_SelectedCharacters;
};

} // namespace velmo::gamewindow

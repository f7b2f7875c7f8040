#pragma once
#include <memory>
#include <QObject>
#include <QPointer>
#include "shared/RUrConnectionManager.h"
namespace velmo::game {
class IGameSession;
class TSpellStorage;
} // namespace velmo::game
namespace velmo::gamewindow {

/// Feeds the game window's cooldown bar with the running spell-group and single-spell
/// cooldowns of the current session. The lists are rebuilt only after the spell storage has
/// announced a change; the view animates the remaining time on its own in between.
class TCooldownBarController : public QObject
{
    Q_OBJECT
public:
    /// Shows the four spell groups idle; CooldownBarItem may be null (nothing is shown then).
    explicit TCooldownBarController(QObject *CooldownBarItem, QObject *parent = nullptr);
    ~TCooldownBarController() override;

    /// Every frame: advances the storage to the session time and rebuilds the lists if needed.
    virtual void updateCooldowns();
    virtual void markCooldownsChanged();

    /// Empties the spell list at once; the group list keeps its content until the next change.
    void connectToGameSession(std::shared_ptr<game::IGameSession> Session);

private:
    void showIdleSpellGroups();
    void rebuildLists(qint64 now);
    void setItemProperty(const char *name, const QVariant &value);

    QPointer<QObject> m_pCooldownBarItem;
    std::shared_ptr<game::TSpellStorage> m_pSpellStorage;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    shared::RUrConnectionManager m_Connections;
    bool m_CooldownsChanged = false;
};

} // namespace velmo::gamewindow

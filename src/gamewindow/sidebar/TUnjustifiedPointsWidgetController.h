#pragma once
#include <memory>
#include <QObject>
#include <QString>
#include "gamewindow/base/TSidebarWidgetControllerBase.h"
#include "shared/RUrConnectionManager.h"
namespace velmo::creatures { class TUnjustifiedPointsStorage; }
namespace velmo::game { class IGameSession; }
namespace velmo::gamewindow {

/// The unjustified-points widget: shows the session's unjustified-kill standing and the
/// player's current and next skull. It only reads and announces.
class TUnjustifiedPointsWidgetController : public TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(float progressDay READ progressDay NOTIFY displayDataChanged)
    Q_PROPERTY(uint fullKillsToNextSkullDay READ fullKillsToNextSkullDay NOTIFY displayDataChanged)
    Q_PROPERTY(float progressWeek READ progressWeek NOTIFY displayDataChanged)
    Q_PROPERTY(uint fullKillsToNextSkullWeek READ fullKillsToNextSkullWeek NOTIFY displayDataChanged)
    Q_PROPERTY(float progressMonth READ progressMonth NOTIFY displayDataChanged)
    Q_PROPERTY(uint fullKillsToNextSkullMonth READ fullKillsToNextSkullMonth NOTIFY displayDataChanged)
    Q_PROPERTY(uint skullDuration READ skullDuration NOTIFY displayDataChanged)
    Q_PROPERTY(uint openPvpSituationCount READ openPvpSituationCount NOTIFY displayDataChanged)
    Q_PROPERTY(QString currentSkullSource READ currentSkullSource NOTIFY displayDataChanged)
    Q_PROPERTY(QString nextSkullSource READ nextSkullSource NOTIFY displayDataChanged)
public:
    /// Creates the view; std::runtime_error when it does not load.
    TUnjustifiedPointsWidgetController(QQuickItem *GameWindowItem, QQmlEngine *Engine);
    ~TUnjustifiedPointsWidgetController() override;

    /// Drops the previous session's storage and player; null shows zeros and no skulls.
    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession);

    /// The progress values are percentages; the view shows shares of 1.
    float progressDay() const;
    uint fullKillsToNextSkullDay() const;
    float progressWeek() const;
    uint fullKillsToNextSkullWeek() const;
    float progressMonth() const;
    uint fullKillsToNextSkullMonth() const;
    uint skullDuration() const;
    uint openPvpSituationCount() const;
    /// The red or black skull the player bears; empty without one or before the player exists.
    QString currentSkullSource() const;
    /// The black skull once the player bears a skull, else the red one; empty before the player
    /// exists.
    QString nextSkullSource() const;

Q_SIGNALS:
    void displayDataChanged();

private Q_SLOTS:
    void connectPlayerKillerModeChangedToDisplayDataChanged();
    void onPlayerCreatureAddedToCreatureStorage();

private:
    /// The player's skull; false before the player exists.
    bool playerSkull(quint8 &Skull) const;

    std::shared_ptr<game::IGameSession> m_pGameSession;
    shared::RUrConnectionManager m_ConnectionManager;
    std::shared_ptr<creatures::TUnjustifiedPointsStorage> m_pStorage;
};

} // namespace velmo::gamewindow

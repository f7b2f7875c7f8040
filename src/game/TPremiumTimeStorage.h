#pragma once
#include <memory>
#include <QObject>
#include "authentication/IPremiumTimeStorage.h"
namespace velmo::shared {
class IClockService;
}
namespace velmo::game {

/// The account's premium state. The client keeps one for its whole life: the login answer and
/// every session's basic player data update it.
///
/// Remaining days count from the moment of the last update, not from the moment of asking, so
/// they do not change between updates. The server's end of premium is 32-bit seconds since the
/// epoch; the update time is kept in 64 bits so that it stays right after January 2038.
class TPremiumTimeStorage : public QObject, public authentication::IPremiumTimeStorage
{
    Q_OBJECT
public:
    /// The clock's current date and time mark each update.
    explicit TPremiumTimeStorage(std::shared_ptr<shared::IClockService> pClock);
    ~TPremiumTimeStorage() override;

    virtual bool isPremium() const { return m_IsPremium; }
    /// Premium, but its end lies before the last update.
    virtual bool isPremiumPastEnd() const;
    virtual bool hasPremiumData() const { return m_IsPremium || m_PremiumUntil != 0; }
    virtual bool hasNoPremium() const { return getPremiumStatus() == 0; }
    /// Whole days from the last update to the end; 0 once the end has come.
    quint16 getRemainingPremiumDays() const override;
    /// 2 premium past its end, 1 premium, 0 none.
    int getPremiumStatus() const override;
    /// Always announces premiumTimeChanged, also when nothing changed.
    void updatePremiumTime(bool IsPremium, quint32 PremiumUntil) override;

    quint32 getPremiumUntil() const { return m_PremiumUntil; }
    qint64 getLastUpdate() const { return m_LastUpdate; }

Q_SIGNALS:
    void premiumTimeChanged();

private:
    std::shared_ptr<shared::IClockService> m_pClock;
    quint32 m_PremiumUntil = 0;
    bool m_IsPremium = false;
    /// Seconds since the epoch.
    qint64 m_LastUpdate = 0;
};

} // namespace velmo::game

#pragma once
#include <QObject>
namespace velmo::creatures {

/// The player's unjustified-kill standing as the server reports it: for the current day, week
/// and month the progress and the kills left before the next skull, how long the present skull
/// lasts, and the number of open PvP situations.
class TUnjustifiedPointsStorage : public QObject
{
    Q_OBJECT
public:
    virtual quint8 getDayProgress() const { return m_DayProgress; }
    virtual quint8 getDayKillsToNextSkull() const { return m_DayKillsToNextSkull; }
    virtual quint8 getWeekProgress() const { return m_WeekProgress; }
    virtual quint8 getWeekKillsToNextSkull() const { return m_WeekKillsToNextSkull; }
    virtual quint8 getMonthProgress() const { return m_MonthProgress; }
    virtual quint8 getMonthKillsToNextSkull() const { return m_MonthKillsToNextSkull; }
    virtual quint8 getSkullDuration() const { return m_SkullDuration; }
    virtual quint8 getOpenPvpSituations() const { return m_OpenPvpSituations; }
    /// Signals even when nothing changed: every report from the server refreshes the widget.
    virtual void setUnjustifiedPoints(quint8 DayProgress, quint8 DayKillsToNextSkull, quint8 WeekProgress,
                                      quint8 WeekKillsToNextSkull, quint8 MonthProgress, quint8 MonthKillsToNextSkull,
                                      quint8 SkullDuration);
    /// Signals even when nothing changed.
    virtual void setOpenPvpSituations(quint8 OpenPvpSituations);

Q_SIGNALS:
    void unjustifiedPointsDataChanged();

private:
    quint8 m_DayProgress = 0;
    quint8 m_DayKillsToNextSkull = 0;
    quint8 m_WeekProgress = 0;
    quint8 m_WeekKillsToNextSkull = 0;
    quint8 m_MonthProgress = 0;
    quint8 m_MonthKillsToNextSkull = 0;
    quint8 m_SkullDuration = 0;
    quint8 m_OpenPvpSituations = 0;
};

} // namespace velmo::creatures

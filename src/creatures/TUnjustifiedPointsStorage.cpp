/*
 * Keeps the last reported values and announces them through one signal shared by both setters, so
 * a listener cannot tell from the signal which group was set.
 */
#include "TUnjustifiedPointsStorage.h"

namespace velmo::creatures {

void TUnjustifiedPointsStorage::setUnjustifiedPoints(quint8 DayProgress, quint8 DayKillsToNextSkull, quint8 WeekProgress,
                                                     quint8 WeekKillsToNextSkull, quint8 MonthProgress,
                                                     quint8 MonthKillsToNextSkull, quint8 SkullDuration)
{
    m_DayProgress = DayProgress;
    m_DayKillsToNextSkull = DayKillsToNextSkull;
    m_WeekProgress = WeekProgress;
    m_WeekKillsToNextSkull = WeekKillsToNextSkull;
    m_MonthProgress = MonthProgress;
    m_MonthKillsToNextSkull = MonthKillsToNextSkull;
    m_SkullDuration = SkullDuration;
    // Emitted after the last assignment, so a directly connected listener reads no mix of old and
    // new values.
    Q_EMIT unjustifiedPointsDataChanged();
}

void TUnjustifiedPointsStorage::setOpenPvpSituations(quint8 OpenPvpSituations)
{
    m_OpenPvpSituations = OpenPvpSituations;
    Q_EMIT unjustifiedPointsDataChanged();
}

} // namespace velmo::creatures

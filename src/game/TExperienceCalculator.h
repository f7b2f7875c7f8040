#pragma once
#include <QContiguousCache>
#include <QtGlobal>
namespace velmo::game {

/// How fast the player gains experience: the gains of the last minutes, averaged per minute
/// over a fixed window of 15 minutes ending with the current one.
class TExperienceCalculator
{
public:
    struct ExperienceSample
    {
        qint32 m_Minute = 0; ///< Session-clock milliseconds / 60,000.
        quint64 m_Experience = 0;
    };

    TExperienceCalculator();
    virtual ~TExperienceCalculator();

    /// `now` in session-clock milliseconds. Gains of one minute add up in one sample; the
    /// oldest sample makes room when the window is full.
    void addExperience(quint64 gained, qint64 now);
    /// Drops the samples that have left the window and averages the rest over all of it.
    quint64 getExperiencePerMinute(qint64 now);
    /// Forgets every gain so far: the rate starts again from nothing (the player's reset).
    void clearSamples();

private:
    struct TSamples
    {
        QContiguousCache<ExperienceSample> m_Samples;
        qint32 m_WindowMinutes;
    };
    TSamples m_Data;
};

} // namespace velmo::game

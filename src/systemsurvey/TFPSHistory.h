#pragma once
#include <memory>
#include <vector>
#include <QDateTime>
#include <QObject>
#include "systemsurvey/TFPSSample.h"
namespace velmo::shared {
class IClockService;
}
namespace velmo::systemsurvey {
class TFPSCounter;

/// Samples of the FPS counter, oldest first, kept until the next upload.
class TFPSHistory : public QObject
{
    Q_OBJECT
public:
    TFPSHistory(std::shared_ptr<TFPSCounter> counter, std::shared_ptr<shared::IClockService> clock);

    /// Appends the counter's current rates under the time stamp; the counter is left alone.
    virtual void addSample(const QDateTime &timeStamp);
    virtual void clear();
    virtual int sampleCount() const;
    virtual const std::vector<TFPSSample> &samples() const;
    virtual std::shared_ptr<TFPSCounter> fpsCounter() const;

public Q_SLOTS:
    /// Closes one sample period: a sample now, then a fresh counter.
    void sampleCurrentFPSInformationAndClearFPSCounter();

private:
    std::shared_ptr<TFPSCounter> m_pCounter;
    std::shared_ptr<shared::IClockService> m_pClock;
    std::vector<TFPSSample> m_Samples;
};

} // namespace velmo::systemsurvey

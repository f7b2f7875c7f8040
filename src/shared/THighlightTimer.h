#pragma once
#include <QObject>
#include <QTimer>
namespace velmo::shared {

/// A flag that stays raised for a fixed time after start(), such as a button drawing attention.
class THighlightTimer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool highlighted READ highlighted NOTIFY changed) ///< True while the interval runs.
public:
    explicit THighlightTimer(int intervalMs);

    bool highlighted() const { return m_Timer.isActive(); }
    /// Restarts the interval when it already runs.
    void start();
    void stop();

Q_SIGNALS:
    void changed();
    void timeout();

private:
    QTimer m_Timer;
};

} // namespace velmo::shared

/*
 * Declares the countdown dialog's controller, whose view reads the texts once and follows the
 * progress through remainingWaitDurationChanged.
 */
#pragma once
#include <QTimer>
#include "gamewindow/base/TDialogControllerBase.h"
#include "shared/TimeUnits.h"
namespace velmo::gamewindow {

/// A countdown: caption, text, a progress bar and the remaining time, with an abort button.
/// Closes itself when the time is up.
class TWaitDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString dialogText READ getDialogText CONSTANT)
    Q_PROPERTY(QString dialogCaption READ getDialogCaption CONSTANT)
    Q_PROPERTY(double fillPercentage READ getFillPercentage NOTIFY remainingWaitDurationChanged)
    Q_PROPERTY(QString waitTextWithRemainingDuration READ getWaitTextWithRemainingDuration NOTIFY
                   remainingWaitDurationChanged)
public:
    TWaitDialogController(QQmlEngine *engine, QQuickItem *parentItem, QObject *parent = nullptr);

    void startWait(const QString &caption, const QString &text, shared::TSeconds waitDuration,
                   const QString &waitText);
    // Also stops the countdown, without emitting waitTimeElapsed or waitAborted.
    void closeDialog() override;
    void createDialogItem() override;

    QString getDialogText() const { return m_DialogText; }
    QString getDialogCaption() const { return m_DialogCaption; }
    double getFillPercentage() const;
    QString getWaitTextWithRemainingDuration() const;
    shared::TMilliseconds getRemainingWaitDuration() const { return m_RemainingWaitDuration; }
    // True between ticks and while remainingWaitDurationChanged is emitted; already false when
    // waitTimeElapsed or waitAborted arrives.
    bool isWaiting() const { return m_Timer.isActive(); }

    Q_INVOKABLE void abortWait();

Q_SIGNALS:
    void waitTimeElapsed();
    void waitAborted();
    void remainingWaitDurationChanged();

protected Q_SLOTS:
    void reduceRemainingWaitDurationByOneSecond();

private:
    QString m_DialogCaption;
    QString m_DialogText;
    QString m_WaitText;
    // Kept in milliseconds although startWait takes whole seconds, because a tick is shorter than
    // a second. Zero means no wait was set, and the fill stays at 0.
    shared::TMilliseconds m_TotalWaitDuration{0};
    shared::TMilliseconds m_RemainingWaitDuration{0};
    QTimer m_Timer;
};

} // namespace velmo::gamewindow

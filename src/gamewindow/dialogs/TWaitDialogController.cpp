/*
 * Runs the countdown behind the wait dialog. startWait stores the texts and the duration, shows
 * the view and starts a single-shot timer; each tick shortens the remaining time and starts the
 * timer again until nothing is left. A wait ends with waitTimeElapsed, with waitAborted, or
 * silently when closeDialog is called directly.
 */
#include "gamewindow/dialogs/TWaitDialogController.h"
#include "shared/TimeTexts.h"
namespace velmo::gamewindow {
namespace {

const QUrl WaitDialogUrl(QStringLiteral("qrc:/qml/WaitDialog.qml"));
constexpr int TickMs = 100;

} // namespace

TWaitDialogController::TWaitDialogController(QQmlEngine *engine, QQuickItem *parentItem, QObject *parent)
    : TDialogControllerBase(engine, parentItem, parent)
{
    m_Timer.setInterval(TickMs);
    m_Timer.setSingleShot(true);
    connect(&m_Timer, &QTimer::timeout, this, &TWaitDialogController::reduceRemainingWaitDurationByOneSecond);
}

void TWaitDialogController::startWait(const QString &caption, const QString &text, shared::TSeconds waitDuration,
                                      const QString &waitText)
{
    m_DialogCaption = caption;
    m_DialogText = text;
    m_TotalWaitDuration = waitDuration;
    m_RemainingWaitDuration = waitDuration;
    m_WaitText = waitText;
    createDialogItem();
    displayDialog();
    m_Timer.start();
}

void TWaitDialogController::closeDialog()
{
    TDialogControllerBase::closeDialog();
    m_Timer.stop();
}

void TWaitDialogController::createDialogItem()
{
    createDialogItemFromUrl(WaitDialogUrl);
}

double TWaitDialogController::getFillPercentage() const
{
    if (m_TotalWaitDuration.count() <= 0) {
        return 0.0;
    }
    // With 4000 ms in total and 3000 ms left this is 1000 / 4000, a quarter full.
    return static_cast<double>((m_TotalWaitDuration - m_RemainingWaitDuration).count()) /
           static_cast<double>(m_TotalWaitDuration.count());
}

QString TWaitDialogController::getWaitTextWithRemainingDuration() const
{
    return m_WaitText.arg(shared::formatRemainingTime(m_RemainingWaitDuration.count()));
}

void TWaitDialogController::abortWait()
{
    m_Timer.stop();
    closeDialog();
    Q_EMIT waitAborted();
}

void TWaitDialogController::reduceRemainingWaitDurationByOneSecond()
{
    // Named after the countdown text's unit; each tick takes off the timer's interval.
    if (m_RemainingWaitDuration.count() > 0) {
        // The cap makes the last step land on zero exactly, which the check below relies on. With
        // an interval of 300 ms, 1000 ms would run 700, 400, 100, 0 instead of passing zero at
        // -200.
        m_RemainingWaitDuration -= std::min(m_RemainingWaitDuration, shared::TMilliseconds(m_Timer.interval()));
    }
    if (m_RemainingWaitDuration.count() != 0) {
        // Started before the signal, so that a listener that closes the dialog stops this run too.
        m_Timer.start();
        Q_EMIT remainingWaitDurationChanged();
        return;
    }
    // Closed before the signal: a listener may start the next wait at once, and closing afterwards
    // would end that one.
    closeDialog();
    Q_EMIT waitTimeElapsed();
}

} // namespace velmo::gamewindow

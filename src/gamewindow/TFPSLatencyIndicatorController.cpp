/*
 * Holds the latest frame and latency figures for an indicator item, which reads them as properties
 * of its "controller". Each update stores the values and signals a changed frame rate, latency or
 * latency state, so unchanged figures cause no new bindings work. The item is not owned: the link
 * is cut from whichever side goes first, by detaching here or through the item's destroyed signal.
 */
#include "TFPSLatencyIndicatorController.h"
#include <algorithm>
#include <limits>
#include <QVariant>
#include "input/actions/EGameActionType.h"
#include "input/actions/IGameAction.h"

namespace velmo::gamewindow {
namespace {

// Both bounds belong to the higher class: 199 is low, 200 and 499 are medium, 500 is high.
constexpr qint64 MediumLatencyFrom = 200;
constexpr qint64 HighLatencyFrom = 500;

} // namespace

// Deriving the state from 0 matches the initial latency, so the view reads "low" before the first
// update.
TFPSLatencyIndicatorController::TFPSLatencyIndicatorController(QObject *parent)
    : QObject(parent), m_LatencyState(latencyStateFor(0))
{
}

TFPSLatencyIndicatorController::~TFPSLatencyIndicatorController()
{
    // The view outlives the controller at shutdown and must not bind to a deleted object.
    detachIndicatorItem();
}

void TFPSLatencyIndicatorController::setIndicatorItem(QObject *IndicatorItem)
{
    // Detaching first also drops the old item's destroyed connection; otherwise its later
    // destruction would clear the pointer to the new item.
    detachIndicatorItem();
    m_pIndicatorItem = IndicatorItem;
    if (m_pIndicatorItem) {
        m_pIndicatorItem->setProperty("controller", QVariant::fromValue<QObject *>(this));
        connect(m_pIndicatorItem, &QObject::destroyed, this,
                &TFPSLatencyIndicatorController::onWidgetQuickItemDestroyed);
    }
}

void TFPSLatencyIndicatorController::detachIndicatorItem()
{
    if (!m_pIndicatorItem) {
        return;
    }
    disconnect(m_pIndicatorItem, &QObject::destroyed, this,
               &TFPSLatencyIndicatorController::onWidgetQuickItemDestroyed);
    m_pIndicatorItem->setProperty("controller", QVariant::fromValue<QObject *>(nullptr));
    m_pIndicatorItem = nullptr;
}

void TFPSLatencyIndicatorController::onWidgetQuickItemDestroyed()
{
    // destroyed() comes from ~QObject, after the item's own parts are gone: writing its
    // "controller" now would reach into a half-destroyed object, so only forget it.
    m_pIndicatorItem = nullptr;
}

void TFPSLatencyIndicatorController::updateFrameRateAndLatency(int FrameCount, qint64 Latency, double FrameRate)
{
    m_FrameCount = FrameCount;
    if (m_FrameRate != FrameRate) {
        m_FrameRate = FrameRate;
        Q_EMIT currentFrameRateChanged();
    }
    // The state is announced before the latency is stored, so a direct listener to the state
    // signal still reads the previous latency.
    const QString state = latencyStateFor(Latency);
    if (m_LatencyState != state) {
        m_LatencyState = state;
        Q_EMIT currentLatencyStateChanged();
    }
    if (m_Latency != Latency) {
        m_Latency = Latency;
        Q_EMIT currentLatencyChanged();
    }
}

QString TFPSLatencyIndicatorController::currentFrameRate() const
{
    return QString::number(m_FrameRate, 'f', 2);
}

QString TFPSLatencyIndicatorController::currentFrameCount() const
{
    return QString::number(m_FrameCount);
}

int TFPSLatencyIndicatorController::currentLatency() const
{
    // Saturates instead of wrapping: 3000000000 becomes 2147483647. The state is still chosen from
    // the full 64-bit value.
    return static_cast<int>(
        std::clamp<qint64>(m_Latency, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

QString TFPSLatencyIndicatorController::latencyStateFor(qint64 Latency)
{
    // Negative latencies also land here and count as low.
    if (Latency < MediumLatencyFrom) {
        return QStringLiteral("low");
    }
    return Latency < HighLatencyFrom ? QStringLiteral("medium") : QStringLiteral("high");
}

void TFPSLatencyIndicatorController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (pGameAction && pGameAction->getType() == input::GameActionTypeToggleFPSLagIndicator) {
        m_Visible = !m_Visible;
        Q_EMIT visibilityChanged();
    }
}

} // namespace velmo::gamewindow

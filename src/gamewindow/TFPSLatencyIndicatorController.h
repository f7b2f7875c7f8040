#pragma once
#include <memory>
#include <QObject>
#include <QString>
namespace velmo::input {
class IGameAction;
}
namespace velmo::gamewindow {

/// Feeds the game window's small frame-rate and latency indicator every frame and sorts the
/// latency into "low", "medium" or "high". Hidden until the player toggles it.
class TFPSLatencyIndicatorController : public QObject
{
    Q_OBJECT
    /// Frames per second with two decimals.
    Q_PROPERTY(QString currentFrameRate READ currentFrameRate NOTIFY currentFrameRateChanged)
    /// The session's prepared frames; stored every frame but not announced.
    Q_PROPERTY(QString currentFrameCount READ currentFrameCount NOTIFY currentFrameCountChanged)
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibilityChanged)
    /// Milliseconds; 0 outside a live game-server session.
    Q_PROPERTY(int currentLatency READ currentLatency NOTIFY currentLatencyChanged)
    /// "low", "medium" or "high".
    Q_PROPERTY(QString currentLatencyState READ currentLatencyState NOTIFY currentLatencyStateChanged)
public:
    explicit TFPSLatencyIndicatorController(QObject *parent = nullptr);
    ~TFPSLatencyIndicatorController() override;

    /// Detaches the previous item, if any, and hands the new one this controller as its
    /// "controller"; null only detaches.
    void setIndicatorItem(QObject *IndicatorItem);
    QObject *getIndicatorItem() const { return m_pIndicatorItem; }

    void updateFrameRateAndLatency(int FrameCount, qint64 Latency, double FrameRate);

    QString currentFrameRate() const;
    QString currentFrameCount() const;
    bool isVisible() const { return m_Visible; }
    int currentLatency() const;
    QString currentLatencyState() const { return m_LatencyState; }

    static QString latencyStateFor(qint64 Latency);

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);

Q_SIGNALS:
    void currentFrameRateChanged();
    void currentFrameCountChanged();
    void visibilityChanged();
    void currentLatencyChanged();
    void currentLatencyStateChanged();

private Q_SLOTS:
    void onWidgetQuickItemDestroyed();

private:
    void detachIndicatorItem();

    QObject *m_pIndicatorItem = nullptr;
    double m_FrameRate = 0;
    qint64 m_Latency = 0;
    QString m_LatencyState;
    bool m_Visible = false;
    int m_FrameCount = 0;
};

} // namespace velmo::gamewindow

#pragma once
#include <memory>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
class QQmlEngine;
class QQuickView;
namespace velmo::shared {
class TPerformanceReport;
struct TPerformanceReportEntry;
}
namespace velmo::gamewindow {

/// Runs the benchmark screens: the map-only view while a benchmark replays, with the newest
/// performance figures written into it after every report entry, and at the end a window of its
/// own with the average frame rate.
class TBenchmarkController : public QObject
{
    Q_OBJECT
public:
    TBenchmarkController(QQmlEngine *Engine, std::shared_ptr<shared::TPerformanceReport> PerformanceReport,
                         QQuickItem *ParentItem, QObject *parent = nullptr);
    ~TBenchmarkController() override;

    /// Creates the benchmark view under the parent item; throws when the view cannot be made.
    void showBenchmarkWindow(bool ShowOnlyMapwindow);
    QQuickItem *getBenchmarkItem() const { return m_pBenchmarkItem; }
    QQuickView *getResultWindow() const { return m_pResultWindow.get(); }

    /// The figures of one report entry as the benchmark view shows them.
    static QString performanceText(const shared::TPerformanceReportEntry &Entry);

    Q_INVOKABLE void closeBenchmarkResults();

Q_SIGNALS:
    void benchmarkClosed();

public Q_SLOTS:
    void onBenchmarkWindowClosed();
    /// Shows the result window with the summary's average frame rate.
    void onBenchmarkFinished();

private Q_SLOTS:
    void onPerformanceReportEntryAdded();

private:
    QPointer<QQuickItem> m_pBenchmarkItem;
    std::shared_ptr<QQuickView> m_pResultWindow;
    std::shared_ptr<shared::TPerformanceReport> m_pPerformanceReport;
    QQmlEngine *m_pEngine = nullptr;
    QPointer<QQuickItem> m_pParentItem;
};

} // namespace velmo::gamewindow

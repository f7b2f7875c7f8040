/*
 * Drives a benchmark run on screen. showBenchmarkWindow creates the view and subscribes to the
 * performance report, each new entry then rewrites the view's figures, and onBenchmarkFinished
 * hides that view's window and opens a separate one with the summary's average. A closed benchmark
 * view and a quit from the QML engine both surface as benchmarkClosed. The report is optional:
 * without it the live text stays untouched and the result reads 0.0 fps.
 */
#include "TBenchmarkController.h"
#include <QDebug>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include "qmlcomponents/QmlComponentCreation.h"
#include "velmoshared/TPerformanceReport.h"

namespace velmo::gamewindow {
namespace {

const QUrl BenchmarkUrl(QStringLiteral("qrc:/qml/benchmark.qml"));
const QUrl BenchmarkResultUrl(QStringLiteral("qrc:/qml/benchmarkresult.qml"));

} // namespace

TBenchmarkController::TBenchmarkController(QQmlEngine *Engine,
                                           std::shared_ptr<shared::TPerformanceReport> PerformanceReport,
                                           QQuickItem *ParentItem, QObject *parent)
    : QObject(parent), m_pPerformanceReport(std::move(PerformanceReport)), m_pEngine(Engine),
      m_pParentItem(ParentItem)
{
}

TBenchmarkController::~TBenchmarkController()
{
    // The parent item may already have deleted the view; the QPointer is then null and the delete
    // does nothing.
    delete m_pBenchmarkItem.data();
}

void TBenchmarkController::showBenchmarkWindow(bool ShowOnlyMapwindow)
{
    // qmlEngine gives null for an item that no QML engine created, so the constructor's engine
    // serves as fallback.
    QQmlEngine *engine = m_pParentItem ? qmlEngine(m_pParentItem) : nullptr;
    if (!engine) {
        engine = m_pEngine;
    }
    m_pBenchmarkItem = qmlcomponents::createQmlComponentFromUrl(BenchmarkUrl, engine, m_pParentItem, nullptr);
    m_pBenchmarkItem->setProperty("controller", QVariant::fromValue<QObject *>(this));
    m_pBenchmarkItem->setProperty("showOnlyMapwindow", ShowOnlyMapwindow);
    // Unique connections keep a repeated call from delivering each signal twice.
    connect(engine, &QQmlEngine::quit, this, &TBenchmarkController::benchmarkClosed, Qt::UniqueConnection);
    if (m_pPerformanceReport) {
        connect(m_pPerformanceReport.get(), &shared::TPerformanceReport::performanceReportEntryAdded, this,
                &TBenchmarkController::onPerformanceReportEntryAdded, Qt::UniqueConnection);
    }
}

QString TBenchmarkController::performanceText(const shared::TPerformanceReportEntry &Entry)
{
    // Each arg call fills the lowest-numbered marker left, so the calls must follow the order %1
    // to %10. The last figure is derived: an average of 200 draw commands at 59.5 fps gives
    // 11900.0 per second.
    return QStringLiteral("Framerate (average):\n%1 fps\nDraw Commands:\navg: %2\nmin: %3\nmax: %4\n"
                          "WorldMap Frameduration:\navg: %5\nmin: %6\nmax: %7\nUpdate Storages:\navg: %8\n"
                          "Update Creature HUDs:\navg: %9\n\nDraw Commands/sec:\n%10\n")
        .arg(QString::number(Entry.m_FrameRateAverage, 'f', 1))
        .arg(Entry.m_CounterAverage)
        .arg(Entry.m_CounterMinimum)
        .arg(Entry.m_CounterMaximum)
        .arg(Entry.m_StatisticAverage)
        .arg(Entry.m_StatisticMinimum)
        .arg(Entry.m_StatisticMaximum)
        .arg(Entry.m_SessionTickTimeMean)
        .arg(Entry.m_FrameTimeMean)
        .arg(QString::number(Entry.m_CounterAverage * Entry.m_FrameRateAverage, 'f', 1));
}

void TBenchmarkController::onPerformanceReportEntryAdded()
{
    if (!m_pBenchmarkItem || !m_pPerformanceReport) {
        return;
    }
    if (auto *text = m_pBenchmarkItem->findChild<QObject *>(QStringLiteral("framerateText"))) {
        text->setProperty("text", performanceText(m_pPerformanceReport->getLastEntry()));
    }
}

void TBenchmarkController::onBenchmarkWindowClosed()
{
    Q_EMIT benchmarkClosed();
}

void TBenchmarkController::onBenchmarkFinished()
{
    // Exceptions must not escape from a slot into Qt's signal delivery, so they end in the log.
    try {
        const double frameRate = m_pPerformanceReport ? m_pPerformanceReport->getSummary().m_FrameRateAverage : 0.0;
        const QString text = QStringLiteral("%1 fps").arg(QString::number(frameRate, 'f', 1));
        QQmlEngine *engine = m_pBenchmarkItem ? qmlEngine(m_pBenchmarkItem) : m_pEngine;
        auto resultWindow = std::make_shared<QQuickView>(engine, nullptr);
        // The context property has to exist before setSource, because bindings in the document are
        // evaluated while it loads.
        resultWindow->rootContext()->setContextProperty(QStringLiteral("controller"), this);
        resultWindow->setResizeMode(QQuickView::SizeRootObjectToView);
        resultWindow->setSource(BenchmarkResultUrl);
        // On failure the local view is dropped, the benchmark window stays visible and an earlier
        // result window is kept.
        if (!resultWindow->rootObject()) {
            qCritical() << "Component creation error for " << BenchmarkResultUrl << resultWindow->errors();
            return;
        }
        resultWindow->rootObject()->setProperty("fpsResultText", text);
        m_pResultWindow = resultWindow;
        if (QQuickWindow *benchmarkWindow = m_pBenchmarkItem ? m_pBenchmarkItem->window() : nullptr) {
            benchmarkWindow->hide();
        }
        m_pResultWindow->show();
    } catch (const std::exception &error) {
        qCritical() << "The benchmark result cannot be shown:" << error.what();
    }
}

void TBenchmarkController::closeBenchmarkResults()
{
    if (m_pResultWindow) {
        // Closing hides the view but does not release it, so the window's own QML can call this
        // without being destroyed underneath.
        m_pResultWindow->close();
    }
}

} // namespace velmo::gamewindow

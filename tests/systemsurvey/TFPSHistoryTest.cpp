/*
 * Feeds frames at chosen clock times through a real counter into the history and checks the JSON
 * document made from it. Counter and history share one manual clock, which gives both the frame
 * times and the time stamps. Each closed period becomes one entry of the FPSHistory array, so
 * tests read their results from the document and not from the history itself.
 */
#include "systemsurvey/TFPSHistory.h"
#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>
#include "velmoshared/HardwareIdentity.h"
#include "systemsurvey/TFPSCounter.h"
#include "systemsurvey/TFPSHistoryToJsonConverter.h"
#include "TManualClock.h"

namespace velmo::systemsurvey {
namespace {

struct TPeriodCase
{
    // Also serves as the test's name, so it must be unique and made of letters and digits only.
    const char *m_Label;
    std::vector<qint64> m_FrameTimesMs;
    int m_MaxFps;
    int m_MinFps;
    int m_AverageFps;
};

void PrintTo(const TPeriodCase &periodCase, std::ostream *os)
{
    *os << periodCase.m_Label;
}

class TFPSHistoryTest : public ::testing::Test
{
protected:
    /// Runs frames at the given clock times, then closes the sample period.
    void samplePeriod(const std::vector<qint64> &frameTimesMs)
    {
        // The clock must move before the frame starts, because the counter takes the frame's time
        // from it.
        for (qint64 time : frameTimesMs) {
            m_pClock->setMilliseconds(time);
            m_pCounter->startNewFrame();
        }
        m_History.sampleCurrentFPSInformationAndClearFPSCounter();
    }
    QJsonObject document(int rendererId = 1) const
    {
        return TFPSHistoryToJsonConverter(QStringLiteral("c0ffee")).convert(m_History, rendererId).object();
    }

    // The order of these three members matters: each one's initialiser uses those above it.
    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    std::shared_ptr<TFPSCounter> m_pCounter = std::make_shared<TFPSCounter>(m_pClock);
    TFPSHistory m_History{m_pCounter, m_pClock};
};

class TFPSHistoryPeriodTest : public TFPSHistoryTest, public ::testing::WithParamInterface<TPeriodCase>
{
};

TEST_P(TFPSHistoryPeriodTest, sampleShouldCarryTheRoundedRatesOfItsPeriod)
{
    // A period before, to show that sampling starts the counter afresh.
    samplePeriod({0, 5, 10});

    samplePeriod(GetParam().m_FrameTimesMs);

    // Entry 0 is the warm-up period. If its frame at 10 ms were kept, the first case would see a
    // gap of 990 ms and a minimum near 1 instead of 56.
    const QJsonObject sample = document()[QStringLiteral("FPSHistory")].toArray().at(1).toObject();
    // The default of -1 tells a missing key from a rate of 0.
    EXPECT_EQ(sample[QStringLiteral("maxFPS")].toInt(-1), GetParam().m_MaxFps);
    EXPECT_EQ(sample[QStringLiteral("minFPS")].toInt(-1), GetParam().m_MinFps);
    EXPECT_EQ(sample[QStringLiteral("averageFPS")].toInt(-1), GetParam().m_AverageFps);
}

// The first case has gaps of 16, 17 and 18 ms: 1000 / 16 = 62.5 gives 63, 1000 / 18 = 55.6 gives
// 56, and three gaps in 51 ms give 58.8, so 59. A single frame has no gap to measure and counts as
// 0, like no frame at all.
INSTANTIATE_TEST_SUITE_P(Periods, TFPSHistoryPeriodTest,
                         ::testing::Values(
                             // 62.5, 55.6 and 58.8 frames per second.
                             TPeriodCase{"framesSixteenSeventeenEighteenApart", {1000, 1016, 1033, 1051}, 63, 56, 59},
                             TPeriodCase{"noFrameWhileHidden", {}, 0, 0, 0},
                             TPeriodCase{"singleFrame", {2000}, 0, 0, 0},
                             TPeriodCase{"steadyFrames", {3000, 3010, 3020}, 100, 100, 100}),
                         [](const auto &info) { return std::string(info.param.m_Label); });

TEST_F(TFPSHistoryTest, documentShouldListTheSamplesOldestFirstWithClientAndRenderer)
{
    // The date is set before each period is closed, so each sample must keep its own. The 45 ms
    // must come out padded, as ",045".
    m_pClock->m_DateTime = QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9, 45));
    samplePeriod({0, 20});
    m_pClock->m_DateTime = QDateTime(QDate(2024, 3, 5), QTime(17, 0, 0, 0));
    samplePeriod({100, 125});

    const QJsonObject expected{
        {"dataType", 1},
        {"clientID", "c0ffee"},
        {"renderer", 3},
        {"FPSHistory",
         QJsonArray{
             QJsonObject{{"maxFPS", 50}, {"minFPS", 50}, {"averageFPS", 50}, {"timeStamp", "2024-03-05 07:08:09,045"}},
             QJsonObject{{"maxFPS", 40}, {"minFPS", 40}, {"averageFPS", 40}, {"timeStamp", "2024-03-05 17:00:00,000"}},
         }},
    };
    // Comparing whole objects also catches a missing or an extra key.
    EXPECT_EQ(document(3), expected);
}

TEST_F(TFPSHistoryTest, clientIdShouldBeTheHardwareIdByDefault)
{
    EXPECT_EQ(TFPSHistoryToJsonConverter().convert(m_History, 0).object()[QStringLiteral("clientID")].toString(),
              shared::hardwareId());
}

} // namespace
} // namespace velmo::systemsurvey

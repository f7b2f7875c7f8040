/*
 * Pins down the order in which the frame updater advances the storages and the time it hands to
 * them. Each double overrides the update method of one storage and, instead of advancing anything,
 * appends its label and the received time to a list owned by the test. Comparing that list with
 * the expected one checks order, time and number of calls at once. The doubles hold the list by
 * reference, so it has to be alive whenever an update runs.
 */
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "support/TManualClock.h"
#include "chat/TTextStorage.h"
#include "container/TContainerStorage.h"
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "effects/TEffectStorage.h"
#include "market/TMarketAppearanceStorage.h"
#include "market/TMarketStorage.h"
#include "renderer/TNextFrameUpdater.h"
#include "worldmap/TWorldMapStorage.h"

namespace velmo::renderer {
namespace {

using TCalls = std::vector<std::pair<std::string, qint64>>;

class TRecordingWorldMap : public worldmap::TWorldMapStorage
{
public:
    explicit TRecordingWorldMap(TCalls &Calls)
        : TWorldMapStorage(std::make_shared<creatures::TCreatureMovementSpeedCalculator>(),
                           std::make_shared<testsupport::TManualClock>()),
          m_Calls(Calls)
    {
    }
    // The duration is unpacked to a plain number, so that it can stand in the same list as the
    // times of the texts and the market, which arrive as qint64.
    void updateForNextFrame(shared::TMilliseconds FrameTime) override { m_Calls.emplace_back("map", FrameTime.count()); }
    // One list is shared by all the doubles; with a list for each of them the order between
    // storages would be lost.
    TCalls &m_Calls;
};

class TRecordingEffects : public effects::TEffectStorage
{
public:
    explicit TRecordingEffects(TCalls &Calls) : TEffectStorage(10), m_Calls(Calls) {}
    void updateForNextFrame(shared::TMilliseconds FrameTime) override
    {
        m_Calls.emplace_back("effects", FrameTime.count());
    }
    TCalls &m_Calls;
};

class TRecordingTexts : public chat::TTextStorage
{
public:
    explicit TRecordingTexts(TCalls &Calls)
        : TTextStorage(std::make_shared<testsupport::TManualClock>()), m_Calls(Calls)
    {
    }
    void updateForNextFrame(qint64 Now) override { m_Calls.emplace_back("texts", Now); }
    TCalls &m_Calls;
};

class TRecordingContainers : public container::TContainerStorage
{
public:
    explicit TRecordingContainers(TCalls &Calls) : m_Calls(Calls) {}
    void updateForNextFrame(shared::TMilliseconds FrameTime) override
    {
        m_Calls.emplace_back("containers", FrameTime.count());
    }
    TCalls &m_Calls;
};

class TRecordingMarket : public market::TMarketStorage
{
public:
    explicit TRecordingMarket(TCalls &Calls)
        : TMarketStorage(std::make_shared<market::TMarketAppearanceStorage>(nullptr), nullptr), m_Calls(Calls)
    {
    }
    void updateForNextFrame(qint64 FrameTime) override { m_Calls.emplace_back("market", FrameTime); }
    TCalls &m_Calls;
};

TEST(TNextFrameUpdaterTest, storagesShouldAdvanceToTheFrameTimeInTheirFixedOrder)
{
    TCalls calls;
    TNextFrameUpdater updater(std::make_shared<TRecordingWorldMap>(calls), std::make_shared<TRecordingEffects>(calls),
                              std::make_shared<TRecordingTexts>(calls), std::make_shared<TRecordingContainers>(calls),
                              std::make_shared<TRecordingMarket>(calls));
    updater.updateNextFrame(shared::TMilliseconds(5016));
    // The extra parentheses are needed because braces do not stop the preprocessor from splitting
    // macro arguments at commas.
    EXPECT_EQ(calls, (TCalls{{"map", 5016}, {"effects", 5016}, {"texts", 5016}, {"containers", 5016}, {"market", 5016}}));

    // A storage the session does not have is left out.
    calls.clear();
    // Four of the five storages are null here. The update has to skip them without a crash and
    // still reach the effects, whose single entry carries the new time 7.
    TNextFrameUpdater partial(nullptr, std::make_shared<TRecordingEffects>(calls), nullptr, nullptr, nullptr);
    partial.updateNextFrame(shared::TMilliseconds(7));
    EXPECT_EQ(calls, (TCalls{{"effects", 7}}));
}

} // namespace
} // namespace velmo::renderer

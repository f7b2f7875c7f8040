/*
 * Checks where the numbers that float over a field are placed, how they rise with time and which
 * of them are hidden by the map. Numbers go into the effect storage, the frame time is advanced on
 * that same storage, and the provider turns its content into entries with text, colour and offset.
 * The map matters only for hiding: a ground one floor higher can cover a field.
 */
#include <memory>
#include <gtest/gtest.h>
#include "support/QStringPrinting.h"
#include "support/TManualClock.h"
#include "worldmap/WorldMapTestDoubles.h"
#include "worldmap/TWorldMapCuboid.h"
#include "worldmap/TWorldMapField.h"
#include "worldmap/TWorldMapStorage.h"
#include "effects/TEffectStorage.h"
#include "effects/TNumericalEffect.h"
#include "chat/TFontMetricsHelper.h"
#include "chat/TextOverlayFont.h"
#include "renderer/TNumericalEffectRenderProvider.h"

namespace velmo::renderer {
namespace {

using worldmap::TWorldMapCoordinate;
const TWorldMapCoordinate Field{100, 100, 7};

class TNumericalEffectRenderProviderTest : public ::testing::Test
{
protected:
    void addNumber(quint32 Value, QColor Color, qint64 Start = 0, const TWorldMapCoordinate &Coordinate = Field)
    {
        m_pEffects->addNumericalEffect(std::make_shared<effects::TNumericalEffect>(Coordinate, Value, Color, Start));
    }
    // QRect::right() is left plus width minus 1, so this is one less than the width: a rectangle
    // 20 pixels wide gives 19. The expected offsets rely on exactly this measure.
    qint32 tightWidth(const char *Text) const
    {
        const QRect rect = m_pMetrics->tightBoundingRect(QString::fromLatin1(Text));
        return rect.right() - rect.left();
    }
    void putGroundOn(const TWorldMapCoordinate &Coordinate)
    {
        m_pMap->getOrCreateField(Coordinate)->setAppearanceInstances({worldmap::testdoubles::makeGround("ground")});
    }

    std::shared_ptr<effects::TEffectStorage> m_pEffects = std::make_shared<effects::TEffectStorage>(100);
    std::shared_ptr<chat::TFontMetricsHelper> m_pMetrics =
        std::make_shared<chat::TFontMetricsHelper>(chat::defaultTextOverlayFont());
    std::shared_ptr<worldmap::TWorldMapStorage> m_pMap =
        std::make_shared<worldmap::TWorldMapStorage>(nullptr, std::make_shared<testsupport::TManualClock>());
    TNumericalEffectRenderProvider m_Provider{m_pEffects, m_pMetrics, m_pMap};
};

TEST_F(TNumericalEffectRenderProviderTest, numbersOfOneFieldShouldStandSideBySideUpTo48Pixels)
{
    addNumber(7, Qt::red);
    addNumber(250, Qt::white);
    addNumber(3, Qt::green);
    addNumber(1000, Qt::blue);

    const auto entries = m_Provider.getEntriesForField(Field);
    // Newest first; each one the previous one's tight width and 6 pixels further right.
    ASSERT_GE(entries.size(), 2u);
    EXPECT_EQ(entries[0].m_Text, QStringLiteral("1000"));
    EXPECT_EQ(entries[0].m_X, 0);
    EXPECT_EQ(entries[0].m_Color, QColor(Qt::blue));
    EXPECT_EQ(entries[1].m_X, tightWidth("1000") + 6);
    qint32 x = 0;
    // Starts at 1 because the newest number stands at 0 and always fits. The loop then repeats the
    // placement: with widths of 27, 6 and 20, say, the next numbers would start at 33, 45 and 71,
    // so three would be shown. A start at exactly 48 still counts.
    size_t shown = 1;
    for (const char *text : {"1000", "3", "250"}) {
        x += tightWidth(text) + 6;
        if (x > 48)
            break;
        ++shown;
    }
    EXPECT_EQ(entries.size(), shown) << "a number starting further right than 48 pixels is dropped with the rest";
    // If the font were so narrow that all four numbers fitted, the check above would pass without
    // ever testing the limit.
    EXPECT_LT(shown, 4u) << "the fixture must reach the limit";
}

TEST_F(TNumericalEffectRenderProviderTest, aNumberShouldRiseTwentyPixelsOverItsTime)
{
    addNumber(5, Qt::red, 0);
    EXPECT_EQ(m_Provider.getEntriesForField(Field).at(0).m_Y, 0);
    m_pEffects->updateForNextFrame(shared::TMilliseconds(500));
    EXPECT_EQ(m_Provider.getEntriesForField(Field).at(0).m_Y, -10);
    // The storage takes a point in time, not a step: 975 of 1000 milliseconds give 19.5 pixels,
    // whereas adding 975 to the earlier 500 would give more than 20.
    m_pEffects->updateForNextFrame(shared::TMilliseconds(975));
    EXPECT_EQ(m_Provider.getEntriesForField(Field).at(0).m_Y, -20) << "19.5 rounds up";
    EXPECT_EQ(m_Provider.getFont(), chat::defaultTextOverlayFont());
}

TEST_F(TNumericalEffectRenderProviderTest, numbersUnderAGroundAboveShouldBeLeftOutOffThePlayersFloor)
{
    m_pMap->setStoredVolume(worldmap::TWorldMapCuboid({90, 90, 0}, {30, 30, 16}));
    const TWorldMapCoordinate below(100, 100, 8);
    // Would be covered only by a ground at (111, 111, 7), which is not placed, so this number
    // stays visible on the same floor where the other one is hidden.
    const TWorldMapCoordinate open(110, 110, 8);
    addNumber(1, Qt::red, 0, below);
    addNumber(2, Qt::red, 0, open);
    addNumber(3, Qt::red, 0, Field);
    addNumber(4, Qt::red, 0, {100, 100, 2}); // above the volume
    putGroundOn({101, 101, 7});              // covers (100, 100, 8) from one floor up

    // Reaches from floor 6 to floor 9, which shuts out number 4 on floor 2.
    const worldmap::TWorldMapCuboid volume({93, 95, 6}, {18, 14, 4});
    std::vector<TWorldMapCoordinate> drawn;
    for (const auto &[coordinate, entries] : m_Provider.getEntriesToRender(volume, 7))
        drawn.push_back(coordinate);
    // Field was added after the other two but comes first, so the result does not follow the order
    // of adding.
    EXPECT_EQ(drawn, (std::vector<TWorldMapCoordinate>{Field, open}));

    drawn.clear();
    for (const auto &[coordinate, entries] : m_Provider.getEntriesToRender(volume, 8))
        drawn.push_back(coordinate);
    EXPECT_EQ(drawn, (std::vector<TWorldMapCoordinate>{Field, below, open})) << "the player's own floor is never hidden";
}

} // namespace
} // namespace velmo::renderer

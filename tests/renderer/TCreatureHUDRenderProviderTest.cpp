/*
 * Checks what the HUD provider reports for the creatures around a player: which of them get an
 * entry, in what order, and with which bars, icons, light and cover. The fixture connects
 * storages, options and a viewport with two doubles, one for the light and one for the player's
 * health and mana, and shares them all with the provider. A test places creatures on fields,
 * changes the shared options, light or viewport, and then asks for fresh entries. Creature 1 is
 * the player throughout, so the own character has to be created with that id.
 */
#include <gtest/gtest.h>
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "renderer/IPlayerHealthAndMana.h"
#include "renderer/TCreatureHUDRenderProvider.h"
#include "renderer/TWorldMapRenderProvider.h"
#include "worldmap/IWorldMapCreatureInstance.h"
#include "worldmap/TAppearanceTypeFlags.h"
#include "worldmap/TWorldMapField.h"
#include "worldmap/TWorldMapStorage.h"
#include "worldmap/TWorldMapViewport.h"

namespace velmo::worldmap {
namespace {

/// A ground or a creature's place in a field's stack.
class TStackEntry : public IWorldMapCreatureInstance
{
public:
    explicit TStackEntry(std::shared_ptr<creatures::TCreature> pCreature = nullptr) : m_pCreature(std::move(pCreature))
    {
        // Read from the member and not from the parameter: the parameter has been moved from by
        // now and would be null for creatures too, which would turn every entry into a ground.
        m_Flags.m_Ground = !m_pCreature;
    }
    const TAppearanceTypeFlags &getAppearanceTypeFlags() const override { return m_Flags; }
    void updateAnimation(shared::TMilliseconds) override {}
    quint8 getElevation() const override { return 0; }
    void setElevation(quint8) override {}
    bool isCreatureInstance() const override { return m_pCreature != nullptr; }
    std::shared_ptr<IWorldMapCreature> getCreature() const override { return m_pCreature; }

private:
    std::shared_ptr<creatures::TCreature> m_pCreature;
    TAppearanceTypeFlags m_Flags;
};

// The 90 differs from the 70 that creature() gives as health, so an expectation can tell which
// source a percentage came from.
class TFixedPlayerData : public IPlayerHealthAndMana
{
public:
    quint8 getHealthPercent() const override { return m_Health; }
    quint8 getManaPercent() const override { return m_Mana; }
    quint8 m_Health = 90;
    quint8 m_Mana = 40;
};

/// Light the test chooses, the same everywhere.
class TUniformLightRenderProvider : public TWorldMapRenderProvider
{
public:
    explicit TUniformLightRenderProvider(std::shared_ptr<config::TClientOptions> pOptions)
        : TWorldMapRenderProvider(nullptr, nullptr, nullptr, nullptr, std::move(pOptions), nullptr)
    {
    }
    quint8 getLightnessAtSubfield(const TWorldMapSubfieldCoordinate &) const override { return m_Lightness; }
    quint8 m_Lightness = 255;
};

// The 15 x 11 view around this field covers x 101 to 115 and y 101 to 111. The tests pick their
// fields inside or outside these limits.
const TWorldMapCoordinate s_PlayerField{108, 106, 7};

/// The player stands in the middle of a 15 x 11 view on the surface; floor 6 is stored above it.
class TCreatureHUDRenderProviderTest : public ::testing::Test
{
protected:
    TCreatureHUDRenderProviderTest()
    {
        // Holds x 101 to 118, y 101 to 114 and floors 6 and 7. This is wider than the view, so a
        // creature can be stored on the map and still be out of sight.
        m_pStorage->setStoredVolume(TWorldMapCuboid({101, 101, 6}, {18, 14, 2}));
        m_pViewport->setCenterField(s_PlayerField);
        m_pCreatures->setPlayerCreatureId(1);
    }

    // Makes the creature known in two places: the creature storage, and the stack of its field,
    // where it lies on a ground. The stack is replaced, so a second creature on the same field
    // would push the first off the map while it was still added to the creature storage.
    std::shared_ptr<creatures::TCreature> creature(quint32 Id, quint8 Type, const TWorldMapCoordinate &Field,
                                                   const QString &Name = QStringLiteral("Rat"))
    {
        auto pCreature = std::make_shared<creatures::TCreature>();
        pCreature->setId(Id);
        pCreature->setName(Name);
        pCreature->setCreatureType(Type);
        pCreature->setHealthPercent(70);
        pCreature->setPosition(Field);
        m_pCreatures->addCreature(pCreature);
        m_pStorage->getOrCreateField(Field)->setAppearanceInstances(
            {std::make_shared<TStackEntry>(), std::make_shared<TStackEntry>(pCreature)});
        return pCreature;
    }
    // A field is drawn over by the one that is a floor higher and one further in x and y, so a
    // roof for (104, 104, 7) is a ground at (105, 105, 6). Whatever was stacked on that upper
    // field is replaced.
    void roofOver(const TWorldMapCoordinate &Field)
    {
        m_pStorage->getOrCreateField({Field.getX() + 1, Field.getY() + 1, Field.getZ() - 1})
            ->setAppearanceInstances({std::make_shared<TStackEntry>()});
    }
    // Starts from a copy of the options in force, so switches set by an earlier call keep their
    // values and Change only has to touch what differs.
    void setStatus(const std::function<void(config::TStatusOptions &)> &Change)
    {
        config::TStatusOptions status;
        status.assign(*m_pOptions->getStatusOptions());
        Change(status);
        m_pOptions->setStatusOptions(status);
    }
    std::vector<TCreatureHUDRenderInfo> hudsNow() { return m_Provider.getRenderInfo(); }
    // The result points into Huds, so the vector has to be kept in a variable and left unchanged
    // while the entry is read. Null means that the creature has no entry.
    const TCreatureHUDRenderInfo *hudOf(const std::vector<TCreatureHUDRenderInfo> &Huds, quint32 Id)
    {
        for (const auto &hud : Huds) {
            if (hud.m_CreatureId == Id)
                return &hud;
        }
        return nullptr;
    }

    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>(nullptr);
    std::shared_ptr<TWorldMapStorage> m_pStorage = std::make_shared<TWorldMapStorage>(nullptr, nullptr);
    std::shared_ptr<creatures::TCreatureStorage> m_pCreatures = std::make_shared<creatures::TCreatureStorage>();
    std::shared_ptr<TWorldMapViewport> m_pViewport = std::make_shared<TWorldMapViewport>();
    std::shared_ptr<TUniformLightRenderProvider> m_pLight = std::make_shared<TUniformLightRenderProvider>(m_pOptions);
    std::shared_ptr<TFixedPlayerData> m_pPlayerData = std::make_shared<TFixedPlayerData>();
    // Has to stay below the other members: members are built in the order of their declaration,
    // and this one is given the pointers of all those above.
    TCreatureHUDRenderProvider m_Provider{m_pStorage, m_pCreatures, m_pViewport, m_pLight, m_pPlayerData, m_pOptions};
};

TEST_F(TCreatureHUDRenderProviderTest, ownCharacterShouldTakeHealthAndManaFromThePlayerData)
{
    creature(1, 0, s_PlayerField, QStringLiteral("Hero"));
    setStatus([](config::TStatusOptions &Status) { Status.setPlayerHudStyle(config::TStatusOptions::HudStyleArc); });

    const auto huds = hudsNow();
    ASSERT_EQ(huds.size(), 1u);
    EXPECT_TRUE(huds[0].m_OwnCharacter);
    EXPECT_EQ(huds[0].m_Name, QStringLiteral("Hero"));
    EXPECT_EQ(huds[0].m_HealthPercent, 90);
    EXPECT_EQ(huds[0].m_ManaPercent, 40);
    EXPECT_TRUE(huds[0].m_ShowHealthBar);
    EXPECT_TRUE(huds[0].m_ShowManaBar);
    EXPECT_TRUE(huds[0].m_ShowAsArc);
    // A field is 32 subfields wide, so field (108, 106) is expected at (3456, 3392).
    EXPECT_EQ(huds[0].m_Position, TWorldMapSubfieldCoordinate(108 * 32, 106 * 32, 7));
}

TEST_F(TCreatureHUDRenderProviderTest, ownCharacterWithEveryPlayerSwitchOffShouldGetNoHud)
{
    creature(1, 0, s_PlayerField);
    // With this creature in view, the test shows that the player switches take away one entry and
    // do not empty the list.
    creature(2, 1, {105, 105, 7});
    setStatus([](config::TStatusOptions &Status) {
        Status.setPlayerShowName(false);
        Status.setPlayerShowHealth(false);
        Status.setPlayerShowMana(false);
        Status.setPlayerShowMarks(false);
    });

    const auto huds = hudsNow();
    ASSERT_EQ(huds.size(), 1u);
    EXPECT_EQ(huds[0].m_CreatureId, 2u);
}

TEST_F(TCreatureHUDRenderProviderTest, ownCharacterOffTheVisibleFieldsShouldStillGetItsHud)
{
    auto pPlayer = creature(1, 0, s_PlayerField);
    // The view now covers x 143 to 157, far from the player at x 108. The player's entry therefore
    // cannot depend on finding the creature among the visible fields.
    m_pViewport->setCenterField({150, 150, 7});

    const auto huds = hudsNow();
    ASSERT_EQ(huds.size(), 1u);
    EXPECT_EQ(huds[0].m_CreatureId, 1u);
}

TEST_F(TCreatureHUDRenderProviderTest, creatureUnderARoofShouldBeCovered)
{
    creature(1, 0, s_PlayerField);
    creature(2, 1, {104, 104, 7});
    creature(3, 1, {112, 104, 7});
    // Covers creature 2 alone. Creature 3 would need a ground at (113, 105, 6) and the player one
    // at (109, 107, 6).
    roofOver({104, 104, 7});

    const auto huds = hudsNow();
    ASSERT_EQ(huds.size(), 3u);
    EXPECT_TRUE(hudOf(huds, 2)->m_Covered);
    EXPECT_FALSE(hudOf(huds, 3)->m_Covered);
    EXPECT_FALSE(hudOf(huds, 1)->m_Covered);
}

TEST_F(TCreatureHUDRenderProviderTest, darknessShouldSpareOnlyTheOwnCharacter)
{
    creature(1, 0, s_PlayerField);
    creature(2, 1, {104, 104, 7});
    m_pLight->m_Lightness = 0;

    const auto huds = hudsNow();
    // The own character keeps a level of 102 out of 255 even where there is no light, while
    // another creature drops to the 0 of its field.
    EXPECT_EQ(hudOf(huds, 1)->m_LightLevel, 102);
    EXPECT_EQ(hudOf(huds, 2)->m_LightLevel, 0);
}

TEST_F(TCreatureHUDRenderProviderTest, npcShouldShowItsSpeechIconOnlyWhileTheSwitchIsOn)
{
    creature(1, 0, s_PlayerField);
    creature(5, 2, {104, 104, 7})->setSpeechCategory(3);
    setStatus([](config::TStatusOptions &Status) {
        // With name, health and marks off, the speech icon is the only thing left that can earn
        // the NPC an entry, so switching it off as well must remove the entry altogether.
        Status.setCreatureShowName(false);
        Status.setCreatureShowHealth(false);
        Status.setCreatureShowMarks(false);
        Status.setNpcShowIcon(false);
    });
    EXPECT_EQ(hudOf(hudsNow(), 5), nullptr);

    // The other three switches are still off from the first call, so the entry that appears now is
    // due to the icon alone.
    setStatus([](config::TStatusOptions &Status) { Status.setNpcShowIcon(true); });
    const auto huds = hudsNow();
    const auto *pNpc = hudOf(huds, 5);
    ASSERT_NE(pNpc, nullptr);
    EXPECT_EQ(pNpc->m_Icons[TCreatureHUDRenderInfo::Speech], 3);
    EXPECT_FALSE(pNpc->m_ShowHealthBar);
    EXPECT_FALSE(pNpc->m_ShowCreatureName);
}

struct TRiskCase
{
    quint16 m_Helpers;
    quint8 m_Riskiness;
};
class TCreatureHUDRiskinessTest : public TCreatureHUDRenderProviderTest,
                                  public ::testing::WithParamInterface<TRiskCase>
{
};
TEST_P(TCreatureHUDRiskinessTest, playerWithMoreThanFourHelpersShouldBeRisky)
{
    creature(1, 0, s_PlayerField);
    auto pOther = creature(7, 0, {104, 104, 7});
    pOther->setPvPHelpers(GetParam().m_Helpers);
    // The two flags get different values, so that an icon filled from the wrong one would be
    // noticed.
    pOther->setGuildFlag(2);
    pOther->setPartyFlag(3);

    const auto huds = hudsNow();
    const auto *pHud = hudOf(huds, 7);
    ASSERT_NE(pHud, nullptr);
    EXPECT_EQ(pHud->m_Icons[TCreatureHUDRenderInfo::Riskiness], GetParam().m_Riskiness);
    EXPECT_EQ(pHud->m_Icons[TCreatureHUDRenderInfo::GuildFlag], 2);
    EXPECT_EQ(pHud->m_Icons[TCreatureHUDRenderInfo::PartyFlag], 3);
    // The creature has type 0 like the own character, yet its health must be its own 70 and not
    // the 90 of the player data.
    EXPECT_EQ(pHud->m_HealthPercent, 70);
}
// The limit lies between 4 and 5 helpers: 4 gives no icon, 5 gives icon 1. The largest quint16,
// 65535, must still count as many helpers and not turn negative or wrap.
INSTANTIATE_TEST_SUITE_P(Helpers, TCreatureHUDRiskinessTest,
                         ::testing::Values(TRiskCase{4, 0}, TRiskCase{5, 1}, TRiskCase{65535, 1}));

TEST_F(TCreatureHUDRenderProviderTest, summonsShouldShowWhoseTheyAreWhileMarksAreOn)
{
    creature(1, 0, s_PlayerField);
    creature(3, 3, {104, 104, 7});
    creature(4, 4, {105, 104, 7});
    creature(6, 1, {106, 104, 7});

    auto huds = hudsNow();
    // Creature type 3 leads to summon icon 1 and type 4 to icon 2, while the plain type 1 below
    // has no icon set at all.
    EXPECT_EQ(hudOf(huds, 3)->m_Icons[TCreatureHUDRenderInfo::Summon], 1);
    EXPECT_EQ(hudOf(huds, 4)->m_Icons[TCreatureHUDRenderInfo::Summon], 2);
    EXPECT_EQ(hudOf(huds, 6)->m_Icons, (std::array<quint8, TCreatureHUDRenderInfo::IconCount>{}));

    setStatus([](config::TStatusOptions &Status) { Status.setCreatureShowMarks(false); });
    huds = hudsNow();
    EXPECT_EQ(hudOf(huds, 3)->m_Icons[TCreatureHUDRenderInfo::Summon], 0);
    // Switching the marks off takes away the icon only; the summon keeps its entry and its health
    // bar.
    EXPECT_TRUE(hudOf(huds, 3)->m_ShowHealthBar);
}

TEST_F(TCreatureHUDRenderProviderTest, creaturesShouldComeInFieldOrderAndOnlyFromTheVisibleFields)
{
    creature(1, 0, s_PlayerField);
    creature(8, 1, {110, 103, 7});
    creature(9, 1, {102, 110, 7});
    // Column 116 is part of the stored volume, so only the limit of the view can keep this
    // creature out.
    creature(10, 1, {116, 106, 7}) /* one column right of the view */;

    const auto huds = hudsNow();
    std::vector<quint32> ids;
    for (const auto &hud : huds)
        ids.push_back(hud.m_CreatureId);
    // The order follows x first: 102, 108, 110. Sorting by y first would give 8, 1, 9, and the
    // order of creation or of ids would start with 1.
    EXPECT_EQ(ids, (std::vector<quint32>{9, 1, 8}));
}

} // namespace
} // namespace velmo::worldmap

/*
 * Checks how stored chat texts become overlay entries. Texts go into a TTextStorage, and the
 * provider built on that storage is asked for entries. One call reports message areas that changed
 * since it was last made, so a test that looks for a specific change must first use up the initial
 * report. The other calls return the NPC bubble and the speech bubbles as they stand.
 */
#include <gtest/gtest.h>
#include "support/QStringPrinting.h"
#include "support/TManualClock.h"
#include "chat/TTextOverlayRenderProvider.h"
#include "chat/TTextStorage.h"

namespace velmo::chat {
namespace {

using TEntry = TTextOverlayRenderEntry;
const QColor White(255, 255, 255);
const QColor Blue(96, 96, 255);

std::vector<TEntry::EKind> kindsOf(const TTextOverlayRenderProvider::TEntries &Entries)
{
    std::vector<TEntry::EKind> kinds;
    for (const TEntry &entry : Entries)
        kinds.push_back(entry.m_Kind);
    return kinds;
}

class TTextOverlayRenderProviderTest : public ::testing::Test
{
protected:
    // Members are initialised in declaration order, so the clock must come before the storage that
    // takes it, and the storage before the provider.
    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<TTextStorage> m_pTexts = std::make_shared<TTextStorage>(m_pClock);
    TTextOverlayRenderProvider m_Provider{m_pTexts};
};

TEST_F(TTextOverlayRenderProviderTest, onlyMessageAreasThatChangedSinceTheLastCallShouldBeReturned)
{
    for (const TEntry &idle : m_Provider.changedMessageAreaEntries())
        EXPECT_EQ(idle.m_Visible, 0);
    EXPECT_TRUE(m_Provider.changedMessageAreaEntries().empty());

    m_pTexts->setStatusLine(QStringLiteral("You are hungry."), White);
    m_pTexts->addCentreMessage(QStringLiteral("Welcome."), Blue);
    const auto changed = m_Provider.changedMessageAreaEntries();
    ASSERT_EQ(kindsOf(changed), (std::vector<TEntry::EKind>{TEntry::StatusLine, TEntry::CentreMessage}));
    EXPECT_EQ(changed[0].m_Text, QStringLiteral("You are hungry."));
    EXPECT_EQ(changed[0].m_Visible, 1);
    EXPECT_EQ(changed[1].m_Color, Blue);
    EXPECT_EQ(changed[1].m_Anchor, worldmap::TWorldMapSubfieldCoordinate(0, 0, 0));

    EXPECT_TRUE(m_Provider.changedMessageAreaEntries().empty()) << "nothing changed in between";

    m_pClock->setMilliseconds(60000);
    m_pTexts->updateForNextFrame(60000);
    const auto expired = m_Provider.changedMessageAreaEntries();
    ASSERT_EQ(kindsOf(expired), (std::vector<TEntry::EKind>{TEntry::StatusLine, TEntry::CentreMessage}));
    EXPECT_EQ(expired[0].m_Visible, 0);
}

TEST_F(TTextOverlayRenderProviderTest, theNpcBubbleShouldSitOnTheTopCentreOfItsField)
{
    // Uses up the first report of idle areas, which would otherwise appear beside the NPC bubble
    // in the last check.
    m_Provider.changedMessageAreaEntries();
    m_pTexts->startNpcBubble(QStringLiteral("Sam"), Blue, worldmap::TWorldMapCoordinate(100, 200, 7));
    m_pTexts->addNpcBubbleText(QStringLiteral("Sam"), QStringLiteral("Hello."));

    const TEntry npc = m_Provider.npcBubbleEntry();
    EXPECT_EQ(npc.m_Kind, TEntry::SpeechBubble);
    EXPECT_EQ(npc.m_Visible, 1);
    // A field is 32 units wide: x = 100 * 32 + 16 = 3216 is its middle, y = 200 * 32 = 6400 its
    // top edge.
    EXPECT_EQ(npc.m_Anchor, worldmap::TWorldMapSubfieldCoordinate(3216, 6400, 7));
    // The change is still reported here, so reading npcBubbleEntry() before did not use it up.
    EXPECT_EQ(kindsOf(m_Provider.changedMessageAreaEntries()), std::vector<TEntry::EKind>{TEntry::SpeechBubble})
        << "the NPC bubble is cached as kind 4";
}

TEST_F(TTextOverlayRenderProviderTest, everySpeechBubbleWithALineShouldBecomeAnEntry)
{
    EXPECT_TRUE(m_Provider.speechBubbleEntries().empty());
    m_pTexts->addSpeechBubbleText(QStringLiteral("Ann"), ESpeechVolume::Say, QStringLiteral("hi"), White, {10, 20, 7});
    m_pTexts->addSpeechBubbleText(QStringLiteral("Bob"), ESpeechVolume::Yell, QStringLiteral("hey"), Blue, {11, 20, 7});

    const auto bubbles = m_Provider.speechBubbleEntries();
    ASSERT_EQ(bubbles.size(), 2u);
    EXPECT_EQ(bubbles[1].m_Color, Blue);
    // A yelled line is turned into capitals; only the end is compared because a header stands
    // before it.
    EXPECT_TRUE(bubbles[1].m_Text.endsWith(QStringLiteral("HEY")));
    EXPECT_EQ(bubbles[1].m_Anchor, worldmap::TWorldMapSubfieldCoordinate(11 * 32 + 16, 20 * 32, 7));
}

} // namespace
} // namespace velmo::chat

/*
 * Compares the image URLs built for flags, states, markers and icons with literal strings, through
 * one table of results computed up front and a single loop.
 */
#include "velmoshared/resourceshelper/ImageSources.h"
#include <gtest/gtest.h>
using namespace velmo::shared;

namespace {

TEST(ImageSourcesTest, flagsShouldCountFromOneAndIdsFromZero)
{
    // Flags and spell groups use 0 for "nothing to show" and give an empty source; other values
    // map to frame value - 1, so 1 gives frame 0 and 255 gives frame 254. Player states, markers
    // and icons use the id itself as the frame, so 0 is a real picture.
    const struct
    {
        QString m_Actual;
        const char *m_Expected;
    } cases[] = {
        {imageSourceForSummonFlag(0), ""},
        {imageSourceForSummonFlag(1), "image://creaturestateflags-summon/0"},
        {imageSourceForSpeechFlag(255), "image://creaturestateflags-speech/254"},
        {imageSourceForPlayerKillerFlag(4), "image://creaturestateflags-playerkiller/3"},
        {imageSourceForPartyFlag(0), ""},
        {imageSourceForGuildFlag(2), "image://creaturestateflags-guild/1"},
        {imageSourceForRiskinessFlag(false), ""},
        {imageSourceForRiskinessFlag(true), "image://creaturestateflags-riskiness/0"},
        {imageSourceForPlayerState(0), "image://playerstate-flags/0"},
        {imageSourceForPlayerState(16), "image://playerstate-flags/16"},
        {imageSourceForPlayerStatePlayerKillerFlag(1), "image://playerstate-playerkiller-flags/0"},
        {imageSourceForPlayerStateGuildWarFlag(true), "image://playerstate-guildwar-flag/0"},
        {imageSourceForPlayerStateGuildWarFlag(false), ""},
        {imageSourceForMinimapMarker(0), "image://minimap-markers/0"},
        {imageSourceForSpellIcon(137), "image://spell-icons/137"},
        {imageSourceForSpellGroup(0), ""},
        {imageSourceForSpellGroup(4), "image://spellgroup-icons/3"},
        {imageSourceForPremiumIcon(15), "image://premium-icons/15"},
        {imageSourceForImbuementIcon(40), "image://imbuement-icons/40"},
    };
    for (const auto &c : cases) {
        // A null QString equals an empty one, so the "" rows accept either.
        EXPECT_EQ(c.m_Actual, QString::fromLatin1(c.m_Expected));
    }
}

} // namespace

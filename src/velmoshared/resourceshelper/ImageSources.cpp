/*
 * Turns state values into image URLs that name a provider and a frame. Nothing is loaded or
 * checked here, so a frame beyond the end of a strip still yields a URL. Two numbering schemes
 * exist side by side: some values are frame numbers already, others count from 1 and use 0 for
 * "nothing to show", which gives a null string.
 */
#include "ImageSources.h"
#include "velmoshared/DisplayTexts.h"
#include "velmoshared/resourceshelper/ImageProviderIds.h"

namespace velmo::shared {
namespace {

// The first arg fills the lowest-numbered placeholder with the id, the second fills the next one
// with the frame.
QString frameOf(const char *providerId, int frame)
{
    return texts::ImageProviderUrlPattern.arg(QLatin1String(providerId)).arg(frame);
}

/// Flags count from 1 while frames count from 0; 0 is no flag.
QString flagFrameOf(const char *providerId, quint8 flag)
{
    // Party flag 3, for example, gives frame 2 of "creaturestateflags-party". Without the test,
    // flag 0 would ask for frame -1.
    return flag == 0 ? QString() : frameOf(providerId, flag - 1);
}

} // namespace

// A yes-or-no state needs a single picture, so true always means frame 0.
QString imageSourceForRiskinessFlag(bool risky)
{
    return risky ? frameOf(providers::Riskiness, 0) : QString();
}

QString imageSourceForSummonFlag(quint8 flag)
{
    return flagFrameOf(providers::Summon, flag);
}

QString imageSourceForPlayerKillerFlag(quint8 flag)
{
    return flagFrameOf(providers::PlayerKiller, flag);
}

QString imageSourceForPartyFlag(quint8 flag)
{
    return flagFrameOf(providers::Party, flag);
}

QString imageSourceForGuildFlag(quint8 flag)
{
    return flagFrameOf(providers::Guild, flag);
}

QString imageSourceForSpeechFlag(quint8 flag)
{
    return flagFrameOf(providers::Speech, flag);
}

// The state is the frame number itself: state 0 shows the first frame, and there is no value for
// "none".
QString imageSourceForPlayerState(int state)
{
    return frameOf(providers::PlayerStates, state);
}

QString imageSourceForPlayerStatePlayerKillerFlag(quint8 flag)
{
    return flagFrameOf(providers::PlayerStatePlayerKiller, flag);
}

QString imageSourceForPlayerStateGuildWarFlag(bool atWar)
{
    return atWar ? frameOf(providers::PlayerStateGuildWar, 0) : QString();
}

QString imageSourceForMinimapMarker(quint8 marker)
{
    return frameOf(providers::MinimapMarkers, marker);
}

// Icon 0 is a real icon here. The number is not compared with spellIconCount.
QString imageSourceForSpellIcon(quint8 icon)
{
    return frameOf(providers::SpellIcons, icon);
}

// Unlike spell icons, groups count from 1: group 1 is frame 0, and group 0 gives no image.
QString imageSourceForSpellGroup(quint8 group)
{
    return flagFrameOf(providers::SpellGroupIcons, group);
}

QString imageSourceForPremiumIcon(quint8 icon)
{
    return frameOf(providers::PremiumIcons, icon);
}

QString imageSourceForImbuementIcon(int icon)
{
    return frameOf(providers::ImbuementIcons, icon);
}

} // namespace velmo::shared

/*
 * Walks a fixed table that pairs provider ids with image files, builds a provider for each row and
 * hands it to the QML engine. While passing the spell-icon row it stores that strip's frame count
 * in a file-wide variable, which spellIconCount later returns without needing the engine. Adding a
 * strip takes a new id and a new row; the loop stays as it is.
 */
#include "ImageProviders.h"
#include <QImage>
#include <QQmlEngine>
#include "velmoshared/resourceshelper/ImageProviderIds.h"
#include "velmoshared/resourceshelper/TImagestripImageProvider.h"

namespace velmo::shared {
namespace {

// Written only by registerImageProviders and read without a lock. Registering again simply
// overwrites it.
int s_SpellIconCount = 0;

struct TStrip
{
    // Must be taken from the constants in ImageProviderIds.h, since the loop below compares this
    // pointer and not the characters it points to.
    const char *m_ProviderId;
    // The leading ":/" makes this a Qt resource path, looked up inside the program's registered
    // resources and not on disk.
    const char *m_File;
    int m_FrameWidth; ///< 0: square frames
};

// In the order of registration.
const TStrip s_Strips[] = {
    {providers::Speech, ":/images/creatures/hud/flags/speech.png", 0},
    {providers::Riskiness, ":/images/creatures/hud/flags/riskiness.png", 0},
    {providers::Summon, ":/images/creatures/hud/flags/summon.png", 0},
    {providers::PlayerKiller, ":/images/creatures/hud/flags/playerkiller.png", 0},
    {providers::Party, ":/images/creatures/hud/flags/party.png", 0},
    {providers::Guild, ":/images/creatures/hud/flags/guild.png", 0},
    {providers::PlayerStates, ":/images/creatures/player-state-flags.png", 0},
    {providers::PlayerStatePlayerKiller, ":/images/creatures/player-state-playerkiller-flags.png", 0},
    {providers::PlayerStateGuildWar, ":/images/creatures/player-state-guildwar-flag.png", 0},
    {providers::MinimapMarkers, ":/images/minimap/markers.png", 0},
    {providers::VipIcons, ":/images/creatures/vip-icons.png", 0},
    {providers::SpellGroupIcons, ":/images/spells/spellgroup-icons.png", 0},
    {providers::PremiumIcons, ":/images/premium/premium-icons.png", 0},
    {providers::ImbuementIcons, ":/images/imbuing/imbuement-icons.png", 0},
    {providers::TutorialMouseHintIcons, ":/images/tutorialhints/tutorial-mouse-hint-icons.png", 0},
    {providers::SpellIcons, ":/images/spells/spell-icons.png", 0},
    {providers::StoreButtonAnimation, ":/animations/button-store-animation.png", 106},
    {providers::PurchaseCompleteIdleAnimation, ":/animations/animation-purchasecomplete-idle.png", 108},
    {providers::PurchaseCompletePressedAnimation, ":/animations/animation-purchasecomplete-pressed.png", 108},
    {providers::DragonHeaderAnimation, ":/animations/animation-dragonheader.png", 192},
};

} // namespace

// The engine must not be null. The images are opened during this call, so the resources holding
// them have to be registered beforehand, and QML that uses the ids should load afterwards.
void registerImageProviders(QQmlEngine *engine)
{
    for (const TStrip &strip : s_Strips) {
        const QImage image(QString::fromLatin1(strip.m_File));
        // A width of 0 selects the constructor without a width; the store button's 106, for
        // example, is passed on as its frame width.
        auto *provider = strip.m_FrameWidth > 0 ? new TImagestripImageProvider(image, strip.m_FrameWidth)
                                                : new TImagestripImageProvider(image);
        engine->addImageProvider(QString::fromLatin1(strip.m_ProviderId), provider);
        // Pointer comparison is enough, as the row was filled from the same constant. The engine
        // owns the provider by now but keeps it alive, so its frame count can still be read.
        if (strip.m_ProviderId == providers::SpellIcons) {
            s_SpellIconCount = provider->frameCount();
        }
    }
}

// A result of 0 does not prove that registration is still to come: a spell strip without frames
// gives 0 too.
int spellIconCount()
{
    return s_SpellIconCount;
}

} // namespace velmo::shared

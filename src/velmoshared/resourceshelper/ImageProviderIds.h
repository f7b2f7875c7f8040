/*
 * Gives each image strip one id that registration and URL building both use, so the two sides
 * cannot drift apart. The ids have to differ from each other, because registering a second
 * provider under an id already in use replaces the first.
 */
#pragma once
// Ids under which the image-strip providers are registered with the QML engine.
namespace velmo::shared::providers {

inline constexpr const char *Speech = "creaturestateflags-speech";
inline constexpr const char *Riskiness = "creaturestateflags-riskiness";
inline constexpr const char *Summon = "creaturestateflags-summon";
inline constexpr const char *PlayerKiller = "creaturestateflags-playerkiller";
inline constexpr const char *Party = "creaturestateflags-party";
inline constexpr const char *Guild = "creaturestateflags-guild";
inline constexpr const char *PlayerStates = "playerstate-flags";
inline constexpr const char *PlayerStatePlayerKiller = "playerstate-playerkiller-flags";
// Ends in the singular "flag", whereas the two ids above end in "flags".
inline constexpr const char *PlayerStateGuildWar = "playerstate-guildwar-flag";
inline constexpr const char *MinimapMarkers = "minimap-markers";
inline constexpr const char *VipIcons = "vip-icons";
inline constexpr const char *SpellGroupIcons = "spellgroup-icons";
inline constexpr const char *PremiumIcons = "premium-icons";
inline constexpr const char *ImbuementIcons = "imbuement-icons";
inline constexpr const char *TutorialMouseHintIcons = "tutorial-mouse-hint-icons";
inline constexpr const char *SpellIcons = "spell-icons";
inline constexpr const char *StoreButtonAnimation = "store-button-animation";
// The word order differs from the image's file name, "animation-purchasecomplete-idle.png", so
// neither can be derived from the other.
inline constexpr const char *PurchaseCompleteIdleAnimation = "purchasecomplete-idle-animation";
inline constexpr const char *PurchaseCompletePressedAnimation = "purchasecomplete-pressed-animation";
inline constexpr const char *DragonHeaderAnimation = "dragonheader-animation";

} // namespace velmo::shared::providers

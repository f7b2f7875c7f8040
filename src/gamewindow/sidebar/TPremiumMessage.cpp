/*
 * Maps a premium trigger's number to the translated text and the icon address that QML reads. The
 * text table is indexed by that number, so a new entry must sit at its trigger's position. Both
 * strings are fixed at construction.
 */
#include "gamewindow/sidebar/TPremiumMessage.h"
#include <array>
#include "velmoshared/resourceshelper/ImageSources.h"
namespace velmo::gamewindow {
namespace {

// Trigger 14 is the renewal message, which writes its own text.
constexpr std::array<const char *, 16> PremiumFeatureTextIds{
    QT_TRID_NOOP("premium_feature_areas"),
    QT_TRID_NOOP("premium_feature_offlinetraining"),
    QT_TRID_NOOP("premium_feature_spells"),
    QT_TRID_NOOP("premium_feature_travel_by_boat"),
    QT_TRID_NOOP("premium_feature_mounts"),
    QT_TRID_NOOP("premium_feature_outfits"),
    QT_TRID_NOOP("premium_feature_xp_boost"),
    QT_TRID_NOOP("premium_feature_death_penalty"),
    QT_TRID_NOOP("premium_feature_market"),
    QT_TRID_NOOP("premium_feature_house"),
    QT_TRID_NOOP("premium_feature_large_vip_list"),
    QT_TRID_NOOP("premium_feature_depot"),
    QT_TRID_NOOP("premium_feature_private_chat"),
    QT_TRID_NOOP("premium_feature_promotion"),
    QT_TRID_NOOP("dummy_unknown"),
    QT_TRID_NOOP("premium_feature_arena"),
};

} // namespace

TPremiumMessage::TPremiumMessage(game::EPremiumTrigger Trigger, QObject *parent)
    : QObject(parent), m_Trigger(Trigger),
      m_ImageUrl(shared::imageSourceForPremiumIcon(static_cast<quint8>(Trigger)))
{
    const auto index = static_cast<std::size_t>(Trigger);
    // Trigger 15 reads the last entry, while 16 fails the size test and takes the fallback id
    // instead of reading past the array. The text is translated once here, so a translator
    // installed later does not change it.
    m_Message = qtTrId(index < PremiumFeatureTextIds.size() ? PremiumFeatureTextIds[index] : "dummy_unknown");
}

TPremiumMessage::~TPremiumMessage() = default;

} // namespace velmo::gamewindow

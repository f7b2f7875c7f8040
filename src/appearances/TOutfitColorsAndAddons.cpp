/*
 * Holds outfit colours and addon flags, and derives the key by which tinted sprites are compared
 * and hashed.
 */
#include "TOutfitColorsAndAddons.h"
#include "shared/ColorHelpers.h"
#include "velmoprotobuf/messages-common.pb.h"

namespace velmo::appearances {

// Black is given explicitly, as a default QColor is an invalid colour.
TOutfitColorsAndAddons::TOutfitColorsAndAddons()
    : m_Head(0, 0, 0), m_Torso(0, 0, 0), m_Legs(0, 0, 0), m_Detail(0, 0, 0)
{
}

TOutfitColorsAndAddons::TOutfitColorsAndAddons(const QColor &head, const QColor &torso, const QColor &legs,
                                               const QColor &detail, quint8 addonMask)
    : m_Head(head), m_Torso(torso), m_Legs(legs), m_Detail(detail), m_Addon1((addonMask & 1) != 0),
      m_Addon2((addonMask & 2) != 0)
{
}

TOutfitColorKey TOutfitColorsAndAddons::colorKey() const
{
    // The different factors make it matter which part has which colour; overflow simply wraps.
    // Four opaque blacks give 0xF3 ^ 0xF5 ^ 0xF9 ^ 0xFF in the top byte, so 0 in all.
    const quint32 hash = (m_Detail.rgba() * 13u) ^ (m_Legs.rgba() * 11u) ^ (m_Torso.rgba() * 7u) ^ m_Head.rgba();
    return TOutfitColorKey{m_Head, m_Torso, m_Legs, m_Detail, hash};
}

TOutfitColorsAndAddons convertOutfitColorsAndAddonsFromProtobuf(const protobuf::protocol::Outfit &outfit)
{
    // The mask keeps the index within 0 to 255: a head value of 300 picks entry 44.
    return TOutfitColorsAndAddons(shared::creatures::outfitColorToQColor(outfit.head() & 0xFF),
                                  shared::creatures::outfitColorToQColor(outfit.torso() & 0xFF),
                                  shared::creatures::outfitColorToQColor(outfit.legs() & 0xFF),
                                  shared::creatures::outfitColorToQColor(outfit.detail() & 0xFF),
                                  static_cast<quint8>(outfit.addons() & 0xFF));
}

} // namespace velmo::appearances

#pragma once
#include <QColor>
#include <QtGlobal>
namespace velmo::protobuf::protocol { class Outfit; }
namespace velmo::appearances {

/// The four colours of an outfit without its addons: what decides how a masked sprite is tinted.
struct TOutfitColorKey
{
    QColor m_Head;
    QColor m_Torso;
    QColor m_Legs;
    QColor m_Detail;
    quint32 m_Hash = 0;
};

/// The colours of an outfit's four colourable parts and its two addon flags.
class TOutfitColorsAndAddons
{
public:
    /// Four opaque black colours, no addons.
    TOutfitColorsAndAddons();
    /// Bit 0 of the mask is addon 1, bit 1 addon 2; higher bits are ignored.
    TOutfitColorsAndAddons(const QColor &head, const QColor &torso, const QColor &legs, const QColor &detail,
                           quint8 addonMask);

    const QColor &getHead() const { return m_Head; }
    const QColor &getTorso() const { return m_Torso; }
    const QColor &getLegs() const { return m_Legs; }
    const QColor &getDetail() const { return m_Detail; }
    bool hasAddon1() const { return m_Addon1; }
    bool hasAddon2() const { return m_Addon2; }

    /// The addons do not enter the key: they add layers, they do not change colours.
    TOutfitColorKey colorKey() const;

private:
    QColor m_Head;
    QColor m_Torso;
    QColor m_Legs;
    QColor m_Detail;
    bool m_Addon1 = false;
    bool m_Addon2 = false;
};

/// The colours are the outfit colour table's entries of the low 8 bits of each colour field.
TOutfitColorsAndAddons convertOutfitColorsAndAddonsFromProtobuf(const protobuf::protocol::Outfit &outfit);

} // namespace velmo::appearances

#pragma once
#include <QtGlobal>
namespace velmo::tutorial {

/// The look the tutorial gives the player's character, one for each sex. Colours are indices
/// of the outfit colour table, as the server describes outfits.
struct TSessiondumpHintOutfit
{
    quint16 m_OutfitTypeId = 0;
    quint8 m_Head = 0;
    quint8 m_Torso = 0;
    quint8 m_Legs = 0;
    quint8 m_Detail = 0;
    /// Bit 0 the first addon, bit 1 the second.
    quint8 m_Addons = 0;
};

} // namespace velmo::tutorial

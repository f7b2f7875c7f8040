#pragma once
#include <QtGlobal>
#include "input/actions/EGameActionType.h"
#include "input/actions/IGameAction.h"
namespace velmo::input {

/// Dresses the player in the outfit and on the mount chosen in the outfit dialog.
class TGameActionSetPlayerOutfit : public IGameAction
{
public:
    /// The colours are indices of the outfit colour table; addons bit 0 the first, bit 1 the
    /// second addon; mount 0 is none.
    TGameActionSetPlayerOutfit(quint16 outfitTypeId, quint8 head, quint8 torso, quint8 legs, quint8 detail,
                               quint8 addons, quint16 mount)
        : m_OutfitTypeId(outfitTypeId), m_Head(head), m_Torso(torso), m_Legs(legs), m_Detail(detail), m_Addons(addons),
          m_Mount(mount)
    {
    }
    int getType() const override { return GameActionTypeSetPlayerOutfit; }
    quint16 getOutfitTypeId() const { return m_OutfitTypeId; }
    quint8 getHead() const { return m_Head; }
    quint8 getTorso() const { return m_Torso; }
    quint8 getLegs() const { return m_Legs; }
    quint8 getDetail() const { return m_Detail; }
    quint8 getAddons() const { return m_Addons; }
    quint16 getMount() const { return m_Mount; }

private:
    quint16 m_OutfitTypeId;
    quint8 m_Head;
    quint8 m_Torso;
    quint8 m_Legs;
    quint8 m_Detail;
    quint8 m_Addons;
    quint16 m_Mount;
};

} // namespace velmo::input

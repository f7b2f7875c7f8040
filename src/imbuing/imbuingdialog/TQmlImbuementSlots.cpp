/*
 * Setters of a slot cell; each hands its field and the new value to assign, which decides whether
 * there is anything to store and to announce.
 */
#include "TQmlImbuementSlots.h"

namespace velmo::imbuing {

TQmlImbuementSlots::TQmlImbuementSlots(QObject *parent) : QObject(parent) {}

TQmlImbuementSlots::~TQmlImbuementSlots() = default;

void TQmlImbuementSlots::setSlotId(uint SlotId)
{
    assign(m_SlotId, SlotId);
}

void TQmlImbuementSlots::setActiveInUi(bool ActiveInUi)
{
    assign(m_IsActiveInUi, ActiveInUi);
}

void TQmlImbuementSlots::setAvailableForImbuement(bool Available)
{
    assign(m_IsAvailableForImbuement, Available);
}

void TQmlImbuementSlots::setImageSource(const QString &ImageSource)
{
    assign(m_ImageSource, ImageSource);
}

} // namespace velmo::imbuing

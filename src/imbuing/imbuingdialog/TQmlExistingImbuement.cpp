/*
 * Takes the times and clearing cost from a slot at construction and turns them into display values
 * on each read.
 */
#include "TQmlExistingImbuement.h"
#include <limits>
#include "shared/NumberTexts.h"
#include "imbuing/TImbuementSlotInfo.h"
#include "shared/TimeTexts.h"

namespace velmo::imbuing {

TQmlExistingImbuement::TQmlExistingImbuement(const TImbuementSlotInfo &Slot, QObject *parent)
    : QObject(parent), m_RemainingTime(Slot.m_RemainingTime), m_Duration(Slot.m_Imbuement.m_Duration),
      m_ClearingGoldCost(Slot.m_ClearingGoldCost)
{
}

TQmlExistingImbuement::~TQmlExistingImbuement() = default;

QString TQmlExistingImbuement::getRemainingDuration() const
{
    // Whole minutes only: 3599 seconds give 59, and less than 60 give 0.
    const quint64 minutes = m_RemainingTime / 60;
    // Clamped before the cast, since a larger count would not fit an int.
    return shared::formatDaysHoursAndMinutesShort(
        static_cast<int>(std::min<quint64>(minutes, std::numeric_limits<int>::max())));
}

double TQmlExistingImbuement::getRemainingDurationPercentage() const
{
    // A server may send an imbuement without a duration; its bar is empty, not undefined.
    if (m_Duration == 0) {
        return 0.0;
    }
    // Converting before dividing keeps the fraction: 1800 of 7200 gives 0.25, not 0.
    return static_cast<double>(m_RemainingTime) / static_cast<double>(m_Duration);
}

QString TQmlExistingImbuement::getClearingGoldCostString() const
{
    return shared::formatNumberWithThousandsSeparators(m_ClearingGoldCost);
}

} // namespace velmo::imbuing

/*
 * Implements copying and comparing of the HUD options; both work on the values struct as a whole.
 */
#include "TStatusOptions.h"

namespace velmo::config {

TStatusOptions::TStatusOptions(QObject *parent) : TOptionsRecordBase(parent) {}

void TStatusOptions::assign(const TStatusOptions &other)
{
    m_Values = other.m_Values;
}

bool TStatusOptions::operator==(const TStatusOptions &other) const
{
    return m_Values.tie() == other.m_Values.tie();
}

} // namespace velmo::config

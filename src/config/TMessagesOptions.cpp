/*
 * Copies and compares the message options as a whole through the tuple of TValues::tie(), so a
 * field left out there goes unnoticed here.
 */
#include "TMessagesOptions.h"

namespace velmo::config {

TMessagesOptions::TMessagesOptions(QObject *parent) : TOptionsRecordBase(parent) {}

void TMessagesOptions::assign(const TMessagesOptions &other)
{
    if (m_Values.tie() != other.m_Values.tie()) {
        m_Values = other.m_Values;
        Q_EMIT changed();
    }
}

bool TMessagesOptions::operator==(const TMessagesOptions &other) const
{
    return m_Values.tie() == other.m_Values.tie();
}

} // namespace velmo::config

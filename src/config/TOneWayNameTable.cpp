/*
 * Maps values to names with a std::map: nameOf() is a direct lookup, findValue() a scan in
 * ascending value order, so the lowest value wins if two share a name.
 */
#include "TOneWayNameTable.h"
#include <stdexcept>

namespace velmo::config {

TOneWayNameTable::TOneWayNameTable(std::initializer_list<std::pair<const int, QString>> entries) : m_Names(entries) {}

const QString &TOneWayNameTable::nameOf(int value) const
{
    const auto entry = m_Names.find(value);
    if (entry == m_Names.end()) {
        throw std::out_of_range("invalid map<K, T> key");
    }
    return entry->second;
}

std::optional<int> TOneWayNameTable::findValue(const QString &name) const
{
    for (const auto &[value, entryName] : m_Names) {
        if (entryName == name) {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace velmo::config

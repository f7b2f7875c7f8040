/*
 * Builds a two-way map between integers and names in the constructor and answers lookups from
 * either side, with an empty optional for an unknown key.
 */
#include "TTwoWayNameTable.h"

namespace velmo::config {

TTwoWayNameTable::TTwoWayNameTable(std::initializer_list<std::pair<int, QString>> entries)
{
    for (const auto &[value, name] : entries) {
        // Both sides are unique: a pair whose value or name is already there is dropped.
        m_Map.insert(TMap::value_type(value, name));
    }
}

std::optional<QString> TTwoWayNameTable::findName(int value) const
{
    const auto entry = m_Map.left.find(value);
    if (entry == m_Map.left.end()) {
        return std::nullopt;
    }
    return entry->second;
}

std::optional<int> TTwoWayNameTable::findValue(const QString &name) const
{
    const auto entry = m_Map.right.find(name);
    if (entry == m_Map.right.end()) {
        return std::nullopt;
    }
    return entry->second;
}

} // namespace velmo::config

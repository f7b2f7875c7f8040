#pragma once
#include <initializer_list>
#include <map>
#include <optional>
#include <utility>
#include <QString>
namespace velmo::config {

/// Names of an enumeration stored in clientoptions.json, looked up by value when writing.
/// Reading searches the names one by one; the tables are a handful of entries.
class TOneWayNameTable
{
public:
    TOneWayNameTable(std::initializer_list<std::pair<const int, QString>> entries);

    /// Raises std::out_of_range "invalid map<K, T> key" for a value without a name.
    const QString &nameOf(int value) const;
    /// Exact, case-sensitive match; empty when no entry has that name.
    std::optional<int> findValue(const QString &name) const;

private:
    std::map<int, QString> m_Names;
};

} // namespace velmo::config

#pragma once
#include <initializer_list>
#include <optional>
#include <utility>
#include <boost/bimap.hpp>
#include <boost/bimap/set_of.hpp>
#include <QString>
namespace velmo::config {

/// Names of an enumeration stored in clientoptions.json, with an index on each side.
class TTwoWayNameTable
{
public:
    TTwoWayNameTable(std::initializer_list<std::pair<int, QString>> entries);

    std::optional<QString> findName(int value) const;
    /// Exact, case-sensitive match.
    std::optional<int> findValue(const QString &name) const;

private:
    using TMap = boost::bimap<boost::bimaps::set_of<int>, boost::bimaps::set_of<QString>>;
    TMap m_Map;
};

} // namespace velmo::config

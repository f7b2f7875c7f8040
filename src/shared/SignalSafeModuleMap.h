#pragma once
#include <cstddef>
#include <cstdint>
namespace velmo::shared::signalsafe {

/// Where a code address lies: the mapped file and the offset into it.
struct TModuleLocation
{
    static constexpr std::size_t PathCapacity = 512;
    char m_Path[PathCapacity] = {}; ///< Truncated when longer; empty when not found.
    std::uint64_t m_Offset = 0;
    bool m_Found = false;
};

/// Looks the addresses up in the process's current mappings (/proc/self/maps), read with
/// open/read only, so this may run inside a signal handler. Addresses outside every
/// file-backed mapping stay not found.
void locateModules(const std::uintptr_t *addresses, std::size_t count, TModuleLocation *locations);

} // namespace velmo::shared::signalsafe

#pragma once
#include <QtGlobal>
namespace velmo::container {

/// The id of an open container window, 0 to 31.
using TContainerID = quint8;

/// The highest id the storage gives out.
constexpr TContainerID HighestContainerID = 31;

} // namespace velmo::container

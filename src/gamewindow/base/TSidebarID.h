#pragma once
#include <QtGlobal>
namespace velmo::gamewindow {

/// A sidebar's number: 0 is the rightmost (first) sidebar, each further one counts up to the left.
using TSidebarID = quint8;
/// A widget in no sidebar (not placed yet, or taken out).
constexpr TSidebarID NoSidebarID = 255;

} // namespace velmo::gamewindow

#pragma once
namespace velmo::testsupport {

/// True in a test program that shows windows. Such a program runs on the X display whenever there
/// is one; it is set before main by the display object library, which only those programs link.
bool &drawsOnTheDisplay();

} // namespace velmo::testsupport

#include "support/TestPlatform.h"

// Linked into the test programs that show windows (velmo_add_test GUI), so that they draw on the
// X display also when started by hand, without CTest's environment.
namespace {
const bool s_DrawsOnTheDisplay = (velmo::testsupport::drawsOnTheDisplay() = true);
} // namespace

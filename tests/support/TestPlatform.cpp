/*
 * Keeps the flag in a function-local static, ready for initialisers before main.
 */
#include "TestPlatform.h"

namespace velmo::testsupport {

bool &drawsOnTheDisplay()
{
    static bool draws = false;
    return draws;
}

} // namespace velmo::testsupport

/*
 * Registers a global GoogleTest environment during static initialisation, so its setup runs before
 * the first test.
 */
#include "TQmlModuleEnvironment.h"
#include "gamewindow/QmlTypeRegistration.h"
#include "velmoshared/resourceshelper/ResourcePacks.h"
namespace velmo::testsupport {

void TQmlModuleEnvironment::SetUp()
{
    shared::registerResourcesBinaryFiles({QStringLiteral("graphics")});
    gamewindow::registerQmlTypes();
}

namespace {
// GoogleTest owns and deletes it.
[[maybe_unused]] const auto *s_pEnvironment = ::testing::AddGlobalTestEnvironment(new TQmlModuleEnvironment);
} // namespace

} // namespace velmo::testsupport

#include <memory>
#include <gtest/gtest.h>
#include <QDir>
#include "shared/TFileSystemHelper.h"
#include "velmoshared/TVelmoFileSystemHelper.h"

namespace {

QString licenceTextsOf(const QString &baseFolder)
{
    velmo::shared::TVelmoFileSystemHelper files(QDir(baseFolder),
                                                std::make_shared<velmo::shared::TFileSystemHelper>());
    return files.readThirdPartyLicences();
}

// The demo base folder that scripts/run starts the client from is an installation of its own:
// the about box there reads its licence window from the demo's folder, not from the build's.
TEST(TDemoBaseFolderTest, LicenceWindowOfTheDemoShowsTheLicencesOfTheBuildsClientFolder)
{
    const QString demo = licenceTextsOf(QStringLiteral(VELMO_DEMO_BASE_FOLDER));
    const QString build = licenceTextsOf(QStringLiteral(VELMO_BUILD_BASE_FOLDER));
    EXPECT_FALSE(demo.isEmpty());
    EXPECT_TRUE(demo == build) << "the demo's " << demo.size() << " characters, the build's " << build.size();
}

} // namespace

#pragma once
#include <QString>
namespace velmo::testsupport {

/// The asset folder that the build writes with the synthetic asset generator.
QString generatedAssetsFolder();
/// Copies every file of that folder into `assetsFolder` (created when missing).
void copyGeneratedAssets(const QString &assetsFolder);

} // namespace velmo::testsupport

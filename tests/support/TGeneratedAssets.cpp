/*
 * Locates the generated asset folder, whose path is fixed at build time, and copies its files
 * elsewhere. A missing catalog or a failed copy ends the test program through qFatal.
 */
#include "TGeneratedAssets.h"
#include <QDir>
#include <QFile>

namespace velmo::testsupport {

QString generatedAssetsFolder()
{
    return QStringLiteral(VELMO_GENERATED_ASSETS_DIR);
}

void copyGeneratedAssets(const QString &assetsFolder)
{
    const QDir source(generatedAssetsFolder());
    if (!source.exists(QStringLiteral("catalog-content.json"))) {
        qFatal("No generated assets in %s", qPrintable(source.path()));
    }
    QDir().mkpath(assetsFolder);
    for (const QString &name : source.entryList(QDir::Files)) {
        const QString target = QDir(assetsFolder).filePath(name);
        // QFile::copy does not overwrite, so a file left from an earlier run has to go first.
        QFile::remove(target);
        if (!QFile::copy(source.filePath(name), target)) {
            qFatal("Cannot copy %s to %s", qPrintable(name), qPrintable(assetsFolder));
        }
    }
}

} // namespace velmo::testsupport

/*
 * Registers compiled Qt resource files by name, so that their contents become reachable through
 * the resource system.
 */
#include "ResourcePacks.h"
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QResource>

namespace velmo::qmlcomponents {

void registerResourcesBinaryFiles(const QStringList &names, const QString &folder)
{
    // An empty folder means the executable's directory, whatever the working directory is.
    const QDir directory(folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder);
    for (const QString &name : names) {
        const QString path = directory.filePath(QStringLiteral("%1_resources.rcc").arg(name));
        if (!QResource::registerResource(path)) {
            qWarning() << "Could not register resource pack" << path;
        }
    }
}

} // namespace velmo::qmlcomponents

/*
 * Loads compiled Qt resource packs at run time from the folder of the executable and turns a
 * missing or rejected pack into a logged exception.
 */
#include "ResourcePacks.h"
#include <stdexcept>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QResource>

namespace velmo::shared {
namespace {

[[noreturn]] void failRegistration(const QString &message)
{
    qCritical().noquote() << message;
    throw std::runtime_error(message.toStdString());
}

} // namespace

void registerResourcesBinaryFiles(const std::vector<QString> &names)
{
    // applicationDirPath() needs an existing QCoreApplication, so call this after the application
    // object has been constructed.
    const QDir directory(QCoreApplication::applicationDirPath());
    for (const QString &name : names) {
        const QString path = directory.filePath(QStringLiteral("%1_resources.rcc").arg(name));
        if (!QFileInfo::exists(path)) {
            failRegistration(QStringLiteral("Could not register resource '%1'. File '%2' not found").arg(name, path));
        }
        // Packs registered before a failing one stay registered, since nothing here rolls them
        // back.
        if (!QResource::registerResource(path)) {
            failRegistration(QStringLiteral("Could not register resource '%1' in File '%2'. Error while registering")
                                 .arg(name, path));
        }
    }
}

} // namespace velmo::shared

#pragma once
#include <QStringList>
namespace velmo::qmlcomponents {

/// Registers "<name>_resources.rcc" from the program's folder for each name; a missing pack is
/// logged and skipped (its images then fail to load, nothing else).
void registerResourcesBinaryFiles(const QStringList &names, const QString &folder = QString());

} // namespace velmo::qmlcomponents

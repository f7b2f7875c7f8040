/*
 * Cuts the name from the stored path text without reading the disk.
 */
#include "TLocalFileInfo.h"
#include <QFileInfo>

namespace velmo::shared {

QString TLocalFileInfo::getFileName() const
{
    return QFileInfo(m_Path).fileName();
}

} // namespace velmo::shared

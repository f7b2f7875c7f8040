#pragma once
#include <memory>
#include <utility>
#include <QDir>
#include <QString>
#include "shared/TFileSystemHelper.h"
#include "velmoshared/TVelmoFileSystemHelper.h"

namespace velmo::clienttest {

/// The file layout of a player whose older client left an automap folder or a configuration.
class TOlderClientFiles : public shared::TVelmoFileSystemHelper
{
public:
    TOlderClientFiles(const QDir &Base, QString AutomapFolder, QString ConfigFile = {})
        : TVelmoFileSystemHelper(Base, std::make_shared<shared::TFileSystemHelper>()),
          m_AutomapFolder(std::move(AutomapFolder)), m_ConfigFile(std::move(ConfigFile))
    {
    }
    QString getLegacyAutomapDirectory() override { return m_AutomapFolder; }
    QString getLegacyConfigFile() override { return m_ConfigFile; }

private:
    QString m_AutomapFolder;
    QString m_ConfigFile;
};

} // namespace velmo::clienttest

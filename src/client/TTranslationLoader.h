#pragma once
#include <memory>
#include <QTranslator>
namespace velmo::shared { class TVelmoFileSystemHelper; }
namespace velmo::client {

/// Installs the translation file from the program's folder.
class TTranslationLoader
{
public:
    explicit TTranslationLoader(std::shared_ptr<shared::TVelmoFileSystemHelper> fileSystemHelper);
    ~TTranslationLoader();
    /// Replaces the installed translation; false when the file could not be loaded.
    bool load();

private:
    std::shared_ptr<shared::TVelmoFileSystemHelper> m_pFileSystemHelper;
    std::unique_ptr<QTranslator> m_pTranslator;
};

} // namespace velmo::client

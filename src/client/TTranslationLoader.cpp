/*
 * Keeps at most one translator of its own installed in the application, and takes it out when the
 * loader goes.
 */
#include "TTranslationLoader.h"
#include <QCoreApplication>
#include "velmoshared/TVelmoFileSystemHelper.h"

namespace velmo::client {

TTranslationLoader::TTranslationLoader(std::shared_ptr<shared::TVelmoFileSystemHelper> fileSystemHelper)
    : m_pFileSystemHelper(std::move(fileSystemHelper))
{
}

TTranslationLoader::~TTranslationLoader()
{
    if (m_pTranslator) {
        QCoreApplication::removeTranslator(m_pTranslator.get());
    }
}

bool TTranslationLoader::load()
{
    if (m_pTranslator) {
        QCoreApplication::removeTranslator(m_pTranslator.get());
    }
    m_pTranslator = std::make_unique<QTranslator>();
    // By now the previous translation is gone, so a failed load leaves none from this loader; the
    // new translator is kept but not installed.
    if (!m_pTranslator->load(m_pFileSystemHelper->getTranslationFileName(),
                             m_pFileSystemHelper->getApplicationDirectory())) {
        return false;
    }
    QCoreApplication::installTranslator(m_pTranslator.get());
    return true;
}

} // namespace velmo::client

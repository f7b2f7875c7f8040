/*
 * Loads a translation file whose path is set at build time and keeps it installed in the
 * application for the object's lifetime.
 */
#include "TIdTextsTranslation.h"
#include <stdexcept>
#include <QCoreApplication>
namespace velmo::testsupport {

TIdTextsTranslation::TIdTextsTranslation()
{
    // Loading comes first, so a failure throws before anything is installed.
    if (!m_Translator.load(QStringLiteral(VELMO_ID_TEXTS_QM))) {
        throw std::runtime_error("cannot load the id texts " VELMO_ID_TEXTS_QM);
    }
    QCoreApplication::installTranslator(&m_Translator);
}

TIdTextsTranslation::~TIdTextsTranslation()
{
    QCoreApplication::removeTranslator(&m_Translator);
}

QString TIdTextsTranslation::englishTranslationFile()
{
    return QStringLiteral(VELMO_ENGLISH_QM);
}

} // namespace velmo::testsupport

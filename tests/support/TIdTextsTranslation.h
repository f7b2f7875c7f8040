#pragma once
#include <QTranslator>
namespace velmo::testsupport {

/// Installs, while it lives, the translation in which every id of the project's translation
/// source reads "<id> %1 %2": a test sees which id was asked for and what was filled in, and an
/// id without a text stays a bare id.
class TIdTextsTranslation
{
public:
    TIdTextsTranslation();
    ~TIdTextsTranslation();
    TIdTextsTranslation(const TIdTextsTranslation &) = delete;
    TIdTextsTranslation &operator=(const TIdTextsTranslation &) = delete;

    /// The compiled English texts that the client installs from its folder.
    static QString englishTranslationFile();

private:
    QTranslator m_Translator;
};

} // namespace velmo::testsupport

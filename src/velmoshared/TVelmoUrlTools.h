#pragma once
#include <QString>
namespace velmo::shared {

/// Finds links in text and makes copied links safe by replacing characters that do not belong
/// in a URL.
class TVelmoUrlTools
{
public:
    virtual ~TVelmoUrlTools() = default;
    virtual bool containsIllegalUrlCharacters(const QString &text) const;
    /// True for any word with a dot inside; weights such as "12.50 oz" do not count.
    virtual bool containsLink(const QString &text) const;
    /// Each illegal character becomes "?".
    virtual void replaceIllegalUrlCharacters(QString &text) const;
    /// Every run of words joined by single dots loses its illegal characters; the rest of the
    /// text stays as it was.
    virtual QString sanitizeLinks(const QString &text) const;
};

} // namespace velmo::shared

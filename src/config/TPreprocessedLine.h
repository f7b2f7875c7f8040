#pragma once
#include <optional>
#include <QString>
#include <QStringList>
namespace velmo::config {

/// One "key = value" line of the older client's configuration file, with the readings of its
/// value. Keys compare without regard to case.
class TPreprocessedLine
{
public:
    TPreprocessedLine(const QString &key, const QString &value) : m_Key(key), m_Value(value) {}

    /// Trims the line; nothing for an empty line, a "#" comment, or a line that the exact
    /// separator " = " does not cut into exactly two parts.
    static std::optional<TPreprocessedLine> parse(const QString &line);

    const QString &getKey() const { return m_Key; }
    const QString &getValue() const { return m_Value; }
    bool hasKey(const char *key) const;

    /// True only for "yes", in any case.
    bool yesNo() const;
    /// The decimal value, or `fallback` when the value is not a number.
    int integer(int fallback) const;
    /// The decimal number, or 0 when the value is not a number.
    double number() const;
    /// The value without its first and last character, whatever they are.
    QString quoted() const { return unquote(m_Value); }
    /// The elements between braces; empty when the value is not enclosed in them.
    QStringList braceList() const { return list(QLatin1Char('{'), QLatin1Char('}')); }
    /// The elements between parentheses; empty when the value is not enclosed in them.
    QStringList parenthesisList() const { return list(QLatin1Char('('), QLatin1Char(')')); }

    static QString unquote(const QString &text);
    /// A list element as a decimal number, or `fallback`.
    static int toInteger(const QString &text, int fallback);

private:
    QStringList list(QChar open, QChar close) const;

    QString m_Key;
    QString m_Value;
};

} // namespace velmo::config

/*
 * Cuts one configuration line into key and value and reads the value in several forms. parse() is
 * the gate: it gives an object only for a well-formed line, and the readings then work on the
 * stored text without changing it. A reading that fails gives a fallback, zero, false or an empty
 * list rather than an error.
 */
#include "TPreprocessedLine.h"

namespace velmo::config {
namespace {

const QString Separator = QStringLiteral(" = ");

// Splits at commas, except inside a double-quoted text (where \" does not end the text), so
// that a hotkey's chat text may contain a comma. Empty parts are kept; nothing is trimmed.
QStringList splitElements(const QString &text)
{
    QStringList elements;
    QString current;
    bool inQuotes = false;
    for (int index = 0; index < text.size(); ++index) {
        const QChar character = text.at(index);
        if (character == QLatin1Char(',') && !inQuotes) {
            elements.append(current);
            current.clear();
            continue;
        }
        // The first test keeps at(index - 1) from reaching before the text. Quotes stay in the
        // element: 1,"a,b",2 gives three elements, the middle one still quoted.
        if (character == QLatin1Char('"') && (index == 0 || text.at(index - 1) != QLatin1Char('\\'))) {
            inQuotes = !inQuotes;
        }
        current.append(character);
    }
    elements.append(current);
    return elements;
}

} // namespace

std::optional<TPreprocessedLine> TPreprocessedLine::parse(const QString &line)
{
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'))) {
        return std::nullopt;
    }
    const QStringList parts = trimmed.split(Separator, Qt::KeepEmptyParts);
    // Trimming comes first, so "key = " ends in "=" and no longer holds the separator: it gives
    // one part and is dropped, as is "a = b = c" with three.
    if (parts.size() != 2) {
        return std::nullopt;
    }
    return TPreprocessedLine(parts.at(0), parts.at(1));
}

bool TPreprocessedLine::hasKey(const char *key) const
{
    return m_Key.compare(QLatin1String(key), Qt::CaseInsensitive) == 0;
}

bool TPreprocessedLine::yesNo() const
{
    return m_Value.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0;
}

int TPreprocessedLine::integer(int fallback) const
{
    return toInteger(m_Value, fallback);
}

double TPreprocessedLine::number() const
{
    bool ok = false;
    const double value = m_Value.toDouble(&ok);
    return ok ? value : 0.0;
}

QString TPreprocessedLine::unquote(const QString &text)
{
    return text.size() < 2 ? QString() : text.mid(1, text.size() - 2);
}

int TPreprocessedLine::toInteger(const QString &text, int fallback)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : fallback;
}

QStringList TPreprocessedLine::list(QChar open, QChar close) const
{
    if (m_Value.size() < 2 || !m_Value.startsWith(open) || !m_Value.endsWith(close)) {
        return {};
    }
    // Nothing between the brackets still gives one element, an empty string, because splitElements
    // appends the last part unconditionally.
    return splitElements(m_Value.mid(1, m_Value.size() - 2));
}

} // namespace velmo::config

#include "LicenceText.h"
#include <QRegularExpression>
#include <QStringList>

namespace velmo::shared {
namespace {

// A line that reached this length plus the next line's first word did not fit the width the
// text was wrapped at (72 columns at the least in every licence shipped).
constexpr int FilledLineLength = 64;

int indentation(const QString &line)
{
    int count = 0;
    while (count < line.size() && line.at(count).isSpace()) {
        ++count;
    }
    return count;
}

/// "- item", "* item", "1. item", "(a) item", "iv) item" and the like.
bool startsListItem(const QString &line)
{
    static const QRegularExpression marker(
        QStringLiteral(R"(^\s*([-*+o\x{2022}]|\(?[0-9]{1,3}[.)]|\(?[a-zA-Z][.)]|\(?[ivxIVX]{1,5}[.)])\s)"));
    return marker.match(line).hasMatch();
}

/// A copyright or licence line: a line of its own, which nothing continues.
bool isNotice(const QString &line)
{
    // "Copyright (C) 2007 ...", "Copyright 2016 ...", "Copyright: ..."; not a wrapped "copyright
    // notice" in the middle of a sentence.
    static const QRegularExpression notice(QStringLiteral(R"(^\s*(Copyright\s*(\([Cc]\)|\x{00A9}|[0-9:])|License:))"));
    return notice.match(line).hasMatch();
}

bool startsOwnLine(const QString &line)
{
    return startsListItem(line) || isNotice(line) || line.trimmed().startsWith(QLatin1Char('<'));
}

bool continues(const QString &previous, const QString &line)
{
    if (previous.trimmed().isEmpty() || line.trimmed().isEmpty() || startsOwnLine(line) || isNotice(previous)) {
        return false;
    }
    const QString firstWord = line.trimmed().section(QLatin1Char(' '), 0, 0);
    if (previous.size() + 1 + firstWord.size() <= FilledLineLength) {
        return false;
    }
    // A hanging indent continues its list item; any other deeper line starts a block of its own.
    return indentation(line) <= indentation(previous) || startsListItem(previous);
}

} // namespace

QString unwrapLicenceText(const QString &text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    QStringList result;
    QString previous;
    for (const QString &line : lines) {
        if (!result.isEmpty() && continues(previous, line)) {
            result.last() += QLatin1Char(' ') + line.trimmed();
        } else {
            result.append(line);
        }
        previous = line;
    }
    return result.join(QLatin1Char('\n'));
}

} // namespace velmo::shared

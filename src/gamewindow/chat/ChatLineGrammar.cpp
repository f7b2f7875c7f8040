/*
 * Splits a typed chat line into kind, recipient and text. The first character after trimming picks
 * the parser: "#" for command prefixes, "*" and "@" for private messages, anything else is plain
 * text.
 */
#include "gamewindow/chat/ChatLineGrammar.h"
#include <QRegularExpression>

namespace velmo::gamewindow {
namespace {

EChatLineKind kindOfPrefix(const QString &Prefix)
{
    // A lone "#" before a space, as in "# hi", has no letter to read.
    if (Prefix.size() < 2) {
        return EChatLineKind::Plain;
    }
    // Only the letter after "#" counts, so "#yell hi" is a yell just like "#y hi".
    switch (Prefix.at(1).unicode()) {
    case 'b':
        return EChatLineKind::Broadcast;
    case 'c':
        return EChatLineKind::Channel;
    case 'i':
        return EChatLineKind::Invite;
    case 's':
        return EChatLineKind::Say;
    case 'w':
        return EChatLineKind::Whisper;
    case 'x':
        return EChatLineKind::Exclude;
    case 'y':
        return EChatLineKind::Yell;
    default:
        return EChatLineKind::Plain;
    }
}

TChatLine parsePrefixed(const QString &Line)
{
    static const QRegularExpression whitespace(QStringLiteral("\\s"));
    const int split = Line.indexOf(whitespace);
    if (split < 0) {
        return {EChatLineKind::Plain, {}, Line};
    }
    // Only the prefix is lowered, so "#Y Hi" is a yell with the text "Hi".
    const QString prefix = Line.left(split).toLower();
    return {kindOfPrefix(prefix), {}, Line.mid(split + 1).trimmed()};
}

TChatLine parseAddressed(const QString &Line, EChatLineKind Kind)
{
    const QChar mark = Line.at(0);
    const int closing = Line.indexOf(mark, 1);
    // No closing mark gives -1 and "**" gives 1; both leave no name. In "*Bob* hi" the mark is
    // found at 4, which yields "Bob" and "hi".
    if (closing <= 1) {
        return {EChatLineKind::Malformed, {}, Line};
    }
    return {Kind, Line.mid(1, closing - 1), Line.mid(closing + 1).trimmed()};
}

} // namespace

TChatLine parseChatLine(const QString &Line)
{
    // Trimming comes first, so "#y " becomes "#y" and counts as plain text.
    const QString line = Line.trimmed();
    if (line.startsWith(QLatin1Char('#'))) {
        return parsePrefixed(line);
    }
    if (line.startsWith(QLatin1Char('*'))) {
        return parseAddressed(line, EChatLineKind::PrivateStar);
    }
    if (line.startsWith(QLatin1Char('@'))) {
        return parseAddressed(line, EChatLineKind::PrivateAt);
    }
    return {EChatLineKind::Plain, {}, line};
}

} // namespace velmo::gamewindow

#pragma once
#include <QString>
namespace velmo::gamewindow {

/// What a typed chat line asks for, read from its first characters.
enum class EChatLineKind
{
    Plain,       ///< said in the current channel
    Broadcast,   ///< "#b text"
    Channel,     ///< "#c text": the current channel, highlighted
    Invite,      ///< "#i name": to the own private channel
    Say,         ///< "#s text"
    Whisper,     ///< "#w text"
    Exclude,     ///< "#x name": from the own private channel
    Yell,        ///< "#y text"
    PrivateStar, ///< "*name* text"
    PrivateAt,   ///< "@name@ text"
    Malformed,   ///< "*name" without the closing mark, or "**"
};

struct TChatLine
{
    EChatLineKind m_Kind = EChatLineKind::Plain;
    /// The addressee of the private forms; empty otherwise.
    QString m_Recipient;
    /// The line without its prefix or addressee.
    QString m_Text;
};

/// Reads one line as typed. An unknown "#" prefix is dropped and the rest is plain; "#y"
/// without any whitespace after it is no prefix at all.
TChatLine parseChatLine(const QString &Line);

} // namespace velmo::gamewindow

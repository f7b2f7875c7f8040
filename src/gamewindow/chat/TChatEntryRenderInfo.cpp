/*
 * Turns one chat entry into the HTML paragraph the console draws, and tracks a selection over it.
 * The visible length is counted while the markup is built, because tags and escaped characters
 * take more room in the HTML than on screen. The selection methods move an anchor and a range in
 * those visible positions, and copying converts the HTML back to plain text and cuts the range out
 * of it. Both ways of measuring must therefore count characters alike.
 */
#include "gamewindow/chat/TChatEntryRenderInfo.h"
#include <algorithm>
#include "velmoshared/ClientColors.h"
#include "velmoshared/DisplayTexts.h"
#include "chat/NpcKeywords.h"
#include "chat/TChatEntry.h"

namespace velmo::gamewindow {
namespace {

constexpr int PrefixCapacity = 46;
constexpr int HangingIndentPixels = 10;

} // namespace

TChatEntryRenderInfo::TChatEntryRenderInfo(const chat::TChatEntry &Entry, chat::TChatEntryID EntryId,
                                           bool ShowTimestamp, bool ShowLevel)
    : m_EntryId(EntryId)
{
    updateFormat(Entry, ShowTimestamp, ShowLevel);
}

void TChatEntryRenderInfo::updateFormat(const chat::TChatEntry &Entry, bool ShowTimestamp, bool ShowLevel)
{
    m_FirstMarkerValue = -1;
    m_SecondMarkerValue = -1;

    // The prefix is built twice over: as HTML, and as the player sees it, for its length.
    QString prefix;
    prefix.reserve(PrefixCapacity);
    int prefixLength = 0;
    if (ShowTimestamp) {
        prefix += Entry.getTimestamp().toString(QStringLiteral("hh:mm")) + QLatin1Char(' ');
        // Nothing in a timestamp needs escaping, so the HTML length is also the visible one:
        // "12:34 " counts 6.
        prefixLength = prefix.length();
    }
    if (Entry.getKind() != chat::TChatEntry::SystemText) {
        QString speaker = Entry.getSpeaker();
        if (ShowLevel && Entry.getKind() == chat::TChatEntry::PlayerText) {
            speaker += QStringLiteral(" [%1]").arg(Entry.getSpeakerLevel());
        }
        speaker += QStringLiteral(": ");
        // Only the HTML gets the escaped form; the length is taken from the raw speaker, so "Ann
        // [20]: " adds 10.
        prefix += speaker.toHtmlEscaped();
        prefixLength += speaker.length();
    }

    QString body = Entry.getText().toHtmlEscaped();
    // What the player sees of the text is the text itself, not its escaped form.
    int bodyLength = Entry.getText().length();
    // Must follow the escaping, which would otherwise turn the line break tags into visible text.
    body.replace(QLatin1Char('\n'), QStringLiteral("<br>\n"));
    if (Entry.getKind() == chat::TChatEntry::NamedSpeakerText) {
        chat::linkNpcKeywords(body, shared::colors::TextBlue);
        // Linking rewrites the body in place, so its length is measured again from the result.
        bodyLength = chat::htmlToPlainText(body).length();
    }

    m_PlainLength = prefixLength + bodyLength;
    // Joined, not filled in: a "%" in the text is never taken for a placeholder.
    m_Text = shared::texts::ChatLineParagraphStart.arg(HangingIndentPixels) +
             shared::texts::FontColorStart.arg(Entry.getColor().name()) + prefix + body + shared::texts::FontColorEnd +
             shared::texts::ChatLineParagraphEnd;
    m_SelectionStart = 0;
    m_SelectionEnd = 0;
    m_SelectionAnchor = 0;
}

QString TChatEntryRenderInfo::plainText() const
{
    return chat::htmlToPlainText(m_Text);
}

QString TChatEntryRenderInfo::selectedText() const
{
    return plainText().mid(m_SelectionStart, m_SelectionEnd - m_SelectionStart);
}

void TChatEntryRenderInfo::startSelection(qint32 Position)
{
    m_SelectionAnchor = Position;
    m_SelectionStart = Position;
    m_SelectionEnd = Position;
}

void TChatEntryRenderInfo::updateSelection(qint32 Cursor)
{
    // The anchor stays put while the cursor may pass it: with anchor 5, cursor 2 gives 2 to 5 and
    // cursor 8 gives 5 to 8.
    m_SelectionStart = std::min(Cursor, m_SelectionAnchor);
    m_SelectionEnd = std::max(Cursor, m_SelectionAnchor);
}

void TChatEntryRenderInfo::selectToEdge(qint32 Edge)
{
    // Any other edge value leaves the selection as it was.
    if (Edge == 0) {
        updateSelection(m_PlainLength);
    } else if (Edge == 1) {
        updateSelection(0);
    }
}

void TChatEntryRenderInfo::startSelectionAtEdge(qint32 Cursor, qint32 Edge)
{
    // For any other edge the earlier anchor stays in force and only the cursor moves.
    if (Edge == 0 || Edge == 1) {
        const qint32 anchor = Edge == 0 ? 0 : m_PlainLength;
        m_SelectionAnchor = anchor;
        m_SelectionStart = anchor;
        m_SelectionEnd = anchor;
    }
    updateSelection(Cursor);
}

} // namespace velmo::gamewindow

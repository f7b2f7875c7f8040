/*
 * Checks how a chat entry becomes a console line: an HTML paragraph, the plain text behind it and
 * a selection over that plain text. A table of cases runs through one parameterised test, which
 * compares the HTML, the plain text and its length. A second test drives a single render info
 * through a chain of selection calls, where each step starts from the state the previous one left,
 * so their order matters.
 */
#include <gtest/gtest.h>
#include "support/QStringPrinting.h"
#include <QDateTime>
#include "chat/TChatEntry.h"
#include "gamewindow/chat/TChatEntryRenderInfo.h"

namespace velmo::gamewindow {
namespace {

const QDateTime Noon(QDate(2026, 5, 1), QTime(12, 34, 56));
// The components 240, 240, 0 are f0, f0, 00 in hex, the font colour spelled out in wrapped();
// changing one means changing the other.
const QColor Yellow(240, 240, 0);

QString wrapped(const QString &Line)
{
    return QStringLiteral("<p style=\"margin-left:10px; text-indent:-10px\"><font color=\"#f0f000\">%1</font></p>")
        .arg(Line);
}

struct TFormatCase
{
    const char *m_Label;
    chat::TChatEntry m_Entry;
    bool m_ShowTimestamp;
    bool m_ShowLevel;
    QString m_Html;      ///< Inside the paragraph and font tags.
    QString m_PlainText; ///< What the player sees, and selects in.
};
// GoogleTest finds this overload by argument-dependent lookup and names a failing case by its
// label instead of dumping the struct's bytes.
void PrintTo(const TFormatCase &Case, std::ostream *os)
{
    *os << Case.m_Label;
}

class TChatEntryRenderInfoFormatTest : public ::testing::TestWithParam<TFormatCase>
{
};

TEST_P(TChatEntryRenderInfoFormatTest, aLineShouldShowItsPrefixAndEscapedTextWithItsPlainLength)
{
    const TFormatCase &format = GetParam();
    const TChatEntryRenderInfo info(format.m_Entry, 17, format.m_ShowTimestamp, format.m_ShowLevel);
    EXPECT_EQ(info.getText(), wrapped(format.m_Html));
    EXPECT_EQ(info.plainText(), format.m_PlainText);
    // Escapes and tags must not count. The speaker <i>Bob</i> with the text {x} shows 15
    // characters, while its escaped HTML takes 27 before the paragraph is added.
    EXPECT_EQ(info.getPlainLength(), format.m_PlainText.length()) << "selections count what is shown";
    EXPECT_EQ(info.getEntryId(), 17);
    EXPECT_EQ(info.getFirstMarkerValue(), -1);
    EXPECT_EQ(info.getSecondMarkerValue(), -1);
}

const QString Knight = QStringLiteral("Knight");

// Entries built with a level and a trailing number are player lines, whose braces stay plain text.
// The others turn {hi} into a link and show no level even when one is asked for. A line break
// becomes a br tag plus the newline in the HTML but stays one character in the plain text.
INSTANTIATE_TEST_SUITE_P(
    Entries, TChatEntryRenderInfoFormatTest,
    ::testing::Values(
        TFormatCase{"player with time and level", chat::TChatEntry(Noon, Yellow, Knight, 50, "hi", 9), true, true,
                    "12:34 Knight [50]: hi", "12:34 Knight [50]: hi"},
        TFormatCase{"player without time and level", chat::TChatEntry(Noon, Yellow, Knight, 50, "hi", 9), false, false,
                    "Knight: hi", "Knight: hi"},
        TFormatCase{"system line: time and a blank only", chat::TChatEntry(Noon, Yellow, "Server saves."), true, true,
                    "12:34 Server saves.", "12:34 Server saves."},
        TFormatCase{"named speaker: never a level", chat::TChatEntry(Noon, Yellow, "Oswald", "{hi}"), false, true,
                    "Oswald: <a href=\"hi\" style=\"color:#20a0ff; text-decoration:none\">hi</a>", "Oswald: hi"},
        TFormatCase{"markup in a player line is shown, not read",
                    chat::TChatEntry(Noon, Yellow, Knight, 8, "a<b & \"c\"", 9), false, false,
                    "Knight: a&lt;b &amp; &quot;c&quot;", "Knight: a<b & \"c\""},
        TFormatCase{"markup in a speaker's name is shown, not read",
                    chat::TChatEntry(Noon, Yellow, "<i>Bob</i>", 8, "{x}", 9), false, false,
                    "&lt;i&gt;Bob&lt;/i&gt;: {x}", "<i>Bob</i>: {x}"},
        TFormatCase{"a player's braces are no keywords", chat::TChatEntry(Noon, Yellow, Knight, 8, "{x}", 9), false,
                    false, "Knight: {x}", "Knight: {x}"},
        TFormatCase{"markup in NPC text: only the keywords link",
                    chat::TChatEntry(Noon, Yellow, "Oswald", "<a href=\"x\">{y}</a>"), false, false,
                    "Oswald: &lt;a href=&quot;x&quot;&gt;<a href=\"y\" style=\"color:#20a0ff; "
                    "text-decoration:none\">y</a>&lt;/a&gt;",
                    "Oswald: <a href=\"x\">y</a>"},
        TFormatCase{"several lines", chat::TChatEntry(Noon, Yellow, "one\ntwo"), false, false, "one<br>\ntwo",
                    "one\ntwo"}));

TEST(TChatEntryRenderInfoTest, selectionShouldRunFromTheAnchorToTheCursorWithinTheLine)
{
    TChatEntryRenderInfo info(chat::TChatEntry(Noon, Yellow, Knight, 8, "a<b", 1), 0, false, false);
    ASSERT_EQ(info.getPlainLength(), 11); // "Knight: a<b"
    // Edge 0 puts the anchor at the start of the line and the cursor at 8, which selects
    // characters 0 to 7.
    info.startSelectionAtEdge(8, 0);
    EXPECT_EQ(info.getSelectionAnchor(), 0);
    EXPECT_EQ(info.selectedText(), QStringLiteral("Knight: "));
    // The anchor stays at 0 and only the cursor moves, here to 11.
    info.selectToEdge(0);
    EXPECT_EQ(info.selectedText(), QStringLiteral("Knight: a<b")) << "to the end of the line";

    // Edge 1 anchors at the end of the line, so the cursor at 8 lies before the anchor; start and
    // end still come out in ascending order.
    info.startSelectionAtEdge(8, 1);
    EXPECT_EQ(info.getSelectionAnchor(), 11);
    EXPECT_EQ(info.getSelectionStart(), 8);
    EXPECT_EQ(info.getSelectionEnd(), 11);
    EXPECT_EQ(info.selectedText(), QStringLiteral("a<b")) << "the copy holds the text as shown";
    info.selectToEdge(1);
    EXPECT_EQ(info.selectedText(), QStringLiteral("Knight: a<b"));
    info.selectToEdge(2);
    EXPECT_EQ(info.getSelectionStart(), 0) << "no such edge: unchanged";
    // The end is stored as given, 40 on a line of 11 characters, and only the copied text is cut
    // to the line.
    info.startSelectionAtEdge(40, 0);
    EXPECT_EQ(info.getSelectionEnd(), 40);
    EXPECT_EQ(info.selectedText(), QStringLiteral("Knight: a<b")) << "clipped at the end";

    // Set to something other than -1 first, so that the reset by updateFormat can be seen; the
    // selection is dropped with it, since its positions belonged to the old text.
    info.setFirstMarkerValue(3);
    info.updateFormat(chat::TChatEntry(Noon, Yellow, "x"), false, false);
    EXPECT_EQ(info.getFirstMarkerValue(), -1);
    EXPECT_EQ(info.getSelectionAnchor(), 0);
    EXPECT_EQ(info.getSelectionEnd(), 0);
}

} // namespace
} // namespace velmo::gamewindow

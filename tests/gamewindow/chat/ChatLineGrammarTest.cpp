/*
 * Runs a table of typed chat lines through parseChatLine and compares the kind, recipient and text
 * that come back.
 */
#include <gtest/gtest.h>
#include "support/QStringPrinting.h"
#include "gamewindow/chat/ChatLineGrammar.h"

namespace velmo::gamewindow {
namespace {

// One typed line and the result expected for it; an empty recipient means the line addresses
// nobody.
struct TGrammarCase
{
    const char *m_Line;
    EChatLineKind m_Kind;
    const char *m_Recipient;
    const char *m_Text;
};

TEST(ChatLineGrammarTest, aTypedLineShouldBeReadByItsPrefixOrAddressee)
{
    using K = EChatLineKind;
    // Only the first letter after # counts, in either case, so "#yell word" yells "word". An
    // unknown or absent letter gives plain text without the prefix, while "#y" with nothing after
    // it stays as typed. A star or at sign needs its own kind as the closing mark and a name
    // between; otherwise the whole line comes back as malformed.
    const TGrammarCase cases[] = {
        {"hello there", K::Plain, "", "hello there"},
        {"  padded  ", K::Plain, "", "padded"},
        {"", K::Plain, "", ""},
        {"#y word", K::Yell, "", "word"},
        {"#Y word", K::Yell, "", "word"},
        {"#y", K::Plain, "", "#y"},
        {"#y\tword", K::Yell, "", "word"},
        {"#s  two  words ", K::Say, "", "two  words"},
        {"#w psst", K::Whisper, "", "psst"},
        {"#b all of you", K::Broadcast, "", "all of you"},
        {"#c highlighted", K::Channel, "", "highlighted"},
        {"#i Ann", K::Invite, "", "Ann"},
        {"#x Ann", K::Exclude, "", "Ann"},
        {"#q word", K::Plain, "", "word"},
        {"# word", K::Plain, "", "word"},
        {"#yell word", K::Yell, "", "word"},
        {"*Bob* hi there", K::PrivateStar, "Bob", "hi there"},
        {"*Bob*", K::PrivateStar, "Bob", ""},
        {"*Bob the Brave*hi", K::PrivateStar, "Bob the Brave", "hi"},
        {"@Bob@ hi", K::PrivateAt, "Bob", "hi"},
        {"@Bob* hi", K::Malformed, "", "@Bob* hi"},
        {"*Bob hi", K::Malformed, "", "*Bob hi"},
        {"** hi", K::Malformed, "", "** hi"},
        {"*", K::Malformed, "", "*"},
        {"hi *Bob* there", K::Plain, "", "hi *Bob* there"},
    };
    for (const TGrammarCase &c : cases) {
        // Each check below prints the typed line, which tells the failing row of the table.
        const TChatLine line = parseChatLine(QString::fromUtf8(c.m_Line));
        EXPECT_EQ(line.m_Kind, c.m_Kind) << c.m_Line;
        EXPECT_EQ(line.m_Recipient, QString::fromUtf8(c.m_Recipient)) << c.m_Line;
        EXPECT_EQ(line.m_Text, QString::fromUtf8(c.m_Text)) << c.m_Line;
    }
}

} // namespace
} // namespace velmo::gamewindow

/*
 * Checks the history of sent chat inputs: what gets stored, how stepping to older and newer texts
 * ends, and what a full history drops. The history keeps a position that stepping moves and that
 * adding a text puts back to the empty input line, so each full walk over the texts follows an
 * added entry.
 */
#include <gtest/gtest.h>
#include "support/QStringPrinting.h"
#include <QStringList>
#include "chat/TChatInputHistory.h"

namespace velmo::chat {
namespace {

/// Every text from the newest to the oldest, as stepping back shows them.
QStringList storedTexts(TChatInputHistory &History)
{
    QStringList texts;
    // This moves the position to the oldest text, so a second walk needs an addEntry in between.
    for (int step = 0; step < History.entryCount(); ++step) {
        texts.append(History.olderEntry());
    }
    return texts;
}

TEST(TChatInputHistoryTest, aRepeatOfTheNewestInputShouldBeStoredOnce)
{
    TChatInputHistory history(10);
    history.addEntry(QStringLiteral("hi"));
    history.addEntry(QStringLiteral("hi"));
    EXPECT_EQ(storedTexts(history), QStringList{QStringLiteral("hi")});
    history.addEntry(QStringLiteral("bye"));
    history.addEntry(QStringLiteral("hi"));
    history.addEntry(QString());
    EXPECT_EQ(storedTexts(history), (QStringList{"hi", "bye", "hi"})) << "an empty input is ignored";
}

TEST(TChatInputHistoryTest, steppingShouldStopAtTheOldestTextAndAtTheInputLine)
{
    TChatInputHistory history(10);
    for (const char *text : {"oldest", "middle", "newest"}) {
        history.addEntry(QString::fromLatin1(text));
    }
    QStringList older;
    for (int step = 0; step < 4; ++step) {
        older.append(history.olderEntry());
    }
    EXPECT_EQ(older, (QStringList{"newest", "middle", "oldest", "oldest"}));
    QStringList newer;
    for (int step = 0; step < 4; ++step) {
        newer.append(history.newerEntry());
    }
    EXPECT_EQ(newer, (QStringList{"middle", "newest", "", ""}));

    // Steps onto a stored text first, so that the next check fails if adding does not reset the
    // position.
    history.olderEntry();
    history.addEntry(QStringLiteral("sent"));
    EXPECT_EQ(history.olderEntry(), QStringLiteral("sent")) << "sending returns to the input line";
}

TEST(TChatInputHistoryTest, aFullHistoryShouldDropItsOldestTextEvenForARepeat)
{
    TChatInputHistory history(3);
    for (const char *text : {"a", "b", "c", "d"}) {
        history.addEntry(QString::fromLatin1(text));
    }
    EXPECT_EQ(storedTexts(history), (QStringList{"d", "c", "b"}));
    // Adding to b, c, d drops b even though the second d is not stored, which leaves two of the
    // three places filled.
    history.addEntry(QStringLiteral("d"));
    EXPECT_EQ(storedTexts(history), (QStringList{"d", "c"}));

    TChatInputHistory single(1);
    single.addEntry(QStringLiteral("x"));
    single.addEntry(QStringLiteral("x"));
    EXPECT_EQ(storedTexts(single), QStringList{QStringLiteral("x")}) << "a repeat never empties the history";
}

} // namespace
} // namespace velmo::chat

/*
 * Pins how long chat texts stay, how they queue and which one gives way when there are too many.
 * Tests add texts to one TTextStorage, move a manual clock through frameAt() and then read what is
 * shown, so no real time passes. Expiry is checked on both sides of its limit: one millisecond
 * before it the text is still there, at the limit it is gone. Centre and private messages share
 * the queue tests through parameters, while NPC lines and speech bubbles have rules of their own.
 */
#include <stdexcept>
#include <gtest/gtest.h>
#include "support/QStringPrinting.h"
#include "support/TIdTextsTranslation.h"
#include "support/TManualClock.h"
#include "creatures/TCreature.h"
#include "chat/TPersonalizedSpeechBubble.h"
#include "chat/TTextStorage.h"

namespace velmo::chat {
namespace {

const QColor TextRed(248, 96, 96);
const QColor TextYellow(240, 240, 0);

class TTextStorageTest : public ::testing::Test
{
protected:
    /// The clock moves to Now and the session's frame step runs.
    void frameAt(qint64 Now)
    {
        // The clock and the frame get the same time, so a text added after this call counts its
        // duration from Now.
        m_pClock->setMilliseconds(Now);
        m_Storage.updateForNextFrame(Now);
    }

    // Must stay above m_Storage, which is initialised from it.
    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    TTextStorage m_Storage{m_pClock};
};

TEST_F(TTextStorageTest, aMessageArrivingAtAnIdleQueueShouldStayTwiceAsLong)
{
    m_Storage.addCentreMessage(QStringLiteral("0123456789"), TextRed);
    EXPECT_TRUE(m_Storage.isCentreMessageActive());
    frameAt(1000);
    // Waiting does not use up a message's time: this one is added at 1000 but runs from 7000 to
    // 10500.
    m_Storage.addCentreMessage(QStringLiteral("abcdefghij"), TextYellow);
    frameAt(6999);
    EXPECT_EQ(m_Storage.centreMessageText(), QStringLiteral("0123456789")) << "(10 x 50 + 3000) x 2 = 7000 ms";
    frameAt(7000);
    EXPECT_EQ(m_Storage.centreMessageText(), QStringLiteral("abcdefghij")) << "the waiting one follows";
    EXPECT_EQ(m_Storage.centreMessageColour(), TextYellow);
    frameAt(10499);
    EXPECT_TRUE(m_Storage.isCentreMessageActive()) << "3500 ms: it arrived while the first was shown";
    frameAt(10500);
    EXPECT_FALSE(m_Storage.isCentreMessageActive());
}

TEST_F(TTextStorageTest, aPrivateMessageShouldNameItsSpeakerAndCountOnlyItsText)
{
    // The header "Gerda:" with its line break has 7 characters. Were they counted, the message
    // would last (27 x 25 + 1500) x 2 = 4350 ms instead of 4000.
    const QString text(20, QLatin1Char('x'));
    m_Storage.addPrivateMessage(QStringLiteral("Gerda"), text, TextRed);
    EXPECT_EQ(m_Storage.privateMessageText(), QStringLiteral("Gerda:\n") + text);
    frameAt(3999);
    EXPECT_TRUE(m_Storage.isPrivateMessageActive()) << "(20 x 25 + 1500) x 2 = 4000 ms";
    frameAt(4000);
    EXPECT_FALSE(m_Storage.isPrivateMessageActive());

    // The private message has already ended and the centre queue is empty, so this one counts as
    // arriving at an idle queue and its time is doubled, starting at 4000.
    m_Storage.addCentreMessageFromSpeaker(QStringLiteral("Gerda"), QStringLiteral("abc"), TextRed);
    EXPECT_EQ(m_Storage.centreMessageText(), QStringLiteral("Gerda:\nabc"));
    frameAt(4000 + 6299);
    EXPECT_TRUE(m_Storage.isCentreMessageActive()) << "(3 x 50 + 3000) x 2 = 6300 ms";
    frameAt(4000 + 6300);
    EXPECT_FALSE(m_Storage.isCentreMessageActive());
}

using TAddToQueue = void (*)(TTextStorage &, const QString &);
using TShownText = QString (*)(const TTextStorage &);
// One kind of queue, reduced to how a text is added and how the shown text is read. Plain function
// pointers are enough because the lambdas below capture nothing.
struct TQueueCase
{
    const char *m_Label;
    TAddToQueue m_Add;
    TShownText m_Shown;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TQueueCase; without it a failure would print the raw bytes of the struct.
void PrintTo(const TQueueCase &Case, std::ostream *os)
{
    *os << Case.m_Label;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from the fixture.
class TTextStorageQueueTest : public TTextStorageTest, public ::testing::WithParamInterface<TQueueCase>
{
};

TEST_P(TTextStorageQueueTest, aTenthPendingMessageShouldDropTheOldestPendingOneNotTheOneShown)
{
    // Eleven messages arrive at time 0: m0 is shown at once and m1 to m9 fill the nine waiting
    // places. m10 would be the tenth waiting, so m1 is dropped.
    for (int index = 0; index <= 10; ++index) {
        GetParam().m_Add(m_Storage, QStringLiteral("m%1").arg(index));
    }
    QStringList shown;
    // The step must be shorter than the shortest display time, or a message could come and go
    // between two frames. The range must outlast the whole queue: the centre messages need 6200 +
    // 8 x 3100 + 3150 = 34150 ms.
    for (qint64 now = 0; now < 200000; now += 100) {
        frameAt(now);
        // Keeps the part after the last line break, which removes the speaker's header from
        // private messages and leaves centre messages whole.
        const QString text = GetParam().m_Shown(m_Storage).section(QLatin1Char('\n'), -1);
        // Records a text only when it differs from the last one recorded, so a message seen in
        // many frames is listed once.
        if (!text.isEmpty() && (shown.isEmpty() || shown.last() != text)) {
            shown.append(text);
        }
    }
    EXPECT_EQ(shown, (QStringList{"m0", "m2", "m3", "m4", "m5", "m6", "m7", "m8", "m9", "m10"}));
}

INSTANTIATE_TEST_SUITE_P(
    Queues, TTextStorageQueueTest,
    ::testing::Values(TQueueCase{
                          "centre",
                          [](TTextStorage &storage, const QString &text) { storage.addCentreMessage(text, TextRed); },
                          [](const TTextStorage &storage) { return storage.centreMessageText(); }},
                      TQueueCase{"private",
                                 [](TTextStorage &storage, const QString &text) {
                                     storage.addPrivateMessage(QStringLiteral("Gerda"), text, TextRed);
                                 },
                                 [](const TTextStorage &storage) { return storage.privateMessageText(); }}));

struct TNpcLineCase
{
    int m_Length;
    qint64 m_Duration;
};
void PrintTo(const TNpcLineCase &Case, std::ostream *os)
{
    *os << Case.m_Length << " characters";
}

class TNpcLineDurationTest : public TTextStorageTest, public ::testing::WithParamInterface<TNpcLineCase>
{
};

TEST_P(TNpcLineDurationTest, anNpcLineShouldStayFourSecondsAndAFractionPerCharacter)
{
    // The bubble has to be started for this speaker first, since lines under another name are
    // ignored.
    m_Storage.startNpcBubble(QStringLiteral("Oswald"), TextYellow, {100, 100, 7});
    m_Storage.addNpcBubbleText(QStringLiteral("Oswald"), QString(GetParam().m_Length, QLatin1Char('a')));
    frameAt(GetParam().m_Duration - 1);
    EXPECT_TRUE(m_Storage.isNpcBubbleActive());
    frameAt(GetParam().m_Duration);
    EXPECT_FALSE(m_Storage.isNpcBubbleActive());
}

// The duration is 4000 + length x 4000 / 256 in whole milliseconds, without doubling for the first
// line. 100 characters give 1562.5, cut to 1562, so 5562. An empty line is still shown for the
// full 4000.
INSTANTIATE_TEST_SUITE_P(Lengths, TNpcLineDurationTest,
                         ::testing::Values(TNpcLineCase{256, 8000}, TNpcLineCase{0, 4000}, TNpcLineCase{100, 5562}));

TEST_F(TTextStorageTest, theNpcBubbleShouldShowOnlyItsNpcsLinesEscapedWithColouredKeywords)
{
    // With this object alive the expected headers hold text ids such as speech_npc_header in place
    // of real wording, and the %2 stays unfilled. Tests without it compare only the end of a text.
    const testsupport::TIdTextsTranslation texts;
    m_Storage.startNpcBubble(QStringLiteral("<i>Oswald</i>"), TextYellow, {100, 100, 7});
    m_Storage.addNpcBubbleText(QStringLiteral("<i>Oswald</i>"), QStringLiteral("hi"));
    EXPECT_EQ(m_Storage.npcBubbleText(), QStringLiteral("speech_npc_header &lt;i&gt;Oswald&lt;/i&gt; %2<br>\nhi"))
        << "a name is shown as it is, never read as markup";

    m_Storage.startNpcBubble(QStringLiteral("Oswald"), TextYellow, {100, 100, 7});
    // A line under another name is neither shown nor put in the queue.
    m_Storage.addNpcBubbleText(QStringLiteral("Gerda"), QStringLiteral("I am not the NPC"));
    EXPECT_FALSE(m_Storage.isNpcBubbleActive());
    EXPECT_EQ(m_Storage.npcBubblePendingCount(), 0);

    // Typed angle brackets must come out escaped, while the font tag added for the {trade} keyword
    // must stay real markup. Escaping after the keywords were coloured would break that tag. The
    // braces themselves disappear.
    m_Storage.addNpcBubbleText(QStringLiteral("Oswald"), QStringLiteral("<b>1 < 2</b> {trade}"));
    EXPECT_TRUE(m_Storage.isNpcBubbleActive());
    EXPECT_EQ(m_Storage.npcBubbleColour(), TextYellow);
    EXPECT_TRUE(m_Storage.npcBubbleText().endsWith(
        QStringLiteral("<br>\n&lt;b&gt;1 &lt; 2&lt;/b&gt; <font color=\"#20a0ff\">trade</font>")))
        << m_Storage.npcBubbleText().toStdString();

    m_Storage.addNpcBubbleText(QStringLiteral("Oswald"), QStringLiteral("second"));
    EXPECT_EQ(m_Storage.npcBubblePendingCount(), 1);
    // Starting another NPC's bubble also removes the line on screen, unlike walking away, which
    // drops only the waiting ones.
    m_Storage.startNpcBubble(QStringLiteral("Bertha"), TextRed, {10, 10, 7});
    EXPECT_EQ(m_Storage.npcName(), QStringLiteral("Bertha"));
    EXPECT_EQ(m_Storage.npcBubblePendingCount(), 0) << "a new NPC drops the waiting lines";
    EXPECT_FALSE(m_Storage.isNpcBubbleActive());
}

TEST_F(TTextStorageTest, walkingAwayFromTheNpcShouldDropItsWaitingLinesButNotTheLineShown)
{
    auto pPlayer = std::make_shared<creatures::TCreature>();
    pPlayer->setPosition({100, 100, 7});
    // The storage is given the player once; later moves are made on the same shared object and
    // take effect with the next frame.
    m_Storage.onPlayerCreatureAddedToGameSession(pPlayer);
    m_Storage.startNpcBubble(QStringLiteral("Oswald"), TextYellow, {100, 100, 7});
    for (const char *line : {"one", "two", "three"}) {
        m_Storage.addNpcBubbleText(QStringLiteral("Oswald"), QString::fromLatin1(line));
    }
    // Three fields off on both axes and one floor up. Distance is taken per axis, so the diagonal
    // still counts as 3.
    pPlayer->setPosition({103, 97, 6});
    frameAt(100);
    EXPECT_EQ(m_Storage.npcBubblePendingCount(), 2) << "3 fields away, floors not compared: still listening";

    // Four fields on one axis is out of range, although the other axis and the floor match.
    pPlayer->setPosition({104, 100, 7});
    frameAt(200);
    EXPECT_EQ(m_Storage.npcBubblePendingCount(), 0);
    EXPECT_TRUE(m_Storage.npcBubbleText().endsWith(QStringLiteral("one")));
    // The line was added at time 0; 3 x 4000 / 256 = 46.875 is cut to 46, so it ends at 4046.
    frameAt(4045);
    EXPECT_TRUE(m_Storage.isNpcBubbleActive()) << "the line on screen runs its time: 3 x 4000 / 256 + 4000";
    frameAt(4046);
    EXPECT_FALSE(m_Storage.isNpcBubbleActive());
}

TEST_F(TTextStorageTest, oneSpeakerYellingTwiceFromOneFieldShouldGetOneBubble)
{
    // Lines join an existing bubble only when speaker, volume and field all match. The later calls
    // change the field and then the volume, and each gets a new bubble.
    m_Storage.addSpeechBubbleText(QStringLiteral("Gerda"), ESpeechVolume::Yell, QStringLiteral("help"), TextYellow,
                                  {100, 100, 7});
    m_Storage.addSpeechBubbleText(QStringLiteral("Gerda"), ESpeechVolume::Yell, QStringLiteral("now"), TextYellow,
                                  {100, 100, 7});
    ASSERT_EQ(m_Storage.speechBubbleCount(), 1);
    const auto pBubble = m_Storage.speechBubbleAt(0);
    EXPECT_EQ(pBubble->lines().size(), 2u);
    EXPECT_TRUE(pBubble->text().endsWith(QStringLiteral("HELP\nNOW")));

    m_Storage.addSpeechBubbleText(QStringLiteral("Gerda"), ESpeechVolume::Yell, QStringLiteral("here"), TextYellow,
                                  {101, 100, 7});
    EXPECT_EQ(m_Storage.speechBubbleCount(), 2) << "a step to another field";
    m_Storage.addSpeechBubbleText(QStringLiteral("Gerda"), ESpeechVolume::Say, QStringLiteral("here"), TextYellow,
                                  {101, 100, 7});
    EXPECT_EQ(m_Storage.speechBubbleCount(), 3) << "another volume";
    // With three bubbles the valid indices are 0 to 2; both ends are checked, including a negative
    // index.
    EXPECT_THROW(m_Storage.speechBubbleAt(3), std::out_of_range);
    EXPECT_THROW(m_Storage.speechBubbleAt(-1), std::out_of_range);
}

TEST_F(TTextStorageTest, aBubbleHeaderShouldNameTheSpeakerAndTheVolumeButNotForMonsters)
{
    const testsupport::TIdTextsTranslation texts;
    const struct
    {
        ESpeechVolume m_Volume;
        QString m_Text;
    } cases[] = {{ESpeechVolume::Whisper, "speech_bubble_volume_whisper Gerda %2\nhi"},
                 {ESpeechVolume::Say, "speech_bubble_volume_say Gerda %2\nhi"},
                 {ESpeechVolume::Yell, "speech_bubble_volume_yell Gerda %2\nHI"},
                 {ESpeechVolume::WithoutHeader, "hi"},
                 {ESpeechVolume::Cast, "speech_bubble_volume_cast Gerda %2\nhi"}};
    // Speaker and field stay the same, but each volume differs from those before, so every round
    // opens a new bubble at the end of the list instead of adding a line to an old one.
    for (const auto &bubble : cases) {
        m_Storage.addSpeechBubbleText(QStringLiteral("Gerda"), bubble.m_Volume, QStringLiteral("hi"), TextYellow,
                                      {100, 100, 7});
        EXPECT_EQ(m_Storage.speechBubbleAt(m_Storage.speechBubbleCount() - 1)->text(), bubble.m_Text);
    }
}

TEST_F(TTextStorageTest, theEleventhSpeakerShouldReplaceTheBubbleEndingFirst)
{
    // Speaker 4 says the shortest text, so its bubble ends first.
    for (int speaker = 0; speaker < 10; ++speaker) {
        const QString text(speaker == 4 ? 1 : 20, QLatin1Char('a'));
        m_Storage.addSpeechBubbleText(QStringLiteral("S%1").arg(speaker), ESpeechVolume::Say, text, TextYellow,
                                      {100, 100, 7});
    }
    // There is room for ten bubbles. The one to go is chosen by its end time, not its age, so S4
    // leaves and S0 stays. The new text is as short as S4's, yet the new bubble is kept and goes
    // to the end.
    m_Storage.addSpeechBubbleText(QStringLiteral("S10"), ESpeechVolume::Say, QStringLiteral("a"), TextYellow,
                                  {100, 100, 7});
    ASSERT_EQ(m_Storage.speechBubbleCount(), 10);
    QStringList speakers;
    for (int index = 0; index < m_Storage.speechBubbleCount(); ++index) {
        speakers.append(m_Storage.speechBubbleAt(index)->getSpeaker());
    }
    EXPECT_EQ(speakers, (QStringList{"S0", "S1", "S2", "S3", "S5", "S6", "S7", "S8", "S9", "S10"}));
}

TEST_F(TTextStorageTest, bubbleLinesShouldExpireOnTheirOwnButOnlyFromTheFront)
{
    m_Storage.addSpeechBubbleText(QStringLiteral("Gerda"), ESpeechVolume::Say, QString(100, QLatin1Char('a')),
                                  TextYellow, {100, 100, 7});
    frameAt(100);
    m_Storage.addSpeechBubbleText(QStringLiteral("Gerda"), ESpeechVolume::Say, QStringLiteral("b"), TextYellow,
                                  {100, 100, 7});
    // "b" has run out by now, but lines are removed only from the front, and the 100-character
    // line before it is still running. At 8000 both have run out and leave together.
    frameAt(4000);
    ASSERT_TRUE(m_Storage.hasSpeechBubbles());
    EXPECT_EQ(m_Storage.speechBubbleAt(0)->lines().size(), 2u) << "the later line expired behind an older one";
    frameAt(8000);
    EXPECT_FALSE(m_Storage.hasSpeechBubbles()) << "a bubble goes with its last line";
}

TEST_F(TTextStorageTest, clearingTheOldestTextShouldNeverTakeTheStatusLine)
{
    m_Storage.setStatusLine(QStringLiteral("status"), TextRed);
    // The status line is the only text present, so this call has nothing to take; the line then
    // runs its normal 5000 ms.
    m_Storage.clearOldestText();
    EXPECT_TRUE(m_Storage.isStatusLineActive());
    EXPECT_EQ(m_Storage.statusLineText(), QStringLiteral("status"));
    frameAt(4999);
    EXPECT_TRUE(m_Storage.isStatusLineActive());
    frameAt(5000);
    EXPECT_FALSE(m_Storage.isStatusLineActive());
}

TEST_F(TTextStorageTest, clearingTheOldestTextShouldTakeTheTextsInTheOrderTheyAppeared)
{
    m_Storage.addSpeechBubbleText(QStringLiteral("Gerda"), ESpeechVolume::Say, QStringLiteral("first"), TextYellow,
                                  {100, 100, 7});
    frameAt(10);
    m_Storage.addCentreMessage(QStringLiteral("second"), TextRed);
    m_Storage.setInfoText(QStringLiteral("second too"), TextRed); // same start: the info text goes first
    frameAt(20);
    m_Storage.startNpcBubble(QStringLiteral("Oswald"), TextYellow, {100, 100, 7});
    m_Storage.addNpcBubbleText(QStringLiteral("Oswald"), QStringLiteral("third"));
    // Queued behind "second" and not yet shown, so it is no candidate for clearOldestText().
    m_Storage.addCentreMessage(QStringLiteral("waiting"), TextRed);

    m_Storage.clearOldestText();
    m_Storage.clearOldestText(); // a cleared line is not shown any more, even before the next frame
    // The first call took the speech line, which started at 0, but its bubble is counted until the
    // next frame removes it.
    EXPECT_EQ(m_Storage.speechBubbleCount(), 1);
    EXPECT_FALSE(m_Storage.isInfoTextActive());
    EXPECT_TRUE(m_Storage.isCentreMessageActive());
    // Ends "second", which started at 10. The queue moves on only with a frame, so the area is
    // empty now and the next call takes the NPC line from 20, not "waiting".
    m_Storage.clearOldestText();
    EXPECT_FALSE(m_Storage.isCentreMessageActive());
    EXPECT_TRUE(m_Storage.isNpcBubbleActive());
    m_Storage.clearOldestText();
    EXPECT_FALSE(m_Storage.isNpcBubbleActive());

    frameAt(30);
    EXPECT_FALSE(m_Storage.hasSpeechBubbles()) << "the cleared line is dropped by the next frame";
    EXPECT_EQ(m_Storage.centreMessageText(), QStringLiteral("waiting")) << "the queue's next text follows";
}

} // namespace
} // namespace velmo::chat

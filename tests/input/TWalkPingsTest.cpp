#include <optional>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "input/TWalkPings.h"

namespace velmo::input {
namespace {

using shared::TMilliseconds;

/// What the walk and the connection do, in their order: the walk's message with steps ('s') or a
/// stop ('t'); a ping going out ('p') or one going out unheard of by the walk ('u'); an answer
/// ('a'), to the oldest ping on its way, or one that ends every ping on its way ('A'), which went
/// out over the oldest while it was overdue. Each comes 100 ms after the one before. Then what the
/// answers prove: how many of the walk's messages the world has read, and since when it has the
/// steps sent last; and how many of them measured the line.
struct TPingsAndAnswers
{
    const char *m_Name;
    const char *m_Events;
    quint64 m_MessagesRead;
    std::optional<qint64> m_StepsReadAt;
    int m_Measures = 0;
};

void PrintTo(const TPingsAndAnswers &Row, std::ostream *pStream)
{
    *pStream << Row.m_Name;
}

class TWalkPingsTest : public ::testing::TestWithParam<TPingsAndAnswers>
{
};

TEST_P(TWalkPingsTest, anAnswerShouldProveReadWhatWentOutBeforeItsPing)
{
    TWalkPings pings;
    std::vector<TMilliseconds> onTheirWay;
    TMilliseconds now{0};
    int measures = 0;
    for (const char *event = GetParam().m_Events; *event != '\0'; ++event) {
        now += TMilliseconds(100);
        switch (*event) {
        case 's':
        case 't':
            pings.messageSent(*event == 's');
            break;
        case 'p':
            pings.pingSent(now);
            onTheirWay.push_back(now);
            break;
        case 'u':
            onTheirWay.push_back(now);
            break;
        case 'a':
        case 'A': {
            ASSERT_FALSE(onTheirWay.empty());
            const TMilliseconds endsUpTo = *event == 'a' ? onTheirWay.front() : onTheirWay.back();
            measures += pings.pingAnswered(onTheirWay.front(), endsUpTo, now).m_Measures ? 1 : 0;
            onTheirWay.erase(onTheirWay.begin(), *event == 'a' ? onTheirWay.begin() + 1 : onTheirWay.end());
            break;
        }
        }
    }
    EXPECT_EQ(measures, GetParam().m_Measures) << "answers that measure the line";
    EXPECT_EQ(pings.isPingOutstanding(), !onTheirWay.empty());
    EXPECT_EQ(pings.messagesRead(), GetParam().m_MessagesRead);
    EXPECT_EQ(pings.stepsReadAt(), GetParam().m_StepsReadAt ? std::optional<TMilliseconds>(*GetParam().m_StepsReadAt)
                                                            : std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Events, TWalkPingsTest,
    ::testing::Values(TPingsAndAnswers{"noAnswerYet", "sp", 0, std::nullopt},
                      TPingsAndAnswers{"aPingBehindTheSteps", "spa", 1, 300, 1},
                      TPingsAndAnswers{"aPingBeforeTheSteps", "psa", 0, std::nullopt, 1},
                      TPingsAndAnswers{"aPingBeforeAStopAndOneBehindIt", "sptpaa", 2, 500, 2},
                      TPingsAndAnswers{"newStepsSinceTheAnswer", "spas", 1, std::nullopt, 1},
                      TPingsAndAnswers{"aPingUnheardOfBeforeTheOneBehindTheSteps", "uspaa", 1, 500, 1},
                      TPingsAndAnswers{"onlyAPingUnheardOf", "sua", 0, std::nullopt},
                      TPingsAndAnswers{"anAnswerEndingAPingSentOverItProvesOnlyWhatTheOldestDoes", "spspA", 1,
                                       std::nullopt},
                      TPingsAndAnswers{"thePingAfterAnAnswerThatEndedTwoMeasuresAgain", "spspAspa", 3, 800, 1}),
    [](const ::testing::TestParamInfo<TPingsAndAnswers> &Info) { return std::string(Info.param.m_Name); });

} // namespace
} // namespace velmo::input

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
/// ('a'), to the oldest ping on its way. Each comes 100 ms after the one before. Then what the
/// answers prove: how many of the walk's messages the world has read, and since when it has the
/// steps sent last.
struct TPingsAndAnswers
{
    const char *m_Name;
    const char *m_Events;
    quint64 m_MessagesRead;
    std::optional<qint64> m_StepsReadAt;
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
            ASSERT_FALSE(onTheirWay.empty());
            pings.pingAnswered(onTheirWay.front(), now);
            onTheirWay.erase(onTheirWay.begin());
            break;
        }
    }
    EXPECT_EQ(pings.messagesRead(), GetParam().m_MessagesRead);
    EXPECT_EQ(pings.stepsReadAt(), GetParam().m_StepsReadAt ? std::optional<TMilliseconds>(*GetParam().m_StepsReadAt)
                                                            : std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Events, TWalkPingsTest,
    ::testing::Values(TPingsAndAnswers{"noAnswerYet", "sp", 0, std::nullopt},
                      TPingsAndAnswers{"aPingBehindTheSteps", "spa", 1, 300},
                      TPingsAndAnswers{"aPingBeforeTheSteps", "psa", 0, std::nullopt},
                      TPingsAndAnswers{"aPingBeforeAStopAndOneBehindIt", "sptpaa", 2, 500},
                      TPingsAndAnswers{"newStepsSinceTheAnswer", "spas", 1, std::nullopt},
                      TPingsAndAnswers{"aPingUnheardOfBeforeTheOneBehindTheSteps", "uspaa", 1, 500},
                      TPingsAndAnswers{"onlyAPingUnheardOf", "sua", 0, std::nullopt}),
    [](const ::testing::TestParamInfo<TPingsAndAnswers> &Info) { return std::string(Info.param.m_Name); });

} // namespace
} // namespace velmo::input

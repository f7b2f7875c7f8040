/*
 * Pins the table of rule violation reasons that belongs to each report type. One test compares the
 * codes in list order, the other compares list sizes and the text ids of selected rows, mostly the
 * first and last.
 */
#include <gtest/gtest.h>
#include "reporting/TRuleViolationReason.h"
using namespace velmo::reporting;

namespace {

std::vector<int> reasonCodes(int reportType)
{
    std::vector<int> codes;
    // The codes keep the order of the list, including repeats, so a moved row changes the result.
    for (const TRuleViolationReason &reason : ruleViolationReasonsForReportType(reportType)) {
        codes.push_back(reason.m_ReasonCode);
    }
    return codes;
}

TEST(TRuleViolationReasonTest, EachReportTypeOffersItsReasonCodesInListOrder)
{
    // Several reasons share a code; a shifted row would send the wrong reason to the staff.
    EXPECT_EQ(reasonCodes(0), (std::vector<int>{0, 0, 0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 4}));
    // Codes 0 to 4 belong to type 0 and 5 to 20 to type 1, with no overlap between these two
    // lists.
    EXPECT_EQ(reasonCodes(1), (std::vector<int>{5,  5,  5,  5,  5,  5,  6,  6,  7,  7,  7,  8,  8,  9,
                                                10, 11, 12, 13, 14, 15, 15, 16, 17, 18, 19, 20, 20, 20}));
    // Code 13 is also in the list for type 1, so a code alone does not tell the report type.
    EXPECT_EQ(reasonCodes(2), (std::vector<int>{13}));
    // An unknown type gives an empty list and no exception, unlike the report handler, which
    // throws for it.
    EXPECT_TRUE(reasonCodes(3).empty());
    EXPECT_TRUE(reasonCodes(-1).empty());
}

TEST(TRuleViolationReasonTest, TextsAreTheTranslatedIdsOfTheReportTypesOwnExamples)
{
    const std::vector<TRuleViolationReason> names = ruleViolationReasonsForReportType(0);
    const std::vector<TRuleViolationReason> statements = ruleViolationReasonsForReportType(1);
    const std::vector<TRuleViolationReason> bots = ruleViolationReasonsForReportType(2);
    // The sizes are asserted because the fixed indexes below, up to 14 and 27, would otherwise
    // read past the end.
    ASSERT_EQ(names.size(), 15u);
    ASSERT_EQ(statements.size(), 28u);
    ASSERT_EQ(bots.size(), 1u);
    // The same caption explains itself differently for a name and for a statement.
    EXPECT_EQ(names[0].m_Caption, "insulting_reason_caption");
    EXPECT_EQ(names[0].m_Example, "insulting_name_example");
    EXPECT_EQ(statements[0].m_Caption, "insulting_reason_caption");
    EXPECT_EQ(statements[0].m_Example, "insulting_statement_example");
    // Checking the last rows as well as the first exposes a text that slipped by one row in
    // between.
    EXPECT_EQ(names[14].m_Caption, "supporting_rule_violation_reason_caption");
    EXPECT_EQ(statements[27].m_Caption, "right_third_party_reason_caption");
    EXPECT_EQ(statements[27].m_Example, "right_third_party_statement_example");
    EXPECT_EQ(bots[0].m_Caption, "using_unofficial_software_to_play_reason_caption");
    EXPECT_EQ(bots[0].m_Example, "using_unofficial_software_to_play_bot_example");
}

} // namespace

/*
 * Holds one constant table of reasons for each report type and turns the matching one into
 * translated entries on request. A row pairs two translation ids with the code meant for the
 * server, and the row order is the order of the returned list. The switch picks the table by
 * report type, and a template then looks up the texts row by row, so they follow the translators
 * installed at the time of the call.
 */
#include "reporting/TRuleViolationReason.h"
#include <QCoreApplication>
#include "reporting/ERuleViolationReportType.h"
namespace velmo::reporting {
namespace {

// Holds translation ids rather than texts, because the tables are constants while the text depends
// on the language in use when qtTrId runs.
struct TReasonRow
{
    const char *m_CaptionId;
    const char *m_ExampleId;
    // Not unique within a table, so a code alone does not lead back to one caption: 0 stands for
    // six rows of NameReasons.
    int m_ReasonCode;
};

// Uses codes 0 to 4. Rows with the same code differ only in their texts, so a report with code 2
// does not show which of the three advertising rows was picked.
const TReasonRow NameReasons[] = {
    {"insulting_reason_caption", "insulting_name_example", 0},
    {"racist_reason_caption", "racist_name_example", 0},
    {"sexually_related_reason_caption", "sexually_related_name_example", 0},
    {"drug_related_reason_caption", "drug_related_name_example", 0},
    {"harassing_reason_caption", "harassing_name_example", 0},
    {"generally_objectionable_reason_caption", "generally_objectionable_name_example", 0},
    {"parts_of_sentence_reason_caption", "parts_of_sentence_name_example", 1},
    {"badly_formatted_words_reason_caption", "badly_formatted_words_name_example", 1},
    {"nonsensical_combination_of_letters_reason_caption", "nonsensical_combination_of_letters_name_example", 1},
    {"advertising_brand_reason_caption", "advertising_brand_name_example", 2},
    {"advertising_rl_reason_caption", "advertising_rl_name_example", 2},
    {"advertising_money_reason_caption", "advertising_money_name_example", 2},
    {"religious_political_reason_caption", "religious_political_name_example", 3},
    {"not_lore_reason_caption", "not_lore_name_example", 3},
    {"supporting_rule_violation_reason_caption", "supporting_rule_violation_name_example", 4},
};

// Uses codes 5 to 20, following on from the name table without overlap. A caption found in both
// tables has a different code and example in each: insulting_reason_caption has 0 there and 5
// here.
const TReasonRow StatementReasons[] = {
    {"insulting_reason_caption", "insulting_statement_example", 5},
    {"racist_reason_caption", "racist_statement_example", 5},
    {"sexually_related_reason_caption", "sexually_related_statement_example", 5},
    {"drug_related_reason_caption", "drug_related_statement_example", 5},
    {"harassing_reason_caption", "harassing_statement_example", 5},
    {"generally_objectionable_reason_caption", "generally_objectionable_statement_example", 5},
    {"duplicated_statement_reason_caption", "duplicated_statement_statement_example", 6},
    {"badly_formatted_nonsensical_reason_caption", "badly_formatted_nonsensical_statement_example", 6},
    {"advertising_brand_reason_caption", "advertising_brand_statement_example", 7},
    {"advertising_rl_reason_caption", "advertising_rl_statement_example", 7},
    {"advertising_money_reason_caption", "advertising_money_statement_example", 7},
    {"religious_political_reason_caption", "religious_political_statement_example", 8},
    {"off_topic_reason_caption", "off_topic_statement_example", 8},
    {"violating_language_restriction_reason_caption", "violating_language_restriction_statement_example", 9},
    {"disclosing_personal_data_reason_caption", "disclosing_personal_data_statement_example", 10},
    {"supporting_rule_violation_reason_caption", "supporting_rule_violation_statement_example", 11},
    {"bug_abuse_reason_caption", "bug_abuse_statement_example", 12},
    {"using_unofficial_software_to_play_reason_caption", "using_unofficial_software_to_play_statement_example", 13},
    {"pretending_to_be_dunmark_reason_caption", "pretending_to_be_dunmark_statement_example", 14},
    {"wrong_information_about_dunmark_reason_caption", "wrong_information_about_dunmark_statement_example", 15},
    {"boycott_dunmark_reason_caption", "boycott_dunmark_statement_example", 15},
    {"false_information_to_dunmark_reason_caption", "false_information_to_dunmark_statement_example", 16},
    {"account_trading_sharing_reason_caption", "account_trading_sharing_statement_example", 17},
    {"account_theft_reason_caption", "account_theft_statement_example", 18},
    {"attacking_dunmark_reason_caption", "attacking_dunmark_statement_example", 19},
    {"applicable_law_reason_caption", "applicable_law_statement_example", 20},
    {"velmo_service_agreement_reason_caption", "velmo_service_agreement_statement_example", 20},
    {"right_third_party_reason_caption", "right_third_party_statement_example", 20},
};

// The single row reuses the caption and code 13 from the statement table with its own example, so
// code 13 alone does not tell a bot report from a statement report.
const TReasonRow BotReasons[] = {
    {"using_unofficial_software_to_play_reason_caption", "using_unofficial_software_to_play_bot_example", 13},
};

// N is deduced from the array, so an added row is picked up without a count to maintain; it is 15
// for NameReasons and 1 for BotReasons.
template <std::size_t N> std::vector<TRuleViolationReason> translated(const TReasonRow (&rows)[N])
{
    std::vector<TRuleViolationReason> reasons;
    reasons.reserve(N);
    for (const TReasonRow &row : rows) {
        // When no translation is found, qtTrId returns the id itself, so a missing text shows as
        // its id and not as a blank entry.
        reasons.push_back(TRuleViolationReason{qtTrId(row.m_CaptionId), qtTrId(row.m_ExampleId), row.m_ReasonCode});
    }
    return reasons;
}

} // namespace

std::vector<TRuleViolationReason> ruleViolationReasonsForReportType(int ReportType)
{
    switch (ReportType) {
    case REPORT_TYPE_NAME:
        return translated(NameReasons);
    case REPORT_TYPE_STATEMENT:
        return translated(StatementReasons);
    case REPORT_TYPE_BOT:
        return translated(BotReasons);
    default:
        // An unknown type gives an empty list and no exception, unlike reportRuleViolation, which
        // throws for it.
        return {};
    }
}

} // namespace velmo::reporting

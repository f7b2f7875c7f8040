#pragma once
namespace velmo::reporting {

/// What a rule-violation report is about.
enum ERuleViolationReportType : int {
    REPORT_TYPE_NAME = 0,      ///< The character's name.
    REPORT_TYPE_STATEMENT = 1, ///< A chat statement.
    REPORT_TYPE_BOT = 2,       ///< Playing with unofficial software.
};

} // namespace velmo::reporting

/*
 * Numbers the bug report categories that callers pass on as plain ints.
 */
#pragma once
namespace velmo::reporting {

enum EBugReportCategory : int {
    CATEGORY_MAP = 0,
    CATEGORY_TYPO = 1,
    CATEGORY_TECHNICAL = 2,
    CATEGORY_OTHER = 3,
};

} // namespace velmo::reporting

#pragma once
#include <vector>
#include <QString>
namespace velmo::reporting {

/// One reason the player can pick for a rule-violation report.
struct TRuleViolationReason
{
    QString m_Caption;
    /// Shown as the reason's description.
    QString m_Example;
    /// Sent to the server, 0 to 20; several reasons share a code. -1 while none is chosen.
    int m_ReasonCode = -1;
};

/// The reasons offered for a report type, in the order the dialog lists them, with translated
/// texts; built anew on every call so a changed language shows at once. Empty for a report
/// type outside 0 to 2.
std::vector<TRuleViolationReason> ruleViolationReasonsForReportType(int ReportType);

} // namespace velmo::reporting

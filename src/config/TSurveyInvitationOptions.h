#pragma once
#include <tuple>
#include <QtGlobal>
namespace velmo::config {

/// The last survey invitation and what became of it.
struct TSurveyInvitationOptions
{
    quint32 m_Id = 0;
    int m_Status = 2; ///< 0 to 2

    auto tie() const { return std::tie(m_Id, m_Status); }
    bool operator==(const TSurveyInvitationOptions &other) const { return tie() == other.tie(); }
    bool operator!=(const TSurveyInvitationOptions &other) const { return !(*this == other); }
};

} // namespace velmo::config

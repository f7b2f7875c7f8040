/*
 * Holds a survey invitation as a plain value that can be compared and stored in a QVariant.
 */
#pragma once
#include <tuple>
#include <QMetaType>
#include <QString>
#include <QtGlobal>
namespace velmo::authentication {

/// A survey the login answer invites the user to.
struct TSurveyInformation
{
    quint64 m_Id = 0;
    QString m_InvitationText;
    QString m_InvitationToken;
    quint64 m_EndTimestamp = 0;

    // Both comparison operators build on this list, so a new field counts in them only once it is
    // added here.
    auto tie() const { return std::tie(m_Id, m_InvitationText, m_InvitationToken, m_EndTimestamp); }
    bool operator==(const TSurveyInformation &other) const { return tie() == other.tie(); }
    bool operator!=(const TSurveyInformation &other) const { return !(*this == other); }
};

} // namespace velmo::authentication

Q_DECLARE_METATYPE(velmo::authentication::TSurveyInformation)

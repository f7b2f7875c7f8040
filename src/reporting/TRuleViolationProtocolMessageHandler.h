#pragma once
#include <QObject>
#include <QString>
#include "protocol/ProtocolMetaTypes.h"
#include "velmoprotobuf/client-messages.pb.h"
#include "velmoprotobuf/server-messages.pb.h"
namespace velmo::reporting {

/// Builds the rule-violation report for the server and notices the server's confirmation of it.
class TRuleViolationProtocolMessageHandler : public QObject
{
    Q_OBJECT
public:
    TRuleViolationProtocolMessageHandler() = default;

    /// A report type outside 0 to 2 or a reason code outside 0 to 20 (-1 is "none chosen")
    /// raises std::invalid_argument "Invalid enum value" and sends nothing.
    virtual void reportRuleViolation(int ReportType, int ReasonCode, const QString &CharacterName,
                                     const QString &Comment, const QString &Translation, quint32 StatementId);

public Q_SLOTS:
    /// The server confirms a report with a message of mode 38; every other mode is not ours.
    virtual void handleMessageMessage(const velmo::protobuf::protocol::GameserverMessageMessage &MessageMessage);

Q_SIGNALS:
    void ruleViolationReportConfirmed();
    void sendRuleViolationReport(
        const velmo::protobuf::protocol::GameclientMessageRuleViolationReport &RuleViolationReportMessage);
};

} // namespace velmo::reporting

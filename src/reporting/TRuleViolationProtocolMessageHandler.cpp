/*
 * Turns the player's choices into one protobuf report and watches incoming server messages for the
 * confirmation. The two directions share no state: a confirmation is recognised by its mode alone
 * and is not matched to a particular report.
 */
#include "reporting/TRuleViolationProtocolMessageHandler.h"
#include <stdexcept>
#include "protocol/ProtocolEnumConverters.h"
namespace velmo::reporting {
namespace {

constexpr int RuleViolationReportConfirmationMode = 38;

protobuf::protocol::ERuleViolationReportType toReportType(int ReportType)
{
    // The int comes from the caller unchecked, so it is tested here before the cast; 3, for
    // example, throws.
    if (!protobuf::protocol::ERuleViolationReportType_IsValid(ReportType)) {
        throw std::invalid_argument("Invalid enum value");
    }
    return static_cast<protobuf::protocol::ERuleViolationReportType>(ReportType);
}

} // namespace

void TRuleViolationProtocolMessageHandler::reportRuleViolation(int ReportType, int ReasonCode,
                                                               const QString &CharacterName, const QString &Comment,
                                                               const QString &Translation, quint32 StatementId)
{
    protobuf::protocol::GameclientMessageRuleViolationReport message;
    // This conversion and the reason's can both throw. They run before the emit, so a bad value
    // sends nothing and the half-filled local message is dropped.
    message.set_report_type(toReportType(ReportType));
    message.set_reason(protocol::convertReportReasonToProtobuf(ReasonCode));
    message.set_character_name(CharacterName.toStdString());
    message.set_comment(Comment.toStdString());
    message.set_detail_text(Translation.toStdString());
    // Set even when 0: the wire writer, not this handler, decides what a report type carries.
    message.set_chat_message_id(StatementId);
    Q_EMIT sendRuleViolationReport(message);
}

void TRuleViolationProtocolMessageHandler::handleMessageMessage(
    const protobuf::protocol::GameserverMessageMessage &MessageMessage)
{
    if (static_cast<int>(MessageMessage.mode()) == RuleViolationReportConfirmationMode) {
        Q_EMIT ruleViolationReportConfirmed();
    }
}

} // namespace velmo::reporting

/*
 * Fills protobuf bug reports and hands them out through the sendBugReport signal. Both report
 * methods start from an empty message, let the shared helper set category and comment, add their
 * own sub-message and emit last, so listeners get a finished report.
 */
#include "reporting/TBugReportProtocolMessageHandler.h"
#include <stdexcept>
#include "protocol/ProtobufPositionHelpers.h"
#include "reporting/EBugReportCategory.h"
namespace velmo::reporting {

void setBugReportCategoryAndComment(protobuf::protocol::GameclientMessageBugReport &Message, int Category,
                                    const QString &Comment)
{
    // Checked before the first setter, so a throw leaves the message untouched. The cast below
    // depends on it, as protobuf's enum setters expect a declared value.
    if (!protobuf::protocol::EBugReportCategory_IsValid(Category)) {
        throw std::invalid_argument("Invalid enum value");
    }
    Message.set_category(static_cast<protobuf::protocol::EBugReportCategory>(Category));
    Message.set_comment(Comment.toStdString());
}

void TBugReportProtocolMessageHandler::reportMapBug(const QString &Comment,
                                                    const worldmap::TWorldMapCoordinate &Coordinate)
{
    protobuf::protocol::GameclientMessageBugReport message;
    setBugReportCategoryAndComment(message, CATEGORY_MAP, Comment);
    // Calling mutable_position creates the sub-message and marks it as present in the report.
    protocol::setProtobufCoordinate(*message.mutable_position(), Coordinate);
    Q_EMIT sendBugReport(message);
}

void TBugReportProtocolMessageHandler::reportTypo(const QString &Comment, const QString &SpeakerName,
                                                  const QString &Text)
{
    protobuf::protocol::GameclientMessageBugReport message;
    setBugReportCategoryAndComment(message, CATEGORY_TYPO, Comment);
    // The typo record's first field carries the speaker, its second the text.
    protobuf::protocol::TypoReport *pTypo = message.mutable_typo();
    pTypo->set_typo(SpeakerName.toStdString());
    pTypo->set_correction(Text.toStdString());
    Q_EMIT sendBugReport(message);
}

} // namespace velmo::reporting

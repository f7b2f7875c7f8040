#pragma once
#include <QObject>
#include <QString>
#include "protocol/ProtocolMetaTypes.h"
#include "velmoprotobuf/client-messages.pb.h"
#include "worldmap/TWorldMapCoordinate.h"
namespace velmo::reporting {

/// Sets category and comment of a bug report; a category outside 0 to 3 raises
/// std::invalid_argument "Invalid enum value" and leaves the message as it was.
void setBugReportCategoryAndComment(protobuf::protocol::GameclientMessageBugReport &Message, int Category,
                                    const QString &Comment);

/// Builds the bug reports that carry more than a comment: a map bug and a typo. The report
/// dialog sends the comment-only ones itself through sendBugReport.
class TBugReportProtocolMessageHandler : public QObject
{
    Q_OBJECT
public:
    TBugReportProtocolMessageHandler() = default;

    virtual void reportMapBug(const QString &Comment, const worldmap::TWorldMapCoordinate &Coordinate);
    virtual void reportTypo(const QString &Comment, const QString &SpeakerName, const QString &Text);

Q_SIGNALS:
    void sendBugReport(const velmo::protobuf::protocol::GameclientMessageBugReport &BugReportMessage);
};

} // namespace velmo::reporting

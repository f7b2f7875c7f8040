/*
 * Declares stateless pairs of functions that turn four option structs into JSON objects and back.
 * A read takes no current options and returns a whole new struct, so values already in force
 * cannot fill gaps in the object. Both halves of a pair must change together when a member does.
 */
#pragma once
#include <QJsonObject>
#include "config/TChatOptions.h"
#include "config/TNetworkOptions.h"
#include "config/TSurveyInvitationOptions.h"
#include "config/TWhiteBlacklistOptions.h"
namespace velmo::config {

/// The fresh-record groups "chatOptions", "whiteBlacklistOptions", "survey" and "networkOptions".
class TCommunicationOptionsJson
{
public:
    static TChatOptions readChat(const QJsonObject &object);
    static QJsonObject writeChat(const TChatOptions &options);
    static TWhiteBlacklistOptions readWhiteBlacklist(const QJsonObject &object);
    static QJsonObject writeWhiteBlacklist(const TWhiteBlacklistOptions &options);
    static TSurveyInvitationOptions readSurvey(const QJsonObject &object);
    static QJsonObject writeSurvey(const TSurveyInvitationOptions &options);
    static TNetworkOptions readNetwork(const QJsonObject &object);
    static QJsonObject writeNetwork(const TNetworkOptions &options);
};

} // namespace velmo::config

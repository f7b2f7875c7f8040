/*
 * Chooses the hint class from the "type" member, lets that class read the rest of the object, and
 * stamps the result with the replay time. The creators leave the timestamp alone, so it is set
 * here in one place for the hints of all kinds.
 */
#include "SessiondumpHintFactory.h"
#include <QString>
#include "tutorial/SessiondumpHintJson.h"
#include "tutorial/TSessiondumpHintCondition.h"
#include "tutorial/TSessiondumpHintSkipTo.h"
#include "tutorial/TSessiondumpHintSwitchChannel.h"
#include "tutorial/TSessiondumpHintTutorialProgress.h"

namespace velmo::tutorial {

std::shared_ptr<TSessiondumpHintBase> createSessiondumpHintFromJsonObject(const QJsonObject &hint, qint64 time,
                                                                          const TSessiondumpHintChatChannels &channels)
{
    const QString type = requireString(hint, QStringLiteral("type"));
    std::shared_ptr<TSessiondumpHintBase> pHint;
    if (type == QLatin1String("SKIP_TO")) {
        pHint = TSessiondumpHintSkipTo::createFromJsonObject(hint);
    } else if (type == QLatin1String("SWITCH_CHANNEL")) {
        pHint = TSessiondumpHintSwitchChannel::createFromJsonObject(hint, channels);
    } else if (type == QLatin1String("TUTORIAL_PROGRESS")) {
        pHint = TSessiondumpHintTutorialProgress::createFromJsonObject(hint);
    } else if (type == QLatin1String("CONDITION")) {
        pHint = TSessiondumpHintCondition::createFromJsonObject(hint);
    }
    // An unknown type matches no branch, and a CONDITION with an unknown condition type comes back
    // empty too, so the pointer is tested before use.
    if (pHint) {
        pHint->setTimestamp(time);
    }
    return pHint;
}

} // namespace velmo::tutorial

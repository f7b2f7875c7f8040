#pragma once
#include <QString>
#include <QUrl>
#include "game/TSessiondumpGameSessionMetaInfo.h"
namespace velmo::game {

/// The tutorial: a replay with hints, played for one character. Holds the session key; never
/// log it.
class TTutorialSessiondumpGameSessionMetaInfo : public TSessiondumpGameSessionMetaInfo
{
public:
    int getType() const override { return TutorialSessiondump; }

    QString m_CharacterName;
    bool m_IsMale = false;
    QUrl m_ProgressUploadUrl;
    QString m_SessionKey;
};

} // namespace velmo::game

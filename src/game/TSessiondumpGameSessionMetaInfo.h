#pragma once
#include <QString>
#include "game/TGameSessionMetaInfo.h"
namespace velmo::game {

/// A replay of a recorded session.
class TSessiondumpGameSessionMetaInfo : public TGameSessionMetaInfo
{
public:
    int getType() const override { return Sessiondump; }

    QString m_DumpFileName;
    double m_TimeLapseFactor = 1.0;
};

} // namespace velmo::game

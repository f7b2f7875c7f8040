#pragma once
#include <map>
#include <QString>
#include <QtGlobal>
namespace velmo::shared {

// Image-provider URLs of strip frames, built from game values. Flag values count from 1 (0 is
// no flag, an empty URL: the view shows nothing); plain ids are frame numbers as they are.
QString imageSourceForRiskinessFlag(bool risky);
QString imageSourceForSummonFlag(quint8 flag);
QString imageSourceForPlayerKillerFlag(quint8 flag);
QString imageSourceForPartyFlag(quint8 flag);
QString imageSourceForGuildFlag(quint8 flag);
QString imageSourceForSpeechFlag(quint8 flag);
QString imageSourceForPlayerState(int state);
QString imageSourceForPlayerStatePlayerKillerFlag(quint8 flag);
QString imageSourceForPlayerStateGuildWarFlag(bool atWar);
QString imageSourceForMinimapMarker(quint8 marker);
QString imageSourceForSpellIcon(quint8 icon);
QString imageSourceForSpellGroup(quint8 group);
QString imageSourceForPremiumIcon(quint8 icon);
QString imageSourceForImbuementIcon(int icon);

} // namespace velmo::shared

#pragma once
#include <QColor>
// Colours shared by the chat, the HUD, the creature frames, the skills widget and the window.
namespace velmo::shared::colors {

inline const QColor DefaultText(240, 240, 240);
inline const QColor ErrorText(248, 96, 96);
inline const QColor Green(0, 240, 0);
inline const QColor LightBlue(96, 248, 248);
inline const QColor Yellow(240, 240, 0);
inline const QColor OnMapOrange(255, 102, 0);
inline const QColor ConsoleOrange(240, 180, 0);
inline const QColor ConsolePurple(160, 160, 255);
inline const QColor TextBlue(32, 160, 255);

inline const QColor FrameHighlight(Qt::white);
inline const QColor FrameAttackTarget(Qt::red);
inline const QColor FrameAttackTargetHighlighted(255, 128, 128);
inline const QColor FrameFollowTarget(Qt::green);
inline const QColor FrameFollowTargetHighlighted(128, 255, 128);

inline const QColor SkillDarkRed(192, 0, 0);
inline const QColor SkillDarkGreen(0, 192, 0);
inline const QColor SkillRed(255, 0, 0);
inline const QColor SkillOrange(192, 96, 0);
inline const QColor SkillGreen(0, 255, 0);

inline const QColor ImageStripError(Qt::red);
inline const QColor CreatureHud(192, 192, 192);
/// The client window outside the game: from its creation and in the game window's login state.
inline const QColor GameWindowOutside(0x04, 0x10, 0x20);

} // namespace velmo::shared::colors

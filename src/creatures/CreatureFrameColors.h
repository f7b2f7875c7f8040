#pragma once
#include <QColor>
namespace velmo::creatures {

// The frames that the creature storage paints on the highlighted, followed and attacked
// creatures. White alone marks the mouse highlight.
inline const QColor creatureFrameHighlightColor{Qt::white};
inline const QColor creatureFrameAttackColor{Qt::red};
inline const QColor creatureFrameAttackHighlightColor{255, 128, 128};
inline const QColor creatureFrameFollowColor{Qt::green};
inline const QColor creatureFrameFollowHighlightColor{128, 255, 128};

} // namespace velmo::creatures

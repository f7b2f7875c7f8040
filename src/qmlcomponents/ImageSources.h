#pragma once
#include <QString>
#include <QtGlobal>
namespace velmo::qmlcomponents {

/// The icon of a spell group as an image-provider URL; empty for group 0, which is no group.
QString imageSourceForSpellGroup(quint8 group);
/// The spell icon with that frame number.
QString imageSourceForSpellIcon(quint8 icon);
/// An imbuement's icon as an image-provider URL.
QString imageSourceForImbuementIcon(int icon);

/// The number of whole frames in the spell-icon strip; 0 until the image providers are
/// registered. Process-wide, GUI thread only.
int spellIconCount();
void setSpellIconCount(int count);

} // namespace velmo::qmlcomponents

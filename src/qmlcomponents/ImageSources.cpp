/*
 * Builds the image-provider URLs from which icons are loaded, each made of a provider id and a
 * frame number, and keeps the spell-icon count as plain process-wide state without any locking.
 */
#include "ImageSources.h"

namespace velmo::qmlcomponents {
namespace {

int s_SpellIconCount = 0;

QString imageSource(const char *providerId, int frame)
{
    return QStringLiteral("image://%1/%2").arg(QLatin1String(providerId)).arg(frame);
}

} // namespace

// Group 3, for example, asks for frame 2 of the strip.
QString imageSourceForSpellGroup(quint8 group)
{
    // Group ids start at 1 while the strip's frames start at 0.
    return group == 0 ? QString() : imageSource("spellgroup-icons", group - 1);
}

QString imageSourceForSpellIcon(quint8 icon)
{
    return imageSource("spell-icons", icon);
}

QString imageSourceForImbuementIcon(int icon)
{
    return imageSource("imbuement-icons", icon);
}

int spellIconCount()
{
    return s_SpellIconCount;
}

void setSpellIconCount(int count)
{
    s_SpellIconCount = count;
}

} // namespace velmo::qmlcomponents

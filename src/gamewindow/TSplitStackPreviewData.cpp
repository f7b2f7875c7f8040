/*
 * Stores the previewed object and amount, and emits one signal for both, after both are set, so
 * listeners never read a half-updated pair; an unchanged pair emits nothing.
 */
#include "gamewindow/TSplitStackPreviewData.h"

namespace velmo::gamewindow {

TSplitStackPreviewData::TSplitStackPreviewData(QObject *parent) : QObject(parent) {}

void TSplitStackPreviewData::setObject(int AppearanceTypeId, int Amount)
{
    if (AppearanceTypeId == m_AppearanceTypeId && Amount == m_Amount) {
        return;
    }
    m_AppearanceTypeId = AppearanceTypeId;
    m_Amount = Amount;
    Q_EMIT changed();
}

} // namespace velmo::gamewindow

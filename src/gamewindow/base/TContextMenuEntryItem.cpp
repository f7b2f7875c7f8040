/*
 * Builds one menu row from the text, hint and separator flag it copies; both check flags start
 * false.
 */
#include "gamewindow/base/TContextMenuEntryItem.h"
namespace velmo::gamewindow {

TContextMenuEntryItem::TContextMenuEntryItem(const QString &text, const QString &shortcutString, bool isSeparator,
                                             QObject *parent)
    : QObject(parent), m_Text(text), m_ShortcutString(shortcutString), m_IsSeparator(isSeparator)
{
}

} // namespace velmo::gamewindow

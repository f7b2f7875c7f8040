/*
 * Only passes the parent on; the signal is emitted from outside.
 */
#include "qmlcomponents/TTargetSelectionQuickItem.h"
namespace velmo::qmlcomponents {

TTargetSelectionQuickItem::TTargetSelectionQuickItem(QQuickItem *parent) : QQuickItem(parent) {}

} // namespace velmo::qmlcomponents

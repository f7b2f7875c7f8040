#pragma once
#include <QQuickItem>
namespace velmo::qmlcomponents {

/// Marks an area that can receive the target of a use-with action. It draws nothing and takes
/// no input: the target-selection controller finds it under the release point and emits
/// targetSelected on it.
class TTargetSelectionQuickItem : public QQuickItem
{
    Q_OBJECT
public:
    explicit TTargetSelectionQuickItem(QQuickItem *parent = nullptr);

Q_SIGNALS:
    /// The chosen point in the item's own coordinates, truncated to whole pixels.
    void targetSelected(int MouseX, int MouseY);
};

} // namespace velmo::qmlcomponents

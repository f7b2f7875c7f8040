#pragma once
#include <memory>
#include <QObject>
#include <QPointer>
class QQmlContext;
class QQuickItem;
namespace velmo::input { class TGameActionMoveObject; }
namespace velmo::gamewindow {
class TDragAndDropControllerEventFilter;

/// Drags game objects between the map window, container and inventory slots: a view hands in
/// the move action whose destination is still open, an application-wide filter plays the drag
/// over the QML drop areas, and the controller whose area received the drop takes the action
/// back, completes and publishes it. One per game window.
class TDragAndDropController : public QObject
{
    Q_OBJECT
public:
    TDragAndDropController(QQuickItem *rootItem, QObject *parent = nullptr);
    ~TDragAndDropController() override;

    /// Keeps the action (replacing one kept before), follows the mouse and shows the crosshair.
    void startDragAndDrop(std::shared_ptr<input::TGameActionMoveObject> moveAction);
    /// The dragged action, handed over once: the controller is empty afterwards.
    std::shared_ptr<input::TGameActionMoveObject> takeDraggedObject();
    /// The modifiers held at the last drop.
    Qt::KeyboardModifiers keyboardModifiers() const { return m_KeyboardModifiers; }
    bool isDragging() const { return m_Dragging; }
    TDragAndDropControllerEventFilter *getEventFilter() const { return m_pEventFilter; }

    /// The controller published as "velmoDragAndDropController", or null.
    static TDragAndDropController *dragAndDropControllerFromContext(QQmlContext *context);

private Q_SLOTS:
    void onDragAndDropEventFilterFinished();
    void onDragAndDropConfirmed(Qt::KeyboardModifiers KeyboardModifiers);

private:
    std::shared_ptr<input::TGameActionMoveObject> m_pMoveAction;
    TDragAndDropControllerEventFilter *m_pEventFilter;
    QPointer<QQuickItem> m_pRootItem;
    Qt::KeyboardModifiers m_KeyboardModifiers = Qt::NoModifier;
    bool m_Dragging = false;
};

} // namespace velmo::gamewindow

#pragma once
#include <memory>
#include "gamewindow/tutorial/TTutorialOverlayQmlItemHolder.h"
namespace velmo::gamewindow {
class TTutorialOverlayItemController;

/// The animated mouse that shows a drag or a use-with between two marked elements.
class TTutorialOverlayMouseTrailAnimationController : public TTutorialOverlayQmlItemHolder
{
    Q_OBJECT
public:
    /// Animation types as the tutorial numbers them; any other number shows nothing.
    enum EAnimationType : int
    {
        AnimationTypeDragAndDrop = 1,
        AnimationTypeMultiUse = 2,
    };

    TTutorialOverlayMouseTrailAnimationController(QQmlEngine *engine, QQuickItem *parentItem);

    /// Points the animation from the centre of Source to the centre of Destination; a point
    /// whose overlay does not exist keeps its last value.
    void update(std::weak_ptr<TTutorialOverlayItemController> source,
                std::weak_ptr<TTutorialOverlayItemController> destination, int animationType);

    static QString animationTypeName(int animationType);

private:
    std::weak_ptr<TTutorialOverlayItemController> m_pSource;
    std::weak_ptr<TTutorialOverlayItemController> m_pDestination;
    int m_AnimationType = 0;
};

} // namespace velmo::gamewindow

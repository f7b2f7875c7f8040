/*
 * Drives a QML animation by writing two points and a type name into its item. The points come from
 * the rectangles of two hint overlays, held by weak pointers so that the trail doesn't keep a
 * removed overlay alive.
 */
#include "gamewindow/tutorial/TTutorialOverlayMouseTrailAnimationController.h"
#include "gamewindow/tutorial/TTutorialOverlayItemController.h"
namespace velmo::gamewindow {

TTutorialOverlayMouseTrailAnimationController::TTutorialOverlayMouseTrailAnimationController(QQmlEngine *engine,
                                                                                             QQuickItem *parentItem)
    : TTutorialOverlayQmlItemHolder(QUrl(QStringLiteral("qrc:/qmlcomponents/TutorialOverlayMouseTrailAnimation.qml")),
                                    engine, parentItem)
{
}

void TTutorialOverlayMouseTrailAnimationController::update(std::weak_ptr<TTutorialOverlayItemController> source,
                                                           std::weak_ptr<TTutorialOverlayItemController> destination,
                                                           int animationType)
{
    m_pSource = std::move(source);
    m_pDestination = std::move(destination);
    m_AnimationType = animationType;
    // An overlay at (10, 20) that is 40 wide and 30 high gives the point (30, 35), in the
    // coordinates of the overlay's parent item.
    if (const auto pSource = m_pSource.lock()) {
        setItemProperty("sourcePoint", pSource->getRect().center());
    }
    if (const auto pDestination = m_pDestination.lock()) {
        setItemProperty("destinationPoint", pDestination->getRect().center());
    }
    setItemProperty("animationType", animationTypeName(m_AnimationType));
}

QString TTutorialOverlayMouseTrailAnimationController::animationTypeName(int animationType)
{
    switch (animationType) {
    case AnimationTypeDragAndDrop:
        return QStringLiteral("draganddrop");
    case AnimationTypeMultiUse:
        return QStringLiteral("multiuse");
    // 0, the value before the first update, ends here too.
    default:
        return QStringLiteral("none");
    }
}

} // namespace velmo::gamewindow

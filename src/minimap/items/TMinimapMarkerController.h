#pragma once
#include <memory>
#include <QObject>
#include <QPointer>
class QQuickItem;
namespace velmo::minimap {
class TMinimapMarkerQmlRenderInfo;
class TQmlIncubatorWithCallbackOnReady;

/// One marker item: waits for its asynchronous creation, then hangs it into the overlay and
/// keeps it at its target pixel.
class TMinimapMarkerController : public QObject
{
    Q_OBJECT
public:
    /// The marker symbol hangs down and to the right from this offset left of and above the
    /// field's centre pixel.
    static constexpr int ItemOffset = 6;

    /// The incubator has already been handed to the component's create.
    TMinimapMarkerController(std::shared_ptr<TQmlIncubatorWithCallbackOnReady> pIncubator, QQuickItem *pParentItem);
    ~TMinimapMarkerController() override;

    TMinimapMarkerQmlRenderInfo &getRenderInfo() const { return *m_pRenderInfo; }
    void setTargetPosition(int x, int y);
    /// Takes the item once the incubator has it, then moves it to the target position.
    void placeItem();
    /// Null while incubating.
    QQuickItem *getItem() const { return m_pItem; }

private:
    void setUpItem();

    std::shared_ptr<TQmlIncubatorWithCallbackOnReady> m_pIncubator;
    QPointer<QQuickItem> m_pParentItem;
    std::shared_ptr<TMinimapMarkerQmlRenderInfo> m_pRenderInfo;
    qint32 m_TargetX = 0;
    qint32 m_TargetY = 0;
    QPointer<QQuickItem> m_pItem;
};

} // namespace velmo::minimap

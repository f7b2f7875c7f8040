#pragma once
#include <QQuickItem>
namespace velmo::qmlcomponents {

/// Marks the rectangle of an interface element that the tutorial may point at. It draws
/// nothing and takes no input; only its geometry and its marker id matter.
class TTutorialMarkerQuickItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int markerID READ markerID WRITE setMarkerID NOTIFY markerIDChanged)
public:
    explicit TTutorialMarkerQuickItem(QQuickItem *parent = nullptr);

    int markerID() const { return m_MarkerID; }
    void setMarkerID(int markerID);

Q_SIGNALS:
    void markerIDChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    int m_MarkerID = 0;
};

} // namespace velmo::qmlcomponents

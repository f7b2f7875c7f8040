#pragma once
#include <QDateTime>
#include <QObject>
#include <QString>
#include "minimap/TMinimapMarker.h"
namespace velmo::minimap {

/// What one marker item shows; only the values that change notify, so the item can tell a
/// changed marker (its highlight) from one that only moved.
class TMinimapMarkerQmlRenderInfo : public QObject
{
    Q_OBJECT
    /// The description, shown as plain text.
    Q_PROPERTY(QString tooltiptext READ tooltiptext NOTIFY tooltiptextChanged)
    /// "image://minimap-markers/<id>".
    Q_PROPERTY(QString symbol READ symbol NOTIFY symbolChanged)
    Q_PROPERTY(QDateTime lastModifiedTimestamp READ lastModifiedTimestamp NOTIFY lastModifiedTimestampChanged)
public:
    explicit TMinimapMarkerQmlRenderInfo(QObject *parent = nullptr);

    const TMinimapMarker &getMarker() const { return m_Marker; }
    void setMarker(const TMinimapMarker &Marker);

    QString tooltiptext() const;
    QString symbol() const;
    QDateTime lastModifiedTimestamp() const;

Q_SIGNALS:
    void tooltiptextChanged();
    void symbolChanged();
    void lastModifiedTimestampChanged();

private:
    TMinimapMarker m_Marker;
};

} // namespace velmo::minimap

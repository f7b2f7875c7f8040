#pragma once
#include <QDateTime>
#include <QString>
#include "worldmap/TWorldMapCoordinate.h"
namespace velmo::minimap {

/// A symbol with a text pinned to one map field; its image is "image://minimap-markers/<id>".
struct TMinimapMarker
{
    TMinimapMarker() = default;
    TMinimapMarker(const worldmap::TWorldMapCoordinate &Coordinate, quint8 SymbolId, QString Description,
                   QDateTime LastModified)
        : m_Coordinate(Coordinate), m_SymbolId(SymbolId), m_Description(std::move(Description)),
          m_LastModified(std::move(LastModified))
    {
    }

    worldmap::TWorldMapCoordinate m_Coordinate;
    quint8 m_SymbolId = 0;
    QString m_Description;
    QDateTime m_LastModified = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
};

} // namespace velmo::minimap

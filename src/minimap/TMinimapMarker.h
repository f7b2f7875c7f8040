#pragma once
#include <QDateTime>
#include <QString>
#include "worldmap/TWorldMapCoordinate.h"
namespace velmo::minimap {

/// A symbol with a text pinned to one map field; its image is "image://minimap-markers/<id>".
/// A marker the player made or edited carries the epoch as its time, one the server set the
/// time it arrived.
struct TMinimapMarker
{
    TMinimapMarker() = default;
    /// The view and the server hand the symbol as a wider number: only its low 8 bits are a
    /// symbol (260 is symbol 4).
    TMinimapMarker(const worldmap::TWorldMapCoordinate &Coordinate, int SymbolId, QString Description,
                   QDateTime LastModified)
        : m_Coordinate(Coordinate), m_SymbolId(static_cast<quint8>(SymbolId & 0xFF)),
          m_Description(std::move(Description)), m_LastModified(std::move(LastModified))
    {
    }

    worldmap::TWorldMapCoordinate m_Coordinate;
    quint8 m_SymbolId = 0;
    QString m_Description;
    QDateTime m_LastModified = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
};

} // namespace velmo::minimap

#pragma once
#include <vector>
#include <QRect>
#include <QtGlobal>
namespace velmo::worldmap {

/// Per 32 x 32 map-pixel cell, the smallest floor whose opaque sprite covers it completely; a
/// ring buffer over the render volume plus a field of slack on each side.
class TOcclusionGrid
{
public:
    static constexpr qint32 Uncovered = 15;
    static constexpr qint32 CellSize = 32;

    TOcclusionGrid(qint32 VolumeWidth, qint32 VolumeHeight);
    qint32 &cell(qint32 CellX, qint32 CellY);
    /// Every cell of the block of Columns x Rows cells from (CellX, CellY) on becomes at most Floor.
    void cover(qint32 CellX, qint32 CellY, qint32 Columns, qint32 Rows, qint32 Floor);
    /// Whether every cell of the block holds a floor above Floor (a smaller number); true for an
    /// empty block.
    bool isCovered(qint32 CellX, qint32 CellY, qint32 Columns, qint32 Rows, qint32 Floor);
    /// Every cell of the map-pixel rectangle, from the cell of its top-left pixel on, becomes at most
    /// Floor.
    void coverRect(const QRect &Rect, qint32 Floor)
    {
        cover(Rect.x() / CellSize, Rect.y() / CellSize, Rect.width() / CellSize, Rect.height() / CellSize, Floor);
    }
    /// Whether a sprite of the floor at the map-pixel rectangle lies wholly under opaque sprites of
    /// upper floors. Only a sprite that sits exactly on the cell grid can.
    bool coversRect(const QRect &Rect, qint32 Floor)
    {
        if (Rect.x() % CellSize != 0 || Rect.y() % CellSize != 0)
            return false;
        return isCovered(Rect.x() / CellSize, Rect.y() / CellSize, Rect.width() / CellSize, Rect.height() / CellSize,
                         Floor);
    }

private:
    /// A column's or row's place in the ring, and the last one asked for.
    struct TRingPosition
    {
        qint32 m_Cell = 0;
        qint32 m_Index = 0;
    };
    /// The sprites of one field ask for the same cells one after the other: keeping the last
    /// answer spares a division for nearly every sprite.
    static qint32 wrapped(qint32 Cell, qint32 Count, TRingPosition &Last)
    {
        if (Cell != Last.m_Cell) {
            // Map pixels left of or above the origin only occur far outside any map a server sends.
            const qint32 index = Cell % Count;
            Last = {Cell, index < 0 ? index + Count : index};
        }
        return Last.m_Index;
    }
    /// Visits the block's cells row by row until the visitor returns false; returns whether it never did.
    template<typename TVisitor>
    bool forEachCell(qint32 CellX, qint32 CellY, qint32 Columns, qint32 Rows, TVisitor Visit);

    qint32 m_Columns;
    qint32 m_Rows;
    TRingPosition m_LastColumn;
    TRingPosition m_LastRow;
    std::vector<qint32> m_Cells;
};

} // namespace velmo::worldmap

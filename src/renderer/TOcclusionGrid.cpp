/*
 * Stores one floor number per cell in a flat, row-major array whose columns and rows both wrap
 * around. cover lowers cells and isCovered compares them, both through forEachCell, so a sprite is
 * hidden only by blocks covered before it is asked about.
 */
#include "TOcclusionGrid.h"
#include <algorithm>

namespace velmo::worldmap {

// The two extra fields also keep both counts at 2 or more, so the modulo in wrapped never divides
// by zero.
TOcclusionGrid::TOcclusionGrid(qint32 VolumeWidth, qint32 VolumeHeight)
    : m_Columns(std::max(VolumeWidth, 0) + 2),
      m_Rows(std::max(VolumeHeight, 0) + 2),
      m_Cells(static_cast<std::size_t>(m_Columns) * static_cast<std::size_t>(m_Rows), Uncovered)
{
}

qint32 &TOcclusionGrid::cell(qint32 CellX, qint32 CellY)
{
    // With 20 columns, cell 23 lands in column 3 and cell -1 in column 19.
    const qint32 column = wrapped(CellX, m_Columns, m_LastColumn);
    const qint32 row = wrapped(CellY, m_Rows, m_LastRow);
    return m_Cells[static_cast<std::size_t>(column + m_Columns * row)];
}

template<typename TVisitor>
bool TOcclusionGrid::forEachCell(qint32 CellX, qint32 CellY, qint32 Columns, qint32 Rows, TVisitor Visit)
{
    // The block's corner is looked up once, then the ring is stepped along: most blocks are one cell.
    const qint32 firstColumn = wrapped(CellX, m_Columns, m_LastColumn);
    qint32 row = wrapped(CellY, m_Rows, m_LastRow);
    for (qint32 rowsLeft = Rows; rowsLeft > 0; --rowsLeft) {
        qint32 column = firstColumn;
        for (qint32 columnsLeft = Columns; columnsLeft > 0; --columnsLeft) {
            if (!Visit(m_Cells[static_cast<std::size_t>(column + m_Columns * row)]))
                return false;
            if (++column == m_Columns)
                column = 0;
        }
        if (++row == m_Rows)
            row = 0;
    }
    return true;
}

void TOcclusionGrid::cover(qint32 CellX, qint32 CellY, qint32 Columns, qint32 Rows, qint32 Floor)
{
    forEachCell(CellX, CellY, Columns, Rows, [Floor](qint32 &Cell) {
        // The minimum makes the order of covering irrelevant: 7, 5, 6 leaves 5.
        Cell = std::min(Cell, Floor);
        return true;
    });
}

bool TOcclusionGrid::isCovered(qint32 CellX, qint32 CellY, qint32 Columns, qint32 Rows, qint32 Floor)
{
    // The comparison is strict, so a sprite is never hidden by its own floor.
    return forEachCell(CellX, CellY, Columns, Rows, [Floor](qint32 Cell) { return Cell < Floor; });
}

} // namespace velmo::worldmap

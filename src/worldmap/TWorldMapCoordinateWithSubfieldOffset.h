/*
 * Carries a field and a sub-field offset as one value. Both parts are stored as given and handed
 * back as copies; the class does not check that the offset stays inside the field.
 */
#pragma once
#include "worldmap/TWorldMapCoordinate.h"
#include "worldmap/TWorldMapSubfieldExtent.h"
namespace velmo::worldmap {

/// A field together with an offset inside it.
class TWorldMapCoordinateWithSubfieldOffset
{
public:
    TWorldMapCoordinateWithSubfieldOffset() = default;
    TWorldMapCoordinateWithSubfieldOffset(const TWorldMapCoordinate &field, const TWorldMapSubfieldExtent &offset)
        : m_Field(field), m_Offset(offset)
    {
    }

    TWorldMapCoordinate getField() const { return m_Field; }
    TWorldMapSubfieldExtent getOffset() const { return m_Offset; }

private:
    TWorldMapCoordinate m_Field;
    TWorldMapSubfieldExtent m_Offset;
};

} // namespace velmo::worldmap

#pragma once
#include "shared/TCoordinate.h"
#include "input/actions/IGameAction.h"
namespace velmo::input {

/// A minimap-marker action about one field: create a marker there, or delete the one there.
/// The coordinate is a map coordinate (x, y, floor), kept as the base coordinate type because
/// the map's own types belong to a module built after this one.
class TGameActionForMinimapMarkerUsingCoordinate : public IGameAction
{
public:
    TGameActionForMinimapMarkerUsingCoordinate(int type, const shared::TCoordinate &coordinate)
        : m_Type(type), m_Coordinate(coordinate)
    {
    }
    int getType() const override { return m_Type; }
    shared::TCoordinate getCoordinate() const { return m_Coordinate; }

private:
    int m_Type;
    shared::TCoordinate m_Coordinate;
};

} // namespace velmo::input

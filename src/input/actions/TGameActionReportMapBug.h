#pragma once
#include "shared/TCoordinate.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
namespace velmo::input {

/// Reports a bug of the map at a field. The coordinate is a map coordinate (x, y, floor), kept
/// as the base coordinate type because the map's own types belong to a later module.
class TGameActionReportMapBug : public TGameActionSimple
{
public:
    explicit TGameActionReportMapBug(const shared::TCoordinate &coordinate)
        : TGameActionSimple(GameActionTypeReportMapBug), m_Coordinate(coordinate)
    {
    }
    shared::TCoordinate getCoordinate() const { return m_Coordinate; }

private:
    shared::TCoordinate m_Coordinate;
};

} // namespace velmo::input

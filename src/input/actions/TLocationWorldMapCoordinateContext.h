#pragma once
#include "shared/TCoordinate.h"
#include "input/actions/IGameActionContext.h"
namespace velmo::input {

/// One field of the map. The coordinate is a map coordinate (x, y, floor); it is kept as the
/// base coordinate type because the map's own types belong to a module built after this one.
class TLocationWorldMapCoordinateContext : public IGameActionContext
{
public:
    explicit TLocationWorldMapCoordinateContext(const shared::TCoordinate &coordinate) : m_Coordinate(coordinate) {}
    int getType() const override { return GameActionContextWorldMapCoordinate; }
    shared::TCoordinate getCoordinate() const { return m_Coordinate; }
    bool equalsSameKind(const IGameActionContext &other) const override
    {
        const auto *pOther = dynamic_cast<const TLocationWorldMapCoordinateContext *>(&other);
        return pOther != nullptr && pOther->m_Coordinate == m_Coordinate;
    }

private:
    shared::TCoordinate m_Coordinate;
};

} // namespace velmo::input

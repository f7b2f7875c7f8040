/*
 * Names one object on the map by coordinate and stack position, and compares such places by value.
 * Both parts are set in the constructor and have no setter.
 */
#pragma once
#include <QtGlobal>
#include "shared/TCoordinate.h"
#include "input/actions/IGameActionContext.h"
namespace velmo::input {

/// One object on a field of the map: the field and the object's stack position there.
class TLocationWorldMapCoordinateWithStackPositionContext : public IGameActionContext
{
public:
    TLocationWorldMapCoordinateWithStackPositionContext(const shared::TCoordinate &coordinate, quint8 stackPosition)
        : m_Coordinate(coordinate), m_StackPosition(stackPosition)
    {
    }
    int getType() const override { return GameActionContextWorldMapCoordinateWithStackPosition; }
    shared::TCoordinate getCoordinate() const { return m_Coordinate; }
    quint8 getStackPosition() const { return m_StackPosition; }
    bool equalsSameKind(const IGameActionContext &other) const override
    {
        // A context that has a coordinate but no stack position is another class, so the cast
        // gives null and the two are unequal.
        const auto *pOther = dynamic_cast<const TLocationWorldMapCoordinateWithStackPositionContext *>(&other);
        // Two objects on the same field, at stack positions 1 and 2, are different places.
        return pOther != nullptr && pOther->m_Coordinate == m_Coordinate && pOther->m_StackPosition == m_StackPosition;
    }

private:
    shared::TCoordinate m_Coordinate;
    quint8 m_StackPosition;
};

} // namespace velmo::input

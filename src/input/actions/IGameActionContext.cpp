#include "IGameActionContext.h"
#include <set>
#include <typeinfo>
#include <vector>
#include "input/actions/TLocationWorldMapCoordinateContext.h"
#include "input/actions/TLocationWorldMapCoordinateWithStackPositionContext.h"

namespace velmo::input {
namespace {

/// Kinds that may stand for one another; built on first use.
const std::vector<std::set<int>> &interchangeableKinds()
{
    static const std::vector<std::set<int>> groups{
        {GameActionContextWorldMapCoordinate, GameActionContextWorldMapCoordinateWithStackPosition}};
    return groups;
}

bool areInterchangeable(int first, int second)
{
    for (const std::set<int> &group : interchangeableKinds()) {
        if (group.count(first) != 0 && group.count(second) != 0) {
            return true;
        }
    }
    return false;
}

/// The field a coordinate context names; both kinds of the one group carry one.
shared::TCoordinate fieldOf(const IGameActionContext &context)
{
    if (const auto *pField = dynamic_cast<const TLocationWorldMapCoordinateContext *>(&context)) {
        return pField->getCoordinate();
    }
    return dynamic_cast<const TLocationWorldMapCoordinateWithStackPositionContext &>(context).getCoordinate();
}

} // namespace

bool IGameActionContext::equalsSameKind(const IGameActionContext &) const
{
    return false;
}

bool IGameActionContext::operator==(const IGameActionContext &other) const
{
    if (getType() == other.getType()) {
        return equalsSameKind(other);
    }
    if (!areInterchangeable(getType(), other.getType())) {
        return false;
    }
    // A context of a coordinate kind that is not one of the two coordinate classes has no field
    // to compare.
    try {
        return fieldOf(*this) == fieldOf(other);
    } catch (const std::bad_cast &) {
        return false;
    }
}

} // namespace velmo::input

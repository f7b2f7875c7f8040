#pragma once
#include "shared/TCoordinate.h"
namespace velmo::protobuf::protocol {
class ObjectPosition;
}
namespace velmo::protocol {

/// Turns an object position into the coordinate that client messages carry: positions off the
/// map get x = 65535, with the inventory slot or the container (plus 64) and its slot in y and z.
class TProtobufObjectPositionHelper
{
public:
    virtual ~TProtobufObjectPositionHelper() = default;

    virtual shared::TCoordinate toWorldMapCoordinate(const protobuf::protocol::ObjectPosition &position) const;
};

} // namespace velmo::protocol

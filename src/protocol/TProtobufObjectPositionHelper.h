#pragma once
#include "protocol/WorldMapCoordinate.h"
namespace velmo::protobuf::protocol {
class ObjectPosition;
}
namespace velmo::protocol {

/// Puts any object position into the coordinate form of client messages: inventory and
/// container places get x 65535 and carry slot and container in y and z.
class TProtobufObjectPositionHelper
{
public:
    virtual ~TProtobufObjectPositionHelper() = default;
    virtual TWorldMapCoordinate toWorldMapCoordinate(const protobuf::protocol::ObjectPosition &position) const;
};

} // namespace velmo::protocol

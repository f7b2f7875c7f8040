#pragma once
#include <memory>
#include <QString>
namespace velmo::appearances {
class TAppearanceInstance;
class TAppearanceInstanceFactory;
} // namespace velmo::appearances
namespace velmo::protobuf::protocol {
class AppearanceInstance;
class ObjectIdentifier;
} // namespace velmo::protobuf::protocol
namespace velmo::trade {

/// An offered object as the trade widgets show it: at the origin, animated from StartTime.
/// Without a factory no object can be made and std::logic_error is thrown.
std::shared_ptr<appearances::TAppearanceInstance>
createTradeInstance(appearances::TAppearanceInstanceFactory *pFactory,
                    const protobuf::protocol::AppearanceInstance &Object, qint64 StartTime);

/// The type id, and the liquid of a liquid or the count of a stack as data (else 0).
void fillTradeObjectIdentifier(const appearances::TAppearanceInstance *pInstance,
                               protobuf::protocol::ObjectIdentifier *pIdentifier);

/// The count of a stack, else 1.
quint32 tradeObjectCount(const appearances::TAppearanceInstance &Instance);

QString tradeText(const std::string &Text);

} // namespace velmo::trade

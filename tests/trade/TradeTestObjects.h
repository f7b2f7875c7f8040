#pragma once
#include <memory>
#include "support/TGeneratedAppearances.h"
#include "appearances/TObjectAppearanceInstance.h"
#include "velmoprotobuf/messages-common.pb.h"
namespace velmo::trade::test {

/// Object types of the generated catalogue the trade tests use.
enum ETradeTestType : quint16
{
    Coin = 3031,       ///< cumulative
    Bag = 2853,        ///< a plain object
    Flask = 2874,      ///< a liquid container
};

/// One factory for the whole program: loading the generated catalogue is slow.
inline std::shared_ptr<appearances::TAppearanceInstanceFactory> tradeTestFactory()
{
    static const auto pFactory = testsupport::generatedAppearanceInstanceFactory();
    return pFactory;
}

/// An object as the server describes it; a count makes a stack, a liquid fills a container.
inline protobuf::protocol::AppearanceInstance tradeObject(quint16 TypeId, int Count = -1, int Liquid = -1)
{
    protobuf::protocol::AppearanceInstance object;
    object.set_type_id(TypeId);
    if (Count >= 0) {
        object.MutableExtension(protobuf::protocol::CumulativeObject::cumulative_object)->set_count(Count);
    }
    if (Liquid >= 0) {
        object.MutableExtension(protobuf::protocol::LiquidObject::liquid_object)->set_liquid_type(Liquid);
    }
    return object;
}

inline std::shared_ptr<appearances::TAppearanceInstance> tradeInstance(quint16 TypeId, int Count = -1, int Liquid = -1)
{
    return tradeTestFactory()->createObjectInstanceFromProtobuf(tradeObject(TypeId, Count, Liquid), {0, 0, 0}, 0);
}

} // namespace velmo::trade::test

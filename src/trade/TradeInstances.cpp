/*
 * Turns the objects of a trade offer into appearance instances and reads back from such instances
 * what the protocol and the widgets need. The functions keep no state of their own. The two that
 * read an amount ask the appearance type first and then cast to the matching instance class, so a
 * type and an instance that disagree fall back to a default instead of failing.
 */
#include "TradeInstances.h"
#include <stdexcept>
#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TObjectAppearanceInstance.h"
#include "appearances/TAppearanceType.h"
#include "appearances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/TLiquidObjectAppearanceInstance.h"
#include "velmoprotobuf/messages-common.pb.h"

namespace velmo::trade {

std::shared_ptr<appearances::TAppearanceInstance>
createTradeInstance(appearances::TAppearanceInstanceFactory *pFactory,
                    const protobuf::protocol::AppearanceInstance &Object, qint64 StartTime)
{
    if (!pFactory) {
        throw std::logic_error("trade objects need the appearance instance factory");
    }
    return pFactory->createObjectInstanceFromProtobuf(Object, worldmap::TWorldMapCoordinate(0, 0, 0), StartTime);
}

void fillTradeObjectIdentifier(const appearances::TAppearanceInstance *pInstance,
                               protobuf::protocol::ObjectIdentifier *pIdentifier)
{
    const appearances::TAppearanceType *pType = pInstance ? pInstance->getAppearanceType() : nullptr;
    quint32 data = 0;
    // Liquid is tested before cumulative, so a type that is both reports its liquid.
    if (pType && pType->isLiquid()) {
        if (const auto *pLiquid = dynamic_cast<const appearances::TLiquidObjectAppearanceInstance *>(pInstance)) {
            data = pLiquid->getLiquidType();
        }
    } else if (pType && pType->isCumulative()) {
        if (const auto *pStack = dynamic_cast<const appearances::TCumulativeObjectAppearanceInstance *>(pInstance)) {
            data = pStack->getAmount();
        }
    }
    // Both fields are written in every case: a null instance, or one without a type, gives id 0
    // and data 0.
    pIdentifier->set_type_id(pType ? pType->getId() : 0);
    pIdentifier->set_data(data);
}

quint32 tradeObjectCount(const appearances::TAppearanceInstance &Instance)
{
    const appearances::TAppearanceType *pType = Instance.getAppearanceType();
    if (pType && pType->isCumulative()) {
        if (const auto *pStack = dynamic_cast<const appearances::TCumulativeObjectAppearanceInstance *>(&Instance)) {
            return pStack->getAmount();
        }
    }
    return 1;
}

QString tradeText(const std::string &Text)
{
    // The size is passed along, so a NUL character inside the text does not cut it short.
    return QString::fromUtf8(Text.data(), static_cast<int>(Text.size()));
}

} // namespace velmo::trade

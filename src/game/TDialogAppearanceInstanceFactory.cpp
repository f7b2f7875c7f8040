/*
 * Builds the appearance instances that dialogs show and hands them back inside a
 * TDialogAppearanceInstance. The underlying factory does the creation, either from a type id and a
 * number or from a protobuf message. One wrapper class serves both the dialog and the edit-text
 * interface, so the methods differ mainly in their source and in the interface they return.
 */
#include "TDialogAppearanceInstanceFactory.h"
#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/TLiquidObjectAppearanceInstance.h"
#include "appearances/TObjectAppearanceInstance.h"
#include "appearances/TOutfitAppearanceInstance.h"
#include "game/TDialogAppearanceInstance.h"

namespace velmo::game {

TDialogAppearanceInstanceFactory::TDialogAppearanceInstanceFactory(
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory)
    : m_pFactory(std::move(pFactory))
{
}

std::shared_ptr<IDialogAppearanceInstance> TDialogAppearanceInstanceFactory::createObjectInstance(quint16 TypeId,
                                                                                                 quint32 Data)
{
    // The type is looked up first because it decides which creation call fits and what Data means.
    // Cumulative is tested before liquid, so a type with both flags would take Data as its count.
    // Data 25 gives a stack of 25, while a plain object drops the number.
    const auto *pType = m_pFactory->getAppearanceType(appearances::EAppearanceCategory::Object, TypeId);
    std::shared_ptr<appearances::TAppearanceInstance> pInstance;
    if (pType->isCumulative())
        pInstance = m_pFactory->createCumulativeObjectInstance(TypeId, static_cast<quint8>(Data), 0);
    else if (pType->isLiquid())
        pInstance = m_pFactory->createLiquidObjectInstance(TypeId, static_cast<quint8>(Data), 0);
    else
        pInstance = m_pFactory->createObjectInstance(TypeId, {0, 0, 0}, 0);
    return std::make_shared<TDialogAppearanceInstance>(std::move(pInstance));
}

std::shared_ptr<IDialogAppearanceInstance>
TDialogAppearanceInstanceFactory::createInstance(const protobuf::protocol::AppearanceInstance &Instance, qint64 StartTime)
{
    return std::make_shared<TDialogAppearanceInstance>(
        m_pFactory->createObjectInstanceFromProtobuf(Instance, {0, 0, 0}, StartTime));
}

std::shared_ptr<IDialogAppearanceInstance>
TDialogAppearanceInstanceFactory::createOutfitInstanceFromProtobuf(const protobuf::protocol::Outfit &Outfit,
                                                                   quint8 Direction)
{
    // The cast gives null when the factory returns nothing or something other than an outfit. The
    // caller then gets null rather than a wrapper around a null pointer, so the result needs a
    // check before use.
    auto pOutfit = std::dynamic_pointer_cast<appearances::TOutfitAppearanceInstance>(
        m_pFactory->createOutfitInstanceFromProtobuf(Outfit, Direction));
    return pOutfit ? std::make_shared<TDialogAppearanceInstance>(std::move(pOutfit)) : nullptr;
}

std::shared_ptr<IEditTextObjectInstance>
TDialogAppearanceInstanceFactory::createEditTextObjectInstance(const protobuf::protocol::AppearanceInstance &Instance,
                                                               qint64 StartTime)
{
    return std::make_shared<TDialogAppearanceInstance>(
        m_pFactory->createObjectInstanceFromProtobuf(Instance, {0, 0, 0}, StartTime));
}

} // namespace velmo::game

/*
 * Wraps one appearance instance and answers what dialogs ask of it. Kind and count come from the
 * instance's dynamic type, the write flags from its appearance type, and animation and sprite
 * calls go straight through. Most methods dereference the wrapped pointer directly, so it has to
 * be set from construction on.
 */
#include "TDialogAppearanceInstance.h"
#include "appearances/TAppearanceType.h"
#include "appearances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/TOutfitAppearanceInstance.h"

namespace velmo::game {

TDialogAppearanceInstance::TDialogAppearanceInstance(std::shared_ptr<appearances::TAppearanceInstance> pInstance)
    : m_pInstance(std::move(pInstance))
{
}

quint32 TDialogAppearanceInstance::getCumulativeCount() const
{
    // The cast yields null for an object that is not stackable, which becomes a count of 0.
    const auto *pCumulative = dynamic_cast<const appearances::TCumulativeObjectAppearanceInstance *>(m_pInstance.get());
    return pCumulative ? pCumulative->getAmount() : 0;
}

bool TDialogAppearanceInstance::isOutfit() const
{
    return dynamic_cast<const appearances::TOutfitAppearanceInstance *>(m_pInstance.get()) != nullptr;
}

bool TDialogAppearanceInstance::hasWriteFlag() const
{
    return m_pInstance->getAppearanceType()->isWritable();
}

bool TDialogAppearanceInstance::hasWriteOnceFlag() const
{
    return m_pInstance->getAppearanceType()->isWritableOnce();
}

void TDialogAppearanceInstance::updateAnimation(qint64 Time)
{
    m_pInstance->updateAnimation(Time);
}

std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo> TDialogAppearanceInstance::getCurrentSpriteInfo() const
{
    return m_pInstance->getCurrentSpriteInfo();
}

} // namespace velmo::game

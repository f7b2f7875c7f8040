/*
 * Keeps a single appearance instance together with its data value and turns the pair into what a
 * container slot draws: a text and, where available, a picture.
 */
#include "TTemporaryAppearanceInstanceHolder.h"
#include "game/IDialogAppearanceInstance.h"
#include "game/IDialogAppearanceInstanceFactory.h"
#include "game/IInspectedAppearanceInstance.h"

namespace velmo::game {

TTemporaryAppearanceInstanceHolder::TTemporaryAppearanceInstanceHolder(
    std::shared_ptr<IDialogAppearanceInstanceFactory> pFactory)
    : m_pFactory(std::move(pFactory))
{
}

TTemporaryAppearanceInstanceHolder::~TTemporaryAppearanceInstanceHolder() = default;

void TTemporaryAppearanceInstanceHolder::setTemporaryAppearance(quint16 TypeId, quint32 Data)
{
    // Without a factory the previous instance is still dropped, so the slot becomes empty.
    m_pInstance = m_pFactory ? m_pFactory->createObjectInstance(TypeId, Data) : nullptr;
    m_Amount = Data;
}

container::TContainerSlotRenderInfo TTemporaryAppearanceInstanceHolder::getSlotRenderInfo() const
{
    container::TContainerSlotRenderInfo info;
    if (!m_pInstance) {
        return info;
    }
    info.m_Text = QString::number(m_Amount);
    // An instance that does not offer the picture interface still shows its amount; the sprite
    // stays at its default.
    if (const auto *pPicture = dynamic_cast<const IInspectedAppearanceInstance *>(m_pInstance.get())) {
        info.m_pSpriteInfo = pPicture->getCurrentSpriteInfo();
    }
    return info;
}

} // namespace velmo::game

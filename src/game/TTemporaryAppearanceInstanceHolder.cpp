#include "TTemporaryAppearanceInstanceHolder.h"
#include "game/IDialogAppearanceInstance.h"
#include "game/IDialogAppearanceInstanceFactory.h"

namespace velmo::game {

TTemporaryAppearanceInstanceHolder::TTemporaryAppearanceInstanceHolder(
    std::shared_ptr<IDialogAppearanceInstanceFactory> pFactory)
    : m_pFactory(std::move(pFactory))
{
}

TTemporaryAppearanceInstanceHolder::~TTemporaryAppearanceInstanceHolder() = default;

void TTemporaryAppearanceInstanceHolder::setTemporaryAppearance(quint16 TypeId, quint32 Data)
{
    m_pInstance = m_pFactory ? m_pFactory->createObjectInstance(TypeId, Data) : nullptr;
}

} // namespace velmo::game

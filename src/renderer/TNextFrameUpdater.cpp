#include "TNextFrameUpdater.h"
#include "chat/TTextStorage.h"
#include "container/TContainerStorage.h"
#include "effects/TEffectStorage.h"
#include "market/TMarketStorage.h"
#include "worldmap/TWorldMapStorage.h"

namespace velmo::renderer {

TNextFrameUpdater::TNextFrameUpdater(std::shared_ptr<worldmap::TWorldMapStorage> pWorldMapStorage,
                                     std::shared_ptr<effects::TEffectStorage> pEffectStorage,
                                     std::shared_ptr<chat::TTextStorage> pTextStorage,
                                     std::shared_ptr<container::TContainerStorage> pContainerStorage,
                                     std::shared_ptr<market::TMarketStorage> pMarketStorage)
    : m_pWorldMapStorage(std::move(pWorldMapStorage)),
      m_pEffectStorage(std::move(pEffectStorage)),
      m_pTextStorage(std::move(pTextStorage)),
      m_pContainerStorage(std::move(pContainerStorage)),
      m_pMarketStorage(std::move(pMarketStorage))
{
}

TNextFrameUpdater::~TNextFrameUpdater() = default;

void TNextFrameUpdater::updateNextFrame(shared::TMilliseconds FrameTime)
{
    if (m_pWorldMapStorage)
        m_pWorldMapStorage->updateForNextFrame(FrameTime);
    if (m_pEffectStorage)
        m_pEffectStorage->updateForNextFrame(FrameTime);
    if (m_pTextStorage)
        m_pTextStorage->updateForNextFrame(FrameTime.count());
    if (m_pContainerStorage)
        m_pContainerStorage->updateForNextFrame(FrameTime);
    if (m_pMarketStorage)
        m_pMarketStorage->updateForNextFrame(FrameTime.count());
    // Then the NPC-trade and player-trade storages.
}

} // namespace velmo::renderer

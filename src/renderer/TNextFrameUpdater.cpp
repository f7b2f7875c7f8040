#include "TNextFrameUpdater.h"
#include "chat/TTextStorage.h"
#include "effects/TEffectStorage.h"
#include "worldmap/TWorldMapStorage.h"

namespace velmo::renderer {

TNextFrameUpdater::TNextFrameUpdater(std::shared_ptr<worldmap::TWorldMapStorage> pWorldMapStorage,
                                     std::shared_ptr<effects::TEffectStorage> pEffectStorage,
                                     std::shared_ptr<chat::TTextStorage> pTextStorage)
    : m_pWorldMapStorage(std::move(pWorldMapStorage)),
      m_pEffectStorage(std::move(pEffectStorage)),
      m_pTextStorage(std::move(pTextStorage))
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
    // Then the container, market, NPC-trade and player-trade storages, once the session has them.
}

} // namespace velmo::renderer

/*
 * Passes one frame time on to up to seven storages, one after the other, on the caller's thread.
 * The constructor takes a share in each storage, so none that was given can be destroyed while the
 * updater lives. The updater keeps no clock and no result: each storage gets just the value of the
 * current call.
 */
#include "TNextFrameUpdater.h"
#include "chat/TTextStorage.h"
#include "container/TContainerStorage.h"
#include "effects/TEffectStorage.h"
#include "market/TMarketStorage.h"
#include "trade/TNPCTradeStorage.h"
#include "trade/TPlayerTradeStorage.h"
#include "worldmap/TWorldMapStorage.h"

namespace velmo::renderer {

TNextFrameUpdater::TNextFrameUpdater(std::shared_ptr<worldmap::TWorldMapStorage> pWorldMapStorage,
                                     std::shared_ptr<effects::TEffectStorage> pEffectStorage,
                                     std::shared_ptr<chat::TTextStorage> pTextStorage,
                                     std::shared_ptr<container::TContainerStorage> pContainerStorage,
                                     std::shared_ptr<market::TMarketStorage> pMarketStorage,
                                     std::shared_ptr<trade::TNPCTradeStorage> pNPCTradeStorage,
                                     std::shared_ptr<trade::TPlayerTradeStorage> pPlayerTradeStorage)
    : m_pWorldMapStorage(std::move(pWorldMapStorage)),
      m_pEffectStorage(std::move(pEffectStorage)),
      m_pTextStorage(std::move(pTextStorage)),
      m_pContainerStorage(std::move(pContainerStorage)),
      m_pMarketStorage(std::move(pMarketStorage)),
      m_pNPCTradeStorage(std::move(pNPCTradeStorage)),
      m_pPlayerTradeStorage(std::move(pPlayerTradeStorage))
{
}

TNextFrameUpdater::~TNextFrameUpdater() = default;

void TNextFrameUpdater::updateNextFrame(shared::TMilliseconds FrameTime)
{
    // Each pointer is tested on its own, so a null one leaves out its storage without stopping
    // those after it.
    if (m_pWorldMapStorage)
        m_pWorldMapStorage->updateForNextFrame(FrameTime);
    if (m_pEffectStorage)
        m_pEffectStorage->updateForNextFrame(FrameTime);
    // This storage takes a bare number instead of the duration type. count() strips the type
    // without converting, so the number stays in the unit of TMilliseconds; market and both trades
    // get it likewise.
    if (m_pTextStorage)
        m_pTextStorage->updateForNextFrame(FrameTime.count());
    if (m_pContainerStorage)
        m_pContainerStorage->updateForNextFrame(FrameTime);
    if (m_pMarketStorage)
        m_pMarketStorage->updateForNextFrame(FrameTime.count());
    if (m_pNPCTradeStorage)
        m_pNPCTradeStorage->updateForNextFrame(FrameTime.count());
    if (m_pPlayerTradeStorage)
        m_pPlayerTradeStorage->updateForNextFrame(FrameTime.count());
}

} // namespace velmo::renderer

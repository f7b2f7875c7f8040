/*
 * Adds to the session double what overlay code asks for, by overriding five getters that give null
 * in the base class. Each override reads its own public field at every call, so a test changes the
 * answer by assigning the field. The clock, latency and other parts still come from the base
 * class.
 */
#pragma once
#include <memory>
#include "support/TGameSessionDouble.h"
#include "renderer/TNumericalEffectRenderProvider.h"
#include "renderer/TRenderVolumeProvider.h"
#include "renderer/TWorldMapCamera.h"
#include "chat/TTextOverlayRenderProvider.h"
#include "worldmap/TWorldMapStorage.h"
namespace velmo::testsupport {

/// What the map window's overlays take from a session: the camera, the render volume, the
/// map and the two render providers, as the test sets them up.
class TOverlaySessionDouble : public TGameSessionDouble
{
public:
    std::shared_ptr<renderer::TWorldMapCamera> getWorldMapCamera() const override { return m_pCamera; }
    std::shared_ptr<renderer::TRenderVolumeProvider> getRenderVolumeProvider() const override
    {
        return m_pRenderVolumeProvider;
    }
    std::shared_ptr<worldmap::TWorldMapStorage> getWorldMapStorage() const override { return m_pWorldMapStorage; }
    std::shared_ptr<renderer::TNumericalEffectRenderProvider> getNumericalEffectRenderProvider() const override
    {
        return m_pNumericalEffectRenderProvider;
    }
    std::shared_ptr<chat::TTextOverlayRenderProvider> getTextOverlayRenderProvider() const override
    {
        return m_pTextOverlayRenderProvider;
    }

    // The camera exists from the start, while the four fields below stay null until the test sets
    // them.
    std::shared_ptr<renderer::TWorldMapCamera> m_pCamera = std::make_shared<renderer::TWorldMapCamera>();
    std::shared_ptr<renderer::TRenderVolumeProvider> m_pRenderVolumeProvider;
    // Not tied to the camera or the render volume: the test keeps them consistent.
    std::shared_ptr<worldmap::TWorldMapStorage> m_pWorldMapStorage;
    std::shared_ptr<renderer::TNumericalEffectRenderProvider> m_pNumericalEffectRenderProvider;
    std::shared_ptr<chat::TTextOverlayRenderProvider> m_pTextOverlayRenderProvider;
};

} // namespace velmo::testsupport

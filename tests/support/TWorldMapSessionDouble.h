#pragma once
#include <memory>
#include "support/TGameSessionDouble.h"
#include "config/TClientOptions.h"
#include "renderer/TWorldMapCamera.h"
#include "renderer/TWorldMapRenderProvider.h"
#include "worldmap/TWorldMapViewport.h"
namespace velmo::testsupport {

/// A session with just the three objects the world-map items take: a viewport, a camera and a
/// render provider whose draw list the test fills. Header only, for the programs that link the
/// rendering module.
class TWorldMapSessionDouble : public TGameSessionDouble
{
public:
    std::shared_ptr<worldmap::TWorldMapViewport> getWorldMapViewport() const override { return m_pViewport; }
    std::shared_ptr<worldmap::TWorldMapRenderProvider> getWorldMapRenderProvider() const override
    {
        return m_pProvider;
    }
    std::shared_ptr<renderer::TWorldMapCamera> getWorldMapCamera() const override { return m_pCamera; }

    std::shared_ptr<worldmap::TWorldMapViewport> m_pViewport = std::make_shared<worldmap::TWorldMapViewport>();
    std::shared_ptr<worldmap::TWorldMapRenderProvider> m_pProvider = std::make_shared<worldmap::TWorldMapRenderProvider>(
        nullptr, nullptr, nullptr, nullptr, std::make_shared<config::TClientOptions>(nullptr), nullptr);
    std::shared_ptr<renderer::TWorldMapCamera> m_pCamera = std::make_shared<renderer::TWorldMapCamera>();
};

} // namespace velmo::testsupport

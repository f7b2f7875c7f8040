#pragma once
#include <memory>
#include <vector>
#include "support/TWorldMapSessionDouble.h"
#include "renderer/TCreatureHUDRenderProvider.h"
namespace velmo::testsupport {

/// A HUD render provider that lists what the test sets.
class TListedCreatureHUDs : public worldmap::TCreatureHUDRenderProvider
{
public:
    TListedCreatureHUDs() : TCreatureHUDRenderProvider(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr) {}
    std::vector<worldmap::TCreatureHUDRenderInfo> getRenderInfo() override { return m_Huds; }
    std::vector<worldmap::TCreatureHUDRenderInfo> m_Huds;
};

/// The world-map session double with such a HUD render provider. Header only, for the
/// programs that link the rendering module.
class TCreatureHUDSessionDouble : public TWorldMapSessionDouble
{
public:
    std::shared_ptr<worldmap::TCreatureHUDRenderProvider> getCreatureHUDRenderProvider() const override
    {
        return m_pHuds;
    }
    std::shared_ptr<TListedCreatureHUDs> m_pHuds = std::make_shared<TListedCreatureHUDs>();
};

} // namespace velmo::testsupport

#pragma once
#include <map>
#include <memory>
#include "container/TContainerID.h"
#include "container/TContainerRenderInfo.h"
#include "container/TContainerSlotRenderInfo.h"
namespace velmo::appearances { class TAppearanceInstance; }
namespace velmo::container {
class TContainerStorage;

/// Builds what the inventory panel and the container windows draw from the storage.
class TContainerRenderProvider
{
public:
    explicit TContainerRenderProvider(std::shared_ptr<TContainerStorage> pStorage);
    virtual ~TContainerRenderProvider();

    /// The inventory's slots, keyed by slot.
    virtual std::map<unsigned, TContainerSlotRenderInfo> getRenderInfo() const;
    /// For an open container; a container that is not open gives an empty info.
    TContainerRenderInfo getContainerRenderInfo(TContainerID ContainerID, bool IsNewContainer) const;

private:
    std::shared_ptr<TContainerStorage> m_pStorage;
};

/// The amount of a stack of 2 or more as text; empty for anything else.
QString stackAmountText(const appearances::TAppearanceInstance *pObject);

} // namespace velmo::container

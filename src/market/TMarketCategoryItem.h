#pragma once
#include <memory>
#include "market/marketproperties/TAppearanceMarketProperties.h"
namespace velmo::appearances {
class TAppearanceInstance;
}
namespace velmo::market {

/// One object type listed under the chosen category or name search, with the instance that
/// shows it.
struct TMarketCategoryItem
{
    int m_AppearanceTypeID = 0;
    std::shared_ptr<appearances::TAppearanceInstance> m_pAppearanceInstance;
    TAppearanceMarketProperties m_MarketProperties;
};

} // namespace velmo::market

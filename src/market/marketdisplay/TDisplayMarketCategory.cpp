/*
 * Supplies the market's categories as objects with a translated name. The name is looked up once,
 * in the constructor, and allCategories builds its shared list on first use, so the names keep the
 * language that was active then. A number missing from the text table still gives a usable object
 * with a substitute name.
 */
#include "TDisplayMarketCategory.h"
#include <QLoggingCategory>
#include "velmoshared/GameTables.h"

namespace velmo::market {
namespace {

Q_LOGGING_CATEGORY(lcMarketDisplay, "velmo.market")

constexpr int AllWeaponsCategory = 99;

} // namespace

TDisplayMarketCategory::TDisplayMarketCategory(int categoryIdentifier, QObject *parent)
    : QObject(parent), m_CategoryIdentifier(categoryIdentifier), m_Text(translateCategoryIdentifier(categoryIdentifier))
{
}

bool TDisplayMarketCategory::isHandWeaponCategory() const
{
    // Both ends of the range belong to it: 17 and 21 match, 16 and 22 do not.
    return (m_CategoryIdentifier >= 17 && m_CategoryIdentifier <= 21) || m_CategoryIdentifier == AllWeaponsCategory;
}

QString TDisplayMarketCategory::translateCategoryIdentifier(int categoryIdentifier)
{
    const auto &textIds = shared::tables::MarketCategoryTextIds;
    const auto found = textIds.find(categoryIdentifier);
    if (found == textIds.end()) {
        qCWarning(lcMarketDisplay) << "Unknown category identifier" << categoryIdentifier;
        return qtTrId("market_category_unknown");
    }
    return qtTrId(found->second);
}

const std::vector<std::shared_ptr<TDisplayMarketCategory>> &TDisplayMarketCategory::allCategories()
{
    // The lambda runs only for the first call. Each later call returns a reference to the same
    // vector, so callers share the same objects.
    static const std::vector<std::shared_ptr<TDisplayMarketCategory>> categories = [] {
        std::vector<std::shared_ptr<TDisplayMarketCategory>> made;
        for (const int category : shared::tables::MarketCategoryDisplayOrder) {
            made.push_back(std::make_shared<TDisplayMarketCategory>(category));
        }
        return made;
    }();
    return categories;
}

} // namespace velmo::market

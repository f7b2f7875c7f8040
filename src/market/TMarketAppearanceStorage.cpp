/*
 * Keeps the tradable object types in one vector sorted by id and answers the market's lookups from
 * it. setAppearanceTypes() establishes two rules the other methods build on: every kept type has
 * market properties, and the ids ascend. The name and category searches scan the vector and sort
 * their result by market name, while findType() uses a binary search that also serves the name and
 * the amount limit. The pointers handed out refer to elements of the vector, so they must not be
 * used after the next setAppearanceTypes().
 */
#include "TMarketAppearanceStorage.h"
#include <algorithm>
#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TObjectAppearanceInstance.h"
#include "velmoshared/DisplayTexts.h"

namespace velmo::market {
namespace {

using Types = std::vector<const appearances::TAppearanceType *>;

constexpr int AllWeaponsCategory = 99;
constexpr quint32 CumulativeOfferLimit = 64000;
constexpr quint32 SingleOfferLimit = 2000;

void sortByMarketName(Types &types)
{
    // Stable: equal names keep the id order of the catalogue.
    std::stable_sort(types.begin(), types.end(), [](const auto *pLeft, const auto *pRight) {
        return QString::compare(pLeft->marketProperties()->m_Name, pRight->marketProperties()->m_Name,
                                Qt::CaseInsensitive) < 0;
    });
}

} // namespace

TMarketAppearanceStorage::TMarketAppearanceStorage(std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory)
    : m_pFactory(std::move(pFactory))
{
}

TMarketAppearanceStorage::~TMarketAppearanceStorage() = default;

bool TMarketAppearanceStorage::isWeaponCategory(int category)
{
    return (category >= 16 && category <= 21) || category == AllWeaponsCategory;
}

void TMarketAppearanceStorage::setAppearanceTypes(std::vector<appearances::TAppearanceType> types)
{
    // A type without market properties could be neither named nor listed: it is not traded.
    types.erase(std::remove_if(types.begin(), types.end(),
                               [](const appearances::TAppearanceType &type) { return !type.marketProperties(); }),
                types.end());
    // findType() searches by bisection and needs this order.
    std::stable_sort(types.begin(), types.end(),
                     [](const auto &left, const auto &right) { return left.getId() < right.getId(); });
    m_Types = std::move(types);
}

std::vector<const appearances::TAppearanceType *> TMarketAppearanceStorage::findByName(const QString &name) const
{
    Types found;
    if (name.isEmpty()) {
        return found;
    }
    // The market properties can be dereferenced unchecked, because types without them were removed
    // when the catalogue was set.
    for (const appearances::TAppearanceType &type : m_Types) {
        if (type.marketProperties()->m_Name.contains(name, Qt::CaseInsensitive)) {
            found.push_back(&type);
        }
    }
    sortByMarketName(found);
    return found;
}

std::vector<const appearances::TAppearanceType *>
TMarketAppearanceStorage::findByCategory(EMarketCategory category) const
{
    const int wanted = static_cast<int>(category);
    const bool allWeapons = wanted == AllWeaponsCategory;
    const bool weapon = isWeaponCategory(wanted);
    Types found;
    for (const appearances::TAppearanceType &type : m_Types) {
        const int own = static_cast<int>(type.marketProperties()->m_Category);
        // Wanted 18 matches types of 18 and of 99, but not of 17; wanted 99 matches 16 to 21 and
        // 99; wanted 5 matches 5 alone.
        if (own == wanted || (allWeapons && isWeaponCategory(own)) || (weapon && own == AllWeaponsCategory)) {
            found.push_back(&type);
        }
    }
    sortByMarketName(found);
    return found;
}

std::shared_ptr<appearances::TAppearanceInstance> TMarketAppearanceStorage::createInstance(quint16 typeId) const
{
    if (!m_pFactory) {
        return nullptr;
    }
    return m_pFactory->createObjectInstance(typeId, worldmap::TWorldMapCoordinate(0, 0, 0), 0);
}

QString TMarketAppearanceStorage::getName(quint16 typeId) const
{
    const appearances::TAppearanceType *pType = findType(typeId);
    return pType ? pType->marketProperties()->m_Name : shared::texts::UnknownItem;
}

quint32 TMarketAppearanceStorage::getMaximumOfferAmount(quint16 typeId) const
{
    // An id that is not found gives 0, which also brings the amounts computed in TMarketStorage
    // down to 0.
    const appearances::TAppearanceType *pType = findType(typeId);
    if (!pType) {
        return 0;
    }
    return pType->isCumulative() ? CumulativeOfferLimit : SingleOfferLimit;
}

const appearances::TAppearanceType *TMarketAppearanceStorage::findType(quint16 typeId) const
{
    // Finds the first type whose id is not smaller than the wanted one, so of equal ids the first
    // is returned.
    const auto found = std::lower_bound(m_Types.begin(), m_Types.end(), typeId,
                                        [](const auto &type, quint16 id) { return type.getId() < id; });
    // The id must be compared again: with ids 100 and 200, a search for 150 stops at 200.
    return found != m_Types.end() && found->getId() == typeId ? &*found : nullptr;
}

} // namespace velmo::market

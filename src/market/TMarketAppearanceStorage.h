#pragma once
#include <memory>
#include <vector>
#include <QString>
#include "appearances/TAppearanceType.h"
#include "market/marketproperties/TAppearanceMarketProperties.h"
namespace velmo::appearances {
class TAppearanceInstance;
class TAppearanceInstanceFactory;
} // namespace velmo::appearances
namespace velmo::market {

/// The catalogue's object types that can be traded on the market, kept in id order, with the
/// searches of the market dialog and the instances that show its objects.
class TMarketAppearanceStorage
{
public:
    /// A null factory makes no instances (a session without a loaded catalogue).
    explicit TMarketAppearanceStorage(std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory);
    virtual ~TMarketAppearanceStorage();

    /// Copies the types and sorts them by id; of equal ids the first stays first.
    virtual void setAppearanceTypes(std::vector<appearances::TAppearanceType> types);
    /// The types whose market name contains the text, ignoring case; nothing for an empty text.
    virtual std::vector<const appearances::TAppearanceType *> findByName(const QString &name) const;
    /// The types of the category; a weapon of category 99 also appears under each weapon
    /// category, and 99 lists all weapons.
    virtual std::vector<const appearances::TAppearanceType *> findByCategory(EMarketCategory category) const;
    /// An object instance at (0, 0, 0) from time 0; null without a factory.
    virtual std::shared_ptr<appearances::TAppearanceInstance> createInstance(quint16 typeId) const;
    /// The market name, or the shared text for an unknown item.
    virtual QString getName(quint16 typeId) const;
    /// 64000 for a cumulative type, 2000 for another, 0 for a type that is not traded.
    virtual quint32 getMaximumOfferAmount(quint16 typeId) const;
    virtual const appearances::TAppearanceType *findType(quint16 typeId) const;

    /// Categories 16 to 21 and 99.
    static bool isWeaponCategory(int category);

private:
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pFactory;
    std::vector<appearances::TAppearanceType> m_Types;
};

} // namespace velmo::market

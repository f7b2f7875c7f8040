#pragma once
#include <memory>
#include <vector>
#include <QObject>
#include <QString>
namespace velmo::market {

/// One category of the market dialog's category list.
class TDisplayMarketCategory : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int categoryIdentifier READ getCategoryIdentifier CONSTANT)
    Q_PROPERTY(QString text READ getText CONSTANT) ///< Translated when the object is made.
public:
    explicit TDisplayMarketCategory(int categoryIdentifier, QObject *parent = nullptr);

    int getCategoryIdentifier() const { return m_CategoryIdentifier; }
    QString getText() const { return m_Text; }
    /// Weapons held in the hand: axes, clubs, distance weapons, swords, wands and all weapons.
    Q_INVOKABLE bool isHandWeaponCategory() const;

    /// The category's name; "market_category_unknown", with a warning, for an unknown number.
    static QString translateCategoryIdentifier(int categoryIdentifier);
    /// The categories in the order the market shows them, made on first use, once.
    static const std::vector<std::shared_ptr<TDisplayMarketCategory>> &allCategories();

private:
    int m_CategoryIdentifier;
    QString m_Text;
};

} // namespace velmo::market

/*
 * Declares the object through which the view reads one row of the category's object list. The type
 * id is fixed at construction, while name, sprite and depot count can be replaced later through
 * setters whose signals make bound properties read again. The sprite is shared with its other
 * holders, and the view receives it wrapped in a QVariant.
 */
#pragma once
#include <memory>
#include <QObject>
#include <QString>
#include <QVariant>
#include "appearances/TAppearanceInstanceSpriteInfoWrapper.h"
namespace velmo::market {

/// One object type of the market dialog's category list: its picture, name and depot count.
class TDisplayMarketItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int appearanceTypeID READ getAppearanceTypeID CONSTANT)
    Q_PROPERTY(QString text READ getText NOTIFY textChanged)
    /// False for the store's coins, which are no depot item.
    Q_PROPERTY(bool displayItemCountInDepot READ getDisplayItemCountInDepot CONSTANT)
    Q_PROPERTY(QString prettyItemCountInDepot READ getPrettyItemCountInDepot NOTIFY itemCountInDepotChanged)
    Q_PROPERTY(QVariant displaySprite READ getDisplaySprite NOTIFY displaySpriteChanged)
    Q_PROPERTY(int itemCountInDepot READ getItemCountInDepot NOTIFY itemCountInDepotChanged)
public:
    // The depot count is not passed in and stays 0 until setItemCountInDepot is called.
    TDisplayMarketItem(int appearanceTypeID, const QString &text,
                       std::shared_ptr<appearances::TAppearanceInstanceSpriteInfoWrapper> pDisplaySprite,
                       QObject *parent = nullptr);

    int getAppearanceTypeID() const { return m_AppearanceTypeID; }
    QString getText() const { return m_Text; }
    void setText(const QString &text);
    // Its property may be CONSTANT because the answer depends only on the type id, which has no
    // setter.
    bool getDisplayItemCountInDepot() const;
    /// The plain number below 10000, then whole thousands ("12k"), from 65000 on "65k+".
    QString getPrettyItemCountInDepot() const;
    QVariant getDisplaySprite() const;
    // The same sprite as getDisplaySprite, but typed, so C++ callers need not unpack a QVariant.
    std::shared_ptr<appearances::TAppearanceInstanceSpriteInfoWrapper> getDisplaySpriteWrapper() const
    {
        return m_pDisplaySprite;
    }
    void setDisplaySprite(std::shared_ptr<appearances::TAppearanceInstanceSpriteInfoWrapper> pDisplaySprite);
    int getItemCountInDepot() const { return m_ItemCountInDepot; }
    void setItemCountInDepot(int count);

Q_SIGNALS:
    void displaySpriteChanged();
    void textChanged();
    // Notifies for both the number and its short text. A change from 12100 to 12200 emits it
    // although the text stays "12k".
    void itemCountInDepotChanged();

private:
    int m_AppearanceTypeID;
    std::shared_ptr<appearances::TAppearanceInstanceSpriteInfoWrapper> m_pDisplaySprite;
    QString m_Text;
    int m_ItemCountInDepot = 0;
};

} // namespace velmo::market

#pragma once
#include <memory>
#include <QObject>
#include <QString>
#include <QVariant>
#include "appearances/IAppearanceInstanceSpriteInfo.h"
namespace velmo::trade {

/// One listed good of the NPC trade widget. Everything but the picture is fixed at creation.
class TQmlTradableGood : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant displaySprite READ getDisplaySprite NOTIFY displaySpriteChanged)
    Q_PROPERTY(bool canBeTraded READ canBeTraded CONSTANT)
    Q_PROPERTY(int maximumTradeAmount READ getMaximumTradeAmount CONSTANT)
    Q_PROPERTY(QString name READ getName CONSTANT)
    Q_PROPERTY(QString priceAndWeight READ getPriceAndWeight CONSTANT)
public:
    /// MaximumTradeAmount is kept within 0..100.
    TQmlTradableGood(const QString &Name, quint32 Price, quint32 Weight, int MaximumTradeAmount,
                     appearances::TSpriteInfoPointer pSpriteInfo);
    ~TQmlTradableGood() override;

    QVariant getDisplaySprite() const;
    bool canBeTraded() const { return m_MaximumTradeAmount != 0; }
    int getMaximumTradeAmount() const { return m_MaximumTradeAmount; }
    QString getName() const { return m_Name; }
    quint32 getPrice() const { return m_Price; }
    QString getPriceAndWeight() const;
    const appearances::TSpriteInfoPointer &getSpriteInfo() const { return m_pSpriteInfo; }
    /// Signals only when the picture is another object.
    void setSpriteInfo(appearances::TSpriteInfoPointer pSpriteInfo);

Q_SIGNALS:
    void displaySpriteChanged();

private:
    QString m_Name;
    quint32 m_Price;
    quint32 m_Weight;
    int m_MaximumTradeAmount;
    appearances::TSpriteInfoPointer m_pSpriteInfo;
};

} // namespace velmo::trade

/*
 * Holds what the view shows for one object type and signals when it changes. The setters for name
 * and count stay silent when the value is the same, which spares the view needless updates. The
 * short count text is worked out from the stored count on each read.
 */
#include "TDisplayMarketItem.h"
#include "market/TMarketStorage.h"

namespace velmo::market {
namespace {

constexpr int CappedCount = 65000;
constexpr int CountInThousandsFrom = 10000;

} // namespace

TDisplayMarketItem::TDisplayMarketItem(int appearanceTypeID, const QString &text,
                                       std::shared_ptr<appearances::TAppearanceInstanceSpriteInfoWrapper> pDisplaySprite,
                                       QObject *parent)
    : QObject(parent), m_AppearanceTypeID(appearanceTypeID), m_pDisplaySprite(std::move(pDisplaySprite)), m_Text(text)
{
}

void TDisplayMarketItem::setText(const QString &text)
{
    if (text != m_Text) {
        m_Text = text;
        Q_EMIT textChanged();
    }
}

bool TDisplayMarketItem::getDisplayItemCountInDepot() const
{
    return m_AppearanceTypeID != TMarketStorage::StoreCoinTypeID;
}

QString TDisplayMarketItem::getPrettyItemCountInDepot() const
{
    // The cap must be tested first, or 70000 would come out as "70k".
    if (m_ItemCountInDepot >= CappedCount) {
        return QStringLiteral("65k+");
    }
    if (m_ItemCountInDepot < CountInThousandsFrom) {
        return QString::number(m_ItemCountInDepot);
    }
    // Integer division rounds down: 12999 gives "12k" and 64999 gives "64k".
    return QStringLiteral("%1k").arg(m_ItemCountInDepot / 1000);
}

QVariant TDisplayMarketItem::getDisplaySprite() const
{
    return QVariant::fromValue(m_pDisplaySprite);
}

void TDisplayMarketItem::setDisplaySprite(
    std::shared_ptr<appearances::TAppearanceInstanceSpriteInfoWrapper> pDisplaySprite)
{
    // Unlike the other setters this one does not compare, so setting the same sprite again also
    // emits the signal.
    m_pDisplaySprite = std::move(pDisplaySprite);
    Q_EMIT displaySpriteChanged();
}

void TDisplayMarketItem::setItemCountInDepot(int count)
{
    if (count != m_ItemCountInDepot) {
        m_ItemCountInDepot = count;
        Q_EMIT itemCountInDepotChanged();
    }
}

} // namespace velmo::market

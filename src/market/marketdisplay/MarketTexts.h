#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>
namespace velmo::market {
struct TMarketItemDetails;

/// One translated line per detail text the server sent, in the detail view's order.
QStringList marketItemDetailsLines(const TMarketItemDetails &details);
/// A header and four indented lines for each side of the price statistics, buy side first.
QStringList marketStatisticsLines(const TMarketItemDetails &details);
/// The translated state of an offer; an accepted offer was sold or bought by its kind.
QString marketOfferStateText(quint8 state, quint8 kind);

} // namespace velmo::market

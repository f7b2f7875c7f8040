#pragma once
#include <QString>
#include <QtGlobal>
// Coin amounts and sale texts of the store views. The words come from the loaded translation.
namespace velmo::store {

/// "store_coin_amount" for exactly one coin, else "store_coin_amount_plural", with the number
/// grouped by ",".
QString formatCoinAmount(qint64 coins);
/// The whole number grouped by ",", without the coin wording.
QString formatCoinNumber(qint64 coins);
/// How long a sale still runs, in days, else hours, else "minutes"; empty once it has ended.
QString formatSaleRemainingTime(qint64 secondsLeft);

} // namespace velmo::store

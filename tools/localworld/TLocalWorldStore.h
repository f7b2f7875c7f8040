#pragma once
#include <QByteArray>
#include <QtGlobal>
namespace velmo::tools {

/// The local world's store: a balance, two categories and a few offers, enough for a newcomer
/// to open the store and look around. Nothing in it is sold.
class TLocalWorldStore
{
public:
    static constexpr quint32 TotalCoins = 250;
    static constexpr quint32 TransferableCoins = 100;
    /// The categories in the order the store lists them.
    static constexpr const char *Categories[] = {"Outfits and Mounts", "Supplies"};

    /// The balance and the categories, the answer to the client opening the store.
    static QByteArray storeMessage();
    /// The category's offers, the answer to the client asking for them; empty for a category the
    /// store does not have.
    static QByteArray offersMessage(const QByteArray &categoryName);
};

} // namespace velmo::tools

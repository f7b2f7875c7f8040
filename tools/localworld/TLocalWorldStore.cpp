#include "TLocalWorldStore.h"
#include <algorithm>
#include <iterator>
#include "support/TWire.h"

namespace velmo::tools {
namespace {

using testsupport::TWire;

// Server message types.
constexpr int IngameShop = 251;
constexpr int IngameShopOffers = 252;

constexpr quint8 NoHighlight = 0;
constexpr quint8 CanBeBought = 0;

struct TOffer
{
    int m_Category; ///< index into the categories
    quint32 m_Id;
    const char *m_Name;
    const char *m_Description;
    quint32 m_Price;
};

constexpr const char *CategoryDescriptions[] = {"Look your best on the road, or ride it.",
                                                "What every traveller packs before setting out."};
static_assert(std::size(CategoryDescriptions) == std::size(TLocalWorldStore::Categories));

constexpr TOffer Offers[] = {
    {0, 101, "Robe of the Sage", "A long robe and a tall pointed hat, as the old sages wear them.", 750},
    {0, 102, "Pony", "A sturdy pony that carries its rider wherever the road goes.", 500},
    {1, 201, "Bundle of Torches", "Five torches that burn through the longest night.", 20},
    {1, 202, "Coil of Rope", "Strong hemp rope, for climbing out of holes.", 15},
    {1, 203, "Flask", "An empty flask, waiting to be filled.", 10},
};

} // namespace

QByteArray TLocalWorldStore::storeMessage()
{
    TWire message{IngameShop};
    message.u8(1).u32(TotalCoins).u32(TransferableCoins); // the balance is given
    message.u16(std::size(Categories));
    for (std::size_t index = 0; index < std::size(Categories); ++index) {
        message.str(Categories[index]).str(CategoryDescriptions[index]).u8(NoHighlight);
        message.u8(0).str(""); // no images, no parent category
    }
    return message;
}

QByteArray TLocalWorldStore::offersMessage(const QByteArray &categoryName)
{
    const auto category = std::find(std::begin(Categories), std::end(Categories), categoryName);
    if (category == std::end(Categories)) {
        return {};
    }
    const int index = static_cast<int>(category - std::begin(Categories));
    TWire offers;
    quint16 count = 0;
    for (const TOffer &offer : Offers) {
        if (offer.m_Category == index) {
            offers.u32(offer.m_Id).str(offer.m_Name).str(offer.m_Description).u32(offer.m_Price);
            offers.u8(NoHighlight).u8(CanBeBought);
            offers.u8(0).u16(0); // no images, no products of a bundle
            ++count;
        }
    }
    return TWire{IngameShopOffers}.str(categoryName.toStdString()).u16(count).bytes(offers);
}

} // namespace velmo::tools

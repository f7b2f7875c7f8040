/*
 * Builds the store's category list, the offers of one category and the pictures for both from
 * constant tables. An offer points to its category by index and to its picture by key, while
 * categories, descriptions and category pictures are matched by position. The messages carry only
 * picture keys; serveImages draws the pictures and registers them with the web responder under the
 * path that imageBaseUrl names.
 */
#include "TLocalWorldStore.h"
#include <algorithm>
#include <iterator>
#include <QBuffer>
#include <QImage>
#include <QStringList>
#include "assetgenerator/TSyntheticSpriteArt.h"
#include "support/THttpResponder.h"
#include "support/TWire.h"

namespace velmo::tools {
namespace {

using Art = TSyntheticSpriteArt;
using testsupport::TWire;

// Server message types.
constexpr int IngameShop = 251;
constexpr int IngameShopOffers = 252;

constexpr quint8 NoHighlight = 0;
constexpr quint8 CanBeBought = 0;

struct TOffer
{
    // Reordering the categories means renumbering these, or offers turn up under the wrong
    // heading.
    int m_Category; ///< index into the categories
    quint32 m_Id;
    const char *m_Name;
    const char *m_Description;
    quint32 m_Price;
    const char *m_Image;
};

/// A store picture: a sprite of the generator, facing the player where it has directions.
struct TPicture
{
    // Offers and categories refer to a picture by this text. A key used there but absent from this
    // table gets no picture served, and nothing checks that at compile time.
    const char *m_Key;
    quint32 m_Sprite;
    int m_Width;
    int m_Height;
};

/// The figures' and the pony's sprites run north, east, south, west.
constexpr quint32 FacingSouth = 2;
constexpr TPicture Pictures[] = {
    {"outfits-and-mounts", Art::FirstRobedFigureSprite + FacingSouth, 32, 64},
    {"supplies", Art::BagSprite, 32, 32},
    {"robe-of-the-sage", Art::FirstRobedFigureSprite + FacingSouth, 32, 64},
    {"pony", Art::FirstPonySprite + FacingSouth, 32, 64},
    {"bundle-of-torches", Art::FirstTorchSprite, 32, 32},
    {"coil-of-rope", Art::RopeSprite, 32, 32},
    {"flask", Art::FlaskSprite, 32, 32},
};
// Matched to the categories by position. The assertion compares only the number of entries, so a
// changed order has to be carried over by hand.
constexpr const char *CategoryImages[] = {"outfits-and-mounts", "supplies"};
static_assert(std::size(CategoryImages) == std::size(TLocalWorldStore::Categories));
/// The backdrop of every picture, a dusky blue behind the sprite.
constexpr QRgb Backdrop = 0xFF2E3A4C;

constexpr const char *CategoryDescriptions[] = {"Look your best on the road, or ride it.",
                                                "What every traveller packs before setting out."};
static_assert(std::size(CategoryDescriptions) == std::size(TLocalWorldStore::Categories));

constexpr TOffer Offers[] = {
    {0, 101, "Robe of the Sage", "A long robe and a tall pointed hat, as the old sages wear them.", 750,
     "robe-of-the-sage"},
    {0, 102, "Pony", "A sturdy pony that carries its rider wherever the road goes.", 500, "pony"},
    {1, 201, "Bundle of Torches", "Five torches that burn through the longest night.", 20, "bundle-of-torches"},
    {1, 202, "Coil of Rope", "Strong hemp rope, for climbing out of holes.", 15, "coil-of-rope"},
    {1, 203, "Flask", "An empty flask, waiting to be filled.", 10, "flask"},
};

} // namespace

QByteArray TLocalWorldStore::storeMessage()
{
    TWire message{IngameShop};
    message.u8(1).u32(TotalCoins).u32(TransferableCoins); // the balance is given
    message.u16(std::size(Categories));
    for (std::size_t index = 0; index < std::size(Categories); ++index) {
        message.str(Categories[index]).str(CategoryDescriptions[index]).u8(NoHighlight);
        message.u8(1).str(CategoryImages[index]).str(""); // one picture, no parent category
    }
    return message;
}

// The name must match a category exactly, letter case included. An unknown one yields an empty
// array instead of a message without offers, so the caller should look before sending.
QByteArray TLocalWorldStore::offersMessage(const QByteArray &categoryName)
{
    const auto category = std::find(std::begin(Categories), std::end(Categories), categoryName);
    if (category == std::end(Categories)) {
        return {};
    }
    const int index = static_cast<int>(category - std::begin(Categories));
    // The offers are gathered apart because their count stands before them in the message and is
    // known only after the loop. The second category, index 1, collects offers 201 to 203 and
    // gives a count of 3.
    TWire offers;
    quint16 count = 0;
    for (const TOffer &offer : Offers) {
        if (offer.m_Category == index) {
            offers.u32(offer.m_Id).str(offer.m_Name).str(offer.m_Description).u32(offer.m_Price);
            offers.u8(NoHighlight).u8(CanBeBought);
            offers.u8(1).str(offer.m_Image).u16(0); // one picture, no products of a bundle
            ++count;
        }
    }
    return TWire{IngameShopOffers}.str(categoryName.toStdString()).u16(count).bytes(offers);
}

QStringList TLocalWorldStore::imageKeys()
{
    QStringList keys;
    for (const TPicture &picture : Pictures) {
        keys << QString::fromLatin1(picture.m_Key);
    }
    return keys;
}

// Gives a square PNG, or an empty array for an unknown key. At size 64 a 32 by 32 sprite doubles
// to fill the square, while a 32 by 64 one keeps its size and is centred with 16 pixels of
// backdrop on either side.
QByteArray TLocalWorldStore::imagePng(const QString &key, int size)
{
    const auto picture = std::find_if(std::begin(Pictures), std::end(Pictures),
                                      [&](const TPicture &candidate) { return key == QLatin1String(candidate.m_Key); });
    if (picture == std::end(Pictures)) {
        return {};
    }
    // Scaled by whole pixels where it fits, so that the sprite stays as crisp as on the map.
    const QImage sprite = Art::draw(picture->m_Sprite, QSize(picture->m_Width, picture->m_Height))
                              .scaled(size, size, Qt::KeepAspectRatio, Qt::FastTransformation);
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Backdrop);
    // Pixel by pixel, without a painter: the world runs without a GUI application.
    const int left = (size - sprite.width()) / 2;
    const int top = (size - sprite.height()) / 2;
    for (int y = 0; y < sprite.height(); ++y) {
        for (int x = 0; x < sprite.width(); ++x) {
            const QRgb pixel = sprite.pixel(x, y);
            // Fully transparent pixels leave the backdrop showing. Any other pixel is written
            // opaque, since qRgb sets full alpha, so nothing is blended.
            if (qAlpha(pixel) > 0) {
                image.setPixel(left + x, top + y, qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel)));
            }
        }
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

// Has to stay the same prefix as in serveImages, where the size and then the key follow it.
QString TLocalWorldStore::imageBaseUrl(const testsupport::THttpResponder &web)
{
    return web.url(QStringLiteral("/store/images")).toString();
}

// Every picture is drawn here once for each size, and requests are then answered with the stored
// bytes. A later change to a picture shows only after this is called again.
void TLocalWorldStore::serveImages(testsupport::THttpResponder &web)
{
    for (const QString &key : imageKeys()) {
        for (const int size : ImageSizes) {
            web.setResponseForPath("/store/images/" + QByteArray::number(size) + "/" + key.toLatin1(),
                                   {200, imagePng(key, size), "image/png"});
        }
    }
}

} // namespace velmo::tools

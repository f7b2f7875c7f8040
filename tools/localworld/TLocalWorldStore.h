#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>
namespace velmo::testsupport {
class THttpResponder;
}
namespace velmo::tools {

/// The local world's store: a balance, two categories and a few offers, each with its picture,
/// enough for a newcomer to open the store and look around. Nothing in it is sold. The pictures
/// are the generator's sprites, served by the world's web service.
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

    /// The sizes, in pixels a side, at which the client asks for store pictures.
    static constexpr int ImageSizes[] = {32, 64};
    /// The image identifiers of the categories and offers, each one picture.
    static QStringList imageKeys();
    /// The picture as a PNG of the size, or empty for a key the store does not have.
    static QByteArray imagePng(const QString &key, int size);
    /// Where the client fetches the pictures: the world's web service, under "/store/images".
    static QString imageBaseUrl(const testsupport::THttpResponder &web);
    /// Has the web service answer for every picture at every size.
    static void serveImages(testsupport::THttpResponder &web);
};

} // namespace velmo::tools

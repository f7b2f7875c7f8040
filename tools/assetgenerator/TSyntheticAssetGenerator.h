#pragma once
#include <QByteArray>
#include <QImage>
#include <QJsonArray>
#include <QString>
#include <QtGlobal>
namespace velmo::tools {

/// Writes an asset folder to develop and test with: a content catalog, an appearance catalogue
/// (TSyntheticAppearanceCatalogue::standardCatalogue), and for every sprite
/// type a compressed PNG sheet of the pictures of TSyntheticSpriteArt.
class TSyntheticAssetGenerator
{
public:
    /// The catalog's "version", which the client sends as its content version.
    static constexpr qint32 ContentVersion = 1042;

    /// Writes everything into the folder, creating it; throws std::runtime_error on a failure.
    void writeTo(const QString &folder) const;

    /// One sheet of the sprite type, its first sprite in the top-left corner.
    static QImage drawSpritesheet(int spriteType, quint32 firstSpriteId);
    /// The sheet as a PNG file inside a compressed blob.
    static QByteArray packSpritesheet(const QImage &sheet);
    /// The catalog's entries: one appearances entry and one sheet per sprite type.
    static QJsonArray catalogEntries();
};

} // namespace velmo::tools

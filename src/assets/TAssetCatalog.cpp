/*
 * Turns a JSON array into typed entries. For each element, parse maps the type text through
 * assetTypeOfName, lets handleEntry act on a valid entry and then stores it. One bad element makes
 * the result false without ending the loop.
 */
#include "TAssetCatalog.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include "shared/TJsonObjectValidator.h"

namespace velmo::assets {
namespace {

qint32 assetTypeOfName(const QString &name)
{
    if (name == QLatin1String("sprite")) {
        return AssetTypeSprite;
    }
    if (name == QLatin1String("appearances")) {
        return AssetTypeAppearances;
    }
    if (name == QLatin1String("client")) {
        return AssetTypeClient;
    }
    if (name == QLatin1String("updater")) {
        return AssetTypeUpdater;
    }
    // The comparisons are case-sensitive, so "Sprite" ends here and parse marks its entry invalid.
    return AssetTypeUnknown;
}

} // namespace

bool TAssetCatalog::parse(const QJsonDocument &document)
{
    const QJsonArray elements = document.array(); // empty for a top-level object
    if (elements.isEmpty() || !elements.first().isObject()) {
        return m_Valid;
    }
    m_Valid = true;
    for (const QJsonValue &element : elements) {
        // A non-object element becomes an empty object, fails both checks below and is stored with
        // an empty file name.
        const QJsonObject object = element.toObject();
        shared::TJsonObjectValidator validator(object);
        qint32 type = AssetTypeUnknown;
        QString file;
        const bool named = validator[QStringLiteral("file")].isString().isValid() &&
                           validator[QStringLiteral("type")].isString().isValid();
        if (named) {
            file = object.value(QStringLiteral("file")).toString();
            type = assetTypeOfName(object.value(QStringLiteral("type")).toString());
        }
        const TAsset asset(type, file, named && type != AssetTypeUnknown);
        if (asset.isValid()) {
            // Runs before the entry is stored: if a subclass throws, parse ends and this entry is
            // missing from the list.
            handleEntry(asset, object);
        }
        m_Valid = m_Valid && asset.isValid();
        m_Assets.push_back(asset);
    }
    return m_Valid;
}

void TAssetCatalog::handleEntry(const TAsset &, const QJsonObject &) {}

} // namespace velmo::assets

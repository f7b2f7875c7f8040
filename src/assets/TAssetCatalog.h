#pragma once
#include <vector>
#include "assets/TAsset.h"
class QJsonDocument;
class QJsonObject;
namespace velmo::assets {

/// The entries of a catalog file, in file order, with their types checked. What an entry means
/// beyond its type and file is left to a subclass's handleEntry.
class TAssetCatalog
{
public:
    TAssetCatalog() = default;
    virtual ~TAssetCatalog() = default;

    /// Takes every element of the top-level array; an element that is not an object or lacks a
    /// known type or a file name is kept as an invalid entry and makes the catalog invalid, but
    /// the elements after it are still read. A document without a first object changes nothing
    /// and gives the previous result.
    bool parse(const QJsonDocument &document);
    /// Every entry, invalid ones included, in file order.
    const std::vector<TAsset> &getAssets() const { return m_Assets; }
    bool isValid() const { return m_Valid; }

protected:
    /// Called for every valid entry with its JSON object, in file order.
    virtual void handleEntry(const TAsset &asset, const QJsonObject &entry);

private:
    std::vector<TAsset> m_Assets;
    bool m_Valid = false;
};

} // namespace velmo::assets

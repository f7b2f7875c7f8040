#pragma once
#include <QMetaType>
#include <QString>
#include "assets/EAssetType.h"
namespace velmo::assets {

/// One entry of the asset catalog.
class TAsset
{
public:
    TAsset() = default;
    TAsset(qint32 type, QString fileName, bool valid) : m_Type(type), m_FileName(std::move(fileName)), m_Valid(valid) {}
    TAsset(const TAsset &) = default;
    TAsset &operator=(const TAsset &) = default;
    virtual ~TAsset() = default;

    /// An EAssetType value.
    qint32 getType() const { return m_Type; }
    /// Relative to the asset folder.
    const QString &getFileName() const { return m_FileName; }
    /// The entry passed the catalog's checks.
    bool isValid() const { return m_Valid; }

private:
    qint32 m_Type = AssetTypeUnknown;
    QString m_FileName;
    bool m_Valid = false;
};

} // namespace velmo::assets

Q_DECLARE_METATYPE(velmo::assets::TAsset)

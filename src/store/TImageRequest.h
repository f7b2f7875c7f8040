#pragma once
#include <QMetaType>
#include <QString>
#include <QUrl>
namespace velmo::store {

/// A store picture as a view wants it: the server's image identifier at a pixel size.
struct TImageRequest
{
    QString m_ImageKey;
    int m_Width = -1;
    int m_Height = -1;

    bool operator==(const TImageRequest &other) const
    {
        return m_ImageKey == other.m_ImageKey && m_Width == other.m_Width && m_Height == other.m_Height;
    }
    bool operator!=(const TImageRequest &other) const { return !(*this == other); }

    /// Where the image server keeps the picture: the base URL, one "/", the width, "/" and the
    /// key as one path segment; the height takes no part. Invalid when the base is no http or
    /// https URL, or the key would leave its segment ("/", "." or "..").
    QUrl toUrl(const QUrl &BaseUrl) const;
};

} // namespace velmo::store

Q_DECLARE_METATYPE(velmo::store::TImageRequest)

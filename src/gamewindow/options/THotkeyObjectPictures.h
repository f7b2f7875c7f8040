#pragma once
#include <map>
#include <memory>
#include <utility>
#include <QList>
#include <QtGlobal>
class QObject;
namespace velmo::appearances {
class TAppearanceInstanceSpriteInfoWrapper;
class TAppearanceInstance;
class TAppearanceInstanceFactory;
} // namespace velmo::appearances
namespace velmo::gamewindow {

/// The pictures of the objects that hotkey rows use: one animated instance per object type
/// (and liquid), shared by every row that uses it and dropped once no row does.
class THotkeyObjectPictures
{
public:
    /// Without a factory no row gets a picture.
    void setFactory(std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory)
    {
        m_pFactory = std::move(pFactory);
    }
    /// Hands every row (`TVelmoHotkeyActionSettingQmlWrapper`) the current picture of its object;
    /// rows without an object get none.
    void updateRows(const QList<QObject *> &Rows);
    /// The frame step: moves every picture's animation on to Timestamp, then updateRows.
    void advance(qint64 Timestamp, const QList<QObject *> &Rows);
    std::size_t size() const { return m_Pictures.size(); }

private:
    struct TPicture
    {
        std::shared_ptr<appearances::TAppearanceInstance> m_pInstance;
        std::shared_ptr<appearances::TAppearanceInstanceSpriteInfoWrapper> m_pShown;
    };
    /// Object type id, and the liquid type or -1 for an object without a liquid.
    using TKey = std::pair<quint16, int>;

    std::shared_ptr<appearances::TAppearanceInstance> createInstance(const TKey &Key) const;

    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pFactory;
    std::map<TKey, TPicture> m_Pictures;
    qint64 m_Timestamp = 0;
};

} // namespace velmo::gamewindow

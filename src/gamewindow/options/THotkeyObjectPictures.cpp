/*
 * Keeps one appearance instance per object type and liquid and hands its sprite info to the hotkey
 * rows. Each updateRows() builds a fresh map from the rows it gets and moves over the entries
 * still in use, so the rest are freed when the old map is replaced. advance() steps the existing
 * pictures first; pictures made in the updateRows() that follows take their first step at the same
 * timestamp.
 */
#include "THotkeyObjectPictures.h"
#include <QDebug>
#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TLiquidObjectAppearanceInstance.h"
#include "appearances/TObjectAppearanceInstance.h"
#include "appearances/TAppearanceInstanceSpriteInfoWrapper.h"
#include "gamewindow/options/TVelmoHotkeyActionSettingQmlWrapper.h"
#include "worldmap/TWorldMapCoordinate.h"

namespace velmo::gamewindow {

std::shared_ptr<appearances::TAppearanceInstance> THotkeyObjectPictures::createInstance(const TKey &Key) const
{
    if (Key.second >= 0) {
        return m_pFactory->createLiquidObjectInstance(Key.first, static_cast<quint8>(Key.second), m_Timestamp);
    }
    // A picture lies nowhere: the origin picks the pattern of patterned objects.
    return m_pFactory->createObjectInstance(Key.first, worldmap::TWorldMapCoordinate(0, 0, 0), m_Timestamp);
}

void THotkeyObjectPictures::updateRows(const QList<QObject *> &Rows)
{
    std::map<TKey, TPicture> used;
    for (QObject *object : Rows) {
        auto *row = static_cast<TVelmoHotkeyActionSettingQmlWrapper *>(object);
        const config::THotkeyActionSetting &setting = row->getSetting();
        if (setting.getUseObject() == 0 || !m_pFactory) {
            row->setAppearanceInstanceSpriteInfo(nullptr);
            continue;
        }
        // Liquid type 0 is a valid key part: object 500 with it gives (500, 0), without a liquid
        // (500, -1).
        const TKey key(setting.getUseObject(), setting.hasLiquidType() ? setting.getLiquidType() : -1);
        auto picture = used.find(key);
        if (picture == used.end()) {
            // Moved out at most once per pass, as later rows with this key find the entry in used.
            auto cached = m_Pictures.find(key);
            picture = used.emplace(key, cached != m_Pictures.end() ? std::move(cached->second) : TPicture()).first;
        }
        TPicture &shown = picture->second;
        // After a failed creation the entry stays without an instance, so the next row or pass
        // with this key tries again.
        if (!shown.m_pInstance) {
            try {
                shown.m_pInstance = createInstance(key);
            } catch (const std::exception &error) {
                qWarning() << "No picture for the hotkey object" << key.first << ":" << error.what();
            }
            if (shown.m_pInstance) {
                advanceDisplaySprite(*shown.m_pInstance, m_Timestamp, shown.m_pShown);
            }
        }
        row->setAppearanceInstanceSpriteInfo(shown.m_pShown);
    }
    m_Pictures = std::move(used);
}

void THotkeyObjectPictures::advance(qint64 Timestamp, const QList<QObject *> &Rows)
{
    m_Timestamp = Timestamp;
    for (auto &entry : m_Pictures) {
        if (entry.second.m_pInstance) {
            advanceDisplaySprite(*entry.second.m_pInstance, Timestamp, entry.second.m_pShown);
        }
    }
    updateRows(Rows);
}

} // namespace velmo::gamewindow

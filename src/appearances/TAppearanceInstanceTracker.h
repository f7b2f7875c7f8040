#pragma once
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <QObject>
#include "appearances/AppearanceEnumerations.h"
#include "sprites/SpritesheetTypes.h"
namespace velmo::appearances {
class TAppearanceType;
class TAppearanceTypeSpritesheetMapping;

/// Counts the live instances of every appearance type and asks for a type's sprite sheets as
/// soon as its first instance exists.
class TAppearanceInstanceTracker : public QObject
{
    Q_OBJECT

public:
    explicit TAppearanceInstanceTracker(std::shared_ptr<TAppearanceTypeSpritesheetMapping> pMapping);

    virtual void appearanceInstanceCreated(const TAppearanceType &type);
    virtual void appearanceInstanceDestroyed(const TAppearanceType &type);
    /// Every sheet of the types once, in sorted order; the counts stay as they are.
    virtual void requestSpritesheetsForAppearanceTypes(const std::set<const TAppearanceType *> &types);
    /// The live instances of a type.
    qint64 instanceCount(EAppearanceCategory category, quint16 id) const;

Q_SIGNALS:
    void loadSpritesheetWithID(velmo::sprites::TSpritesheetID SpritesheetID);

private:
    std::map<EAppearanceCategory, std::map<quint16, qint64>> m_InstanceCounts;
    mutable std::recursive_mutex m_CountMutex;
    std::shared_ptr<TAppearanceTypeSpritesheetMapping> m_pMapping;
};

} // namespace velmo::appearances

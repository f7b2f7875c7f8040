/*
 * Keeps a number of live instances per category and id, and emits load requests for a type's
 * sheets whenever that number rises from zero to one. Creation and destruction have to be reported
 * in pairs for the numbers to hold. The mutex covers the counts only; sheet lookups and signals
 * run outside it.
 */
#include "TAppearanceInstanceTracker.h"
#include <algorithm>
#include <vector>
#include <QDebug>
#include "appearances/TAppearanceType.h"
#include "appearances/TAppearanceTypeSpritesheetMapping.h"

namespace velmo::appearances {

TAppearanceInstanceTracker::TAppearanceInstanceTracker(std::shared_ptr<TAppearanceTypeSpritesheetMapping> pMapping)
    : m_pMapping(std::move(pMapping))
{
    // Queued connections need the argument type registered under the name the signal uses.
    qRegisterMetaType<velmo::sprites::TSpritesheetID>("velmo::sprites::TSpritesheetID");
    // Indexing creates an empty map per category, because instanceCount reads with at(), which
    // throws for a category that has no entry.
    for (const EAppearanceCategory category : CategoriesInCreationOrder)
        m_InstanceCounts[category];
}

void TAppearanceInstanceTracker::appearanceInstanceCreated(const TAppearanceType &type)
{
    qint64 count = 0;
    {
        std::lock_guard<std::recursive_mutex> lock(m_CountMutex);
        // The new total is taken under the lock, so of two threads creating the first two
        // instances exactly one sees 1 and requests the sheets.
        count = ++m_InstanceCounts[type.getCategory()][type.getId()];
    }
    // Emitted without the lock: a receiver may create instances itself.
    if (count == 1 && m_pMapping) {
        for (const QString &sheet : m_pMapping->getSpritesheets(type))
            Q_EMIT loadSpritesheetWithID(sheet);
    }
}

void TAppearanceInstanceTracker::appearanceInstanceDestroyed(const TAppearanceType &type)
{
    std::lock_guard<std::recursive_mutex> lock(m_CountMutex);
    qint64 &count = m_InstanceCounts[type.getCategory()][type.getId()];
    // An id never counted before is inserted with zero by the lookup above and ends here too, so
    // the count cannot go negative.
    if (count == 0) {
        qWarning() << "Tried to decrease instance count of" << static_cast<int>(type.getCategory()) << type.getId()
                   << "below zero.";
        return;
    }
    --count;
}

void TAppearanceInstanceTracker::requestSpritesheetsForAppearanceTypes(const std::set<const TAppearanceType *> &types)
{
    std::vector<QString> sheets;
    for (const TAppearanceType *pType : types) {
        if (pType && m_pMapping) {
            const auto &typeSheets = m_pMapping->getSpritesheets(*pType);
            sheets.insert(sheets.end(), typeSheets.begin(), typeSheets.end());
        }
    }
    // std::unique drops only neighbouring duplicates, hence the sort first: B, A, B becomes A, B,
    // B and then A, B.
    std::sort(sheets.begin(), sheets.end());
    sheets.erase(std::unique(sheets.begin(), sheets.end()), sheets.end());
    for (const QString &sheet : sheets)
        Q_EMIT loadSpritesheetWithID(sheet);
}

qint64 TAppearanceInstanceTracker::instanceCount(EAppearanceCategory category, quint16 id) const
{
    std::lock_guard<std::recursive_mutex> lock(m_CountMutex);
    const auto &counts = m_InstanceCounts.at(category);
    // Uses find because a mere query must not add an entry.
    const auto found = counts.find(id);
    return found == counts.end() ? 0 : found->second;
}

} // namespace velmo::appearances

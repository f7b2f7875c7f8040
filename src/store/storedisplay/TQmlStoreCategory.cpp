/*
 * Copies a stored category into a read-only object for QML.
 */
#include "TQmlStoreCategory.h"

namespace velmo::store {
namespace {

int knownHighlightState(int state)
{
    // The range test relies on the states from new to timed being consecutive; a state of 7
    // becomes none.
    return state >= StoreHighlightNew && state <= StoreHighlightTimed ? state : StoreHighlightNone;
}

} // namespace

TQmlStoreCategory::TQmlStoreCategory(const TStoreCategory &category, QObject *parent)
    : QObject(parent), m_Name(category.m_Name), m_Description(category.m_Description),
      m_HighlightState(knownHighlightState(category.m_HighlightState)),
      m_ImageIdentifiers(category.m_ImageIdentifiers.begin(), category.m_ImageIdentifiers.end())
{
}

} // namespace velmo::store

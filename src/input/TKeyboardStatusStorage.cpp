/*
 * Keeps held keys in a list ordered by press time. Presses and releases edit a copy and hand it to
 * setPressedKeys, which stores it and signals only when it differs, so listeners never see a
 * half-edited list.
 */
#include "TKeyboardStatusStorage.h"
#include <algorithm>

namespace velmo::input {
namespace {

bool contains(const TKeyWithKeypadFlagList &keys, const TKeyWithKeypadFlag &key)
{
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

} // namespace

TKeyboardStatusStorage::TKeyboardStatusStorage(QObject *parent) : QObject(parent) {}

bool TKeyboardStatusStorage::isKeyPressed(const TKeyWithKeypadFlag &key) const
{
    return contains(m_PressedKeys, key);
}

// With W and D exclusive and X free, held [W, X] becomes [X, D] when D is pressed; releasing D
// later does not bring W back.
void TKeyboardStatusStorage::keyPressed(const TKeyWithKeypadFlag &key)
{
    TKeyWithKeypadFlagList keys = m_PressedKeys;
    if (contains(m_ExclusiveGroup, key)) {
        keys.erase(std::remove_if(keys.begin(), keys.end(),
                                  [this](const TKeyWithKeypadFlag &held) { return contains(m_ExclusiveGroup, held); }),
                   keys.end());
    }
    // A key pressed again moves to the end instead of appearing twice; if it was already last, the
    // list stays equal and nothing is signalled.
    keys.erase(std::remove(keys.begin(), keys.end(), key), keys.end());
    keys.push_back(key);
    setPressedKeys(std::move(keys));
}

void TKeyboardStatusStorage::keyReleased(const TKeyWithKeypadFlag &key)
{
    TKeyWithKeypadFlagList keys = m_PressedKeys;
    keys.erase(std::remove(keys.begin(), keys.end(), key), keys.end());
    setPressedKeys(std::move(keys));
}

std::optional<TKeyWithKeypadFlag> TKeyboardStatusStorage::mostRecentlyPressedOf(const TKeyWithKeypadFlagList &keys) const
{
    const auto found = std::find_if(m_PressedKeys.rbegin(), m_PressedKeys.rend(),
                                    [&keys](const TKeyWithKeypadFlag &held) { return contains(keys, held); });
    if (found == m_PressedKeys.rend()) {
        return std::nullopt;
    }
    return *found;
}

void TKeyboardStatusStorage::clear()
{
    setPressedKeys({});
}

// Keys already held stay held, even two of the new group, until one of the group is pressed.
void TKeyboardStatusStorage::setExclusiveGroup(const TKeyWithKeypadFlagList &keys)
{
    m_ExclusiveGroup = keys;
}

bool TKeyboardStatusStorage::isExclusive(const TKeyWithKeypadFlag &key) const
{
    return contains(m_ExclusiveGroup, key);
}

void TKeyboardStatusStorage::onApplicationStateChanged(Qt::ApplicationState NewState)
{
    if (NewState != Qt::ApplicationActive) {
        clear();
    }
}

void TKeyboardStatusStorage::setPressedKeys(TKeyWithKeypadFlagList keys)
{
    // Order counts in this comparison: [A, B] and [B, A] differ, so a change of recency alone is
    // signalled too.
    if (keys != m_PressedKeys) {
        m_PressedKeys = std::move(keys);
        Q_EMIT changed();
    }
}

} // namespace velmo::input

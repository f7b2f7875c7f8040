/*
 * Keeps the flags that describe what the player is doing. Each setter overwrites one flag and
 * leaves the others alone, so the flags may be set in any order and the last call for each counts;
 * the inline getters in the header read them back.
 */
#include "input/TEventFilterManager.h"
namespace velmo::input {

TEventFilterManager::TEventFilterManager(QObject *parent) : QObject(parent) {}

TEventFilterManager::~TEventFilterManager() = default;

void TEventFilterManager::setGameInputEnabled(bool enabled) { m_GameInputEnabled = enabled; }
void TEventFilterManager::setKeyTrackingEnabled(bool enabled) { m_KeyTrackingEnabled = enabled; }
void TEventFilterManager::setRecordingShortcut(bool recording) { m_RecordingShortcut = recording; }
void TEventFilterManager::setDialogOpen(bool open) { m_DialogOpen = open; }
void TEventFilterManager::setTutorialOverlayBlocking(bool blocking) { m_TutorialOverlayBlocking = blocking; }
void TEventFilterManager::setDiscardUnhandledMouseButtons(bool discard) { m_DiscardUnhandledMouseButtons = discard; }

void TEventFilterManager::updateInstalledEventFilters() {}

} // namespace velmo::input

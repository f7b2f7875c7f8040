#include "TEventFilterManager.h"
#include <exception>
#include <QCoreApplication>
#include <QtDebug>
#include "input/TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter.h"
#include "input/TDiscardUnhandledMouseButtonsEventFilter.h"

namespace velmo::input {
namespace {

// The hooks reach other modules; a failure there must not leave the flags half applied.
void runHook(const std::function<void()> &hook)
{
    if (!hook) {
        return;
    }
    try {
        hook();
    } catch (const std::exception &error) {
        qWarning().noquote() << "Updating the input filters failed:" << error.what();
    }
}

} // namespace

TEventFilterManager::TEventFilterManager(QObject *parent)
    : QObject(parent), m_pEscapeFilter(std::make_unique<TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter>()),
      m_pMouseButtonFilter(std::make_unique<TDiscardUnhandledMouseButtonsEventFilter>())
{
    m_EscapeFilter.m_pFilter = m_pEscapeFilter.get();
    m_MouseButtonFilter.m_pFilter = m_pMouseButtonFilter.get();
}

TEventFilterManager::~TEventFilterManager()
{
    // The hooks may reach objects that are already gone at shutdown; only the filters go.
    for (TManagedFilter *slot :
         {&m_ShortcutFilter, &m_KeyEventHandler, &m_RecordShortcutHandler, &m_EscapeFilter, &m_MouseButtonFilter}) {
        removeFilter(*slot, false);
    }
    QObject::disconnect(m_ShortcutConnection);
    QObject::disconnect(m_RecordedShortcutConnection);
}

void TEventFilterManager::setGameInputEnabled(bool enabled)
{
    m_GameInputEnabled = enabled;
    updateInstalledEventFilters();
}

void TEventFilterManager::setKeyTrackingEnabled(bool enabled)
{
    m_KeyTrackingEnabled = enabled;
    updateInstalledEventFilters();
}

void TEventFilterManager::setRecordingShortcut(bool recording)
{
    m_RecordingShortcut = recording;
    updateInstalledEventFilters();
}

void TEventFilterManager::setDialogOpen(bool open)
{
    m_DialogOpen = open;
    updateInstalledEventFilters();
    if (open) {
        Q_EMIT requestDialogFocus();
    } else {
        Q_EMIT releaseDialogFocus();
    }
}

void TEventFilterManager::setTutorialOverlayBlocking(bool blocking)
{
    m_TutorialOverlayBlocking = blocking;
    updateInstalledEventFilters();
}

void TEventFilterManager::setDiscardUnhandledMouseButtons(bool discard)
{
    m_DiscardUnhandledMouseButtons = discard;
    updateInstalledEventFilters();
}

void TEventFilterManager::contextMenuOpened(QObject *receiver, std::function<void()> requestClose)
{
    m_ContextMenuConnections.disconnectAll();
    if (receiver && requestClose) {
        m_ContextMenuConnections.addConnection(
            connect(m_pEscapeFilter.get(), &TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter::escapePressed,
                    receiver, [requestClose] {
                        try {
                            requestClose();
                        } catch (const std::exception &error) {
                            qWarning().noquote() << "Closing the context menu failed:" << error.what();
                        }
                    }));
    }
    m_ContextMenuOpen = true;
    updateInstalledEventFilters();
}

void TEventFilterManager::contextMenuClosed()
{
    m_ContextMenuConnections.disconnectAll();
    m_ContextMenuOpen = false;
    updateInstalledEventFilters();
}

void TEventFilterManager::setKeyEventHandler(QObject *handler, std::function<void()> clearKeyboardStatus)
{
    replaceFilter(m_KeyEventHandler, handler);
    m_KeyEventHandler.m_OnRemoved = std::move(clearKeyboardStatus);
    updateInstalledEventFilters();
}

void TEventFilterManager::setKeyboardShortcutFilter(QObject *filter,
                                                    std::function<QMetaObject::Connection()> connectToHandler)
{
    replaceFilter(m_ShortcutFilter, filter);
    m_ShortcutFilter.m_OnInstalled = [this, connectToHandler = std::move(connectToHandler)] {
        m_ShortcutConnection = connectToHandler();
    };
    m_ShortcutFilter.m_OnRemoved = [this] { QObject::disconnect(m_ShortcutConnection); };
    updateInstalledEventFilters();
}

void TEventFilterManager::setRecordShortcutFilter(QObject *recorder, const QMetaObject::Connection &forwardRecorded)
{
    replaceFilter(m_RecordShortcutHandler, recorder);
    QObject::disconnect(m_RecordedShortcutConnection);
    m_RecordedShortcutConnection = forwardRecorded;
    updateInstalledEventFilters();
}

void TEventFilterManager::updateInstalledEventFilters()
{
    const bool keysGoElsewhere = m_RecordingShortcut || m_DialogOpen || m_ContextMenuOpen || m_TutorialOverlayBlocking;
    applyFilterState(m_ShortcutFilter, m_GameInputEnabled && !keysGoElsewhere);
    applyFilterState(m_KeyEventHandler, m_KeyTrackingEnabled && !keysGoElsewhere);
    // A hotkey is recorded in a dialog, so an open dialog does not stop the recorder.
    applyFilterState(m_RecordShortcutHandler, m_RecordingShortcut && !m_ContextMenuOpen && !m_TutorialOverlayBlocking);
    applyFilterState(m_EscapeFilter, (m_ContextMenuOpen || m_TutorialOverlayBlocking) && !m_RecordingShortcut);
    applyFilterState(m_MouseButtonFilter, m_DiscardUnhandledMouseButtons);
}

void TEventFilterManager::replaceFilter(TManagedFilter &slot, QObject *filter)
{
    removeFilter(slot, true);
    slot = TManagedFilter();
    slot.m_pFilter = filter;
}

void TEventFilterManager::applyFilterState(TManagedFilter &slot, bool wanted)
{
    if (wanted == slot.m_Installed) {
        return;
    }
    if (!wanted) {
        removeFilter(slot, true);
        return;
    }
    QCoreApplication *application = QCoreApplication::instance();
    if (!slot.m_pFilter || !application) {
        return;
    }
    application->installEventFilter(slot.m_pFilter);
    slot.m_Installed = true;
    runHook(slot.m_OnInstalled);
}

void TEventFilterManager::removeFilter(TManagedFilter &slot, bool runRemovalHook)
{
    if (!slot.m_Installed) {
        return;
    }
    slot.m_Installed = false;
    if (QCoreApplication *application = QCoreApplication::instance(); application && slot.m_pFilter) {
        application->removeEventFilter(slot.m_pFilter);
    }
    if (runRemovalHook) {
        runHook(slot.m_OnRemoved);
    }
}

} // namespace velmo::input

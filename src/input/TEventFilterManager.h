#pragma once
#include <functional>
#include <memory>
#include <QKeySequence>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include "shared/RUrConnectionManager.h"
namespace velmo::input {
class TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter;
class TDiscardUnhandledMouseButtonsEventFilter;

/// Decides which application-wide keyboard and mouse filters are installed, from what the
/// player is doing: in the world, in a dialog, in a context menu, recording a hotkey.
/// Every flag setter brings the installed filters up to date itself; calling
/// updateInstalledEventFilters() again does nothing more. The shortcut, key and recording
/// handlers are handed in once they exist and are skipped until then. Every filter that is
/// still installed is removed when the manager goes.
class TEventFilterManager : public QObject
{
    Q_OBJECT
public:
    explicit TEventFilterManager(QObject *parent = nullptr);
    ~TEventFilterManager() override;

    void setGameInputEnabled(bool enabled);
    void setKeyTrackingEnabled(bool enabled);
    void setRecordingShortcut(bool recording);
    /// Also asks for the dialog focus while a dialog is open and gives it back otherwise.
    void setDialogOpen(bool open);
    void setTutorialOverlayBlocking(bool blocking);
    void setDiscardUnhandledMouseButtons(bool discard);

    /// A context menu is shown: every key press is swallowed and Escape calls `requestClose`
    /// as long as `receiver` lives. A menu opened again replaces the earlier close request.
    void contextMenuOpened(QObject *receiver, std::function<void()> requestClose);
    /// The context menu closed: its close request is forgotten and the keys work again.
    void contextMenuClosed();

    bool isGameInputEnabled() const { return m_GameInputEnabled; }
    bool isKeyTrackingEnabled() const { return m_KeyTrackingEnabled; }
    bool isRecordingShortcut() const { return m_RecordingShortcut; }
    bool isDialogOpen() const { return m_DialogOpen; }
    bool isContextMenuOpen() const { return m_ContextMenuOpen; }
    bool isTutorialOverlayBlocking() const { return m_TutorialOverlayBlocking; }
    bool isDiscardingUnhandledMouseButtons() const { return m_DiscardUnhandledMouseButtons; }

    /// The hotkey filter and the handler it reports to; the filter's shortcutPressed reaches
    /// the handler's onShortcutPressed only while the filter is installed.
    template <typename TFilter, typename THandler> void setKeyboardShortcutHandler(TFilter *filter, THandler *handler)
    {
        setKeyboardShortcutFilter(filter, [filter, handler] {
            return QObject::connect(filter, &TFilter::shortcutPressed, handler, &THandler::onShortcutPressed);
        });
    }
    /// The movement-key handler; `clearKeyboardStatus` runs each time it is removed, so that no
    /// key stays held down while the handler cannot see it being released.
    void setKeyEventHandler(QObject *handler, std::function<void()> clearKeyboardStatus);
    /// The hotkey recorder; what it records is passed on as keyboardShortcutRecorded.
    template <typename TRecorder> void setRecordShortcutHandler(TRecorder *recorder)
    {
        setRecordShortcutFilter(recorder, connect(recorder, &TRecorder::shortcutPressed, this,
                                                  &TEventFilterManager::keyboardShortcutRecorded));
    }

    bool isKeyboardShortcutFilterInstalled() const { return m_ShortcutFilter.m_Installed; }
    bool isKeyEventHandlerInstalled() const { return m_KeyEventHandler.m_Installed; }
    bool isRecordShortcutHandlerInstalled() const { return m_RecordShortcutHandler.m_Installed; }
    bool isEscapeFilterInstalled() const { return m_EscapeFilter.m_Installed; }
    bool isMouseButtonFilterInstalled() const { return m_MouseButtonFilter.m_Installed; }

    /// Installs or removes each filter whose state changed.
    void updateInstalledEventFilters();

Q_SIGNALS:
    void requestDialogFocus();
    void releaseDialogFocus();
    void keyboardShortcutRecorded(QKeySequence KeySequence);

private:
    struct TManagedFilter
    {
        QPointer<QObject> m_pFilter;
        bool m_Installed = false;
        std::function<void()> m_OnInstalled;
        std::function<void()> m_OnRemoved;
    };

    void setKeyboardShortcutFilter(QObject *filter, std::function<QMetaObject::Connection()> connectToHandler);
    void setRecordShortcutFilter(QObject *recorder, const QMetaObject::Connection &forwardRecorded);
    void replaceFilter(TManagedFilter &slot, QObject *filter);
    void applyFilterState(TManagedFilter &slot, bool wanted);
    void removeFilter(TManagedFilter &slot, bool runRemovalHook);

    bool m_GameInputEnabled = false;
    bool m_KeyTrackingEnabled = false;
    bool m_RecordingShortcut = false;
    bool m_DialogOpen = false;
    bool m_ContextMenuOpen = false;
    bool m_TutorialOverlayBlocking = false;
    bool m_DiscardUnhandledMouseButtons = false;

    std::unique_ptr<TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter> m_pEscapeFilter;
    std::unique_ptr<TDiscardUnhandledMouseButtonsEventFilter> m_pMouseButtonFilter;
    TManagedFilter m_ShortcutFilter;
    TManagedFilter m_KeyEventHandler;
    TManagedFilter m_RecordShortcutHandler;
    TManagedFilter m_EscapeFilter;
    TManagedFilter m_MouseButtonFilter;
    QMetaObject::Connection m_ShortcutConnection;
    QMetaObject::Connection m_RecordedShortcutConnection;
    shared::RUrConnectionManager m_ContextMenuConnections;
};

} // namespace velmo::input

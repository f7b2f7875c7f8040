#pragma once
#include <QKeySequence>
#include <QObject>
namespace velmo::input {

/// Decides which application-wide keyboard and mouse filters are installed, from what the
/// player is doing: in the world, in a dialog, in a context menu, recording a hotkey.
/// Every flag setter is followed by updateInstalledEventFilters() by its caller.
class TEventFilterManager : public QObject
{
    Q_OBJECT
public:
    explicit TEventFilterManager(QObject *parent = nullptr);
    ~TEventFilterManager() override;

    void setGameInputEnabled(bool enabled);
    void setKeyTrackingEnabled(bool enabled);
    void setRecordingShortcut(bool recording);
    void setDialogOpen(bool open);
    void setTutorialOverlayBlocking(bool blocking);
    void setDiscardUnhandledMouseButtons(bool discard);

    bool isGameInputEnabled() const { return m_GameInputEnabled; }
    bool isKeyTrackingEnabled() const { return m_KeyTrackingEnabled; }
    bool isRecordingShortcut() const { return m_RecordingShortcut; }
    bool isDialogOpen() const { return m_DialogOpen; }
    bool isContextMenuOpen() const { return m_ContextMenuOpen; }
    bool isTutorialOverlayBlocking() const { return m_TutorialOverlayBlocking; }
    bool isDiscardingUnhandledMouseButtons() const { return m_DiscardUnhandledMouseButtons; }

    /// Installs or removes each filter whose state changed.
    void updateInstalledEventFilters();

Q_SIGNALS:
    void requestDialogFocus();
    void releaseDialogFocus();
    void keyboardShortcutRecorded(QKeySequence KeySequence);

private:
    bool m_GameInputEnabled = false;
    bool m_KeyTrackingEnabled = false;
    bool m_RecordingShortcut = false;
    bool m_DialogOpen = false;
    bool m_ContextMenuOpen = false;
    bool m_TutorialOverlayBlocking = false;
    bool m_DiscardUnhandledMouseButtons = false;
};

} // namespace velmo::input

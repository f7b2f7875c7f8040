#pragma once
#include <memory>
#include <QKeySequence>
#include <QList>
#include "gamewindow/base/TDialogControllerBase.h"
namespace velmo::input {
class TEventFilterManager;
}
namespace velmo::gamewindow {

/// The popup that records a key sequence for one hotkey row. While it is shown (open and not
/// covered by another box) every key press is recorded instead of acting; the view offers the recorded sequence, saying when
/// another row has it or the client keeps it for itself, and the player takes, clears or
/// drops it. Nothing is refused here.
class TRecordKeyboardShortcutDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString keySequence READ keySequenceText NOTIFY keySequenceChanged)
    Q_PROPERTY(bool keySequenceOccupied READ isKeySequenceOccupied NOTIFY keySequenceChanged)
    Q_PROPERTY(bool keySequenceHardcoded READ isKeySequenceHardcoded NOTIFY keySequenceChanged)
    Q_PROPERTY(QString actionDescription READ getActionDescription CONSTANT)
    Q_PROPERTY(bool chatModeOn READ isChatModeOn CONSTANT)
    Q_PROPERTY(bool onlySingleKey READ isOnlySingleKey CONSTANT)
public:
    /// `Occupied` holds the sequences of the other rows (never `Current`).
    TRecordKeyboardShortcutDialogController(bool ChatModeOn, bool OnlySingleKey, const QKeySequence &Current,
                                            const QString &ActionDescription, QList<QKeySequence> Occupied,
                                            std::shared_ptr<input::TEventFilterManager> pEventFilterManager,
                                            QQmlEngine *engine, QQuickItem *parentItem, QObject *parent = nullptr);

    ~TRecordKeyboardShortcutDialogController() override;

    void createDialogItem() override;
    /// Closes the popup and stops the recording.
    void closeDialog() override;

    const QKeySequence &getKeySequence() const { return m_KeySequence; }
    QString keySequenceText() const;
    bool isKeySequenceOccupied() const { return m_Occupied.contains(m_KeySequence); }
    bool isKeySequenceHardcoded() const;
    const QString &getActionDescription() const { return m_ActionDescription; }
    bool isChatModeOn() const { return m_ChatModeOn; }
    bool isOnlySingleKey() const { return m_OnlySingleKey; }

    Q_INVOKABLE void requestClose();

public Q_SLOTS:
    void showDialog();
    void onKeySequenceEntered(QKeySequence NewKeySequence);
    void onOkButtonClicked();
    void onClearButtonClicked();
    void onCancelButtonClicked();

Q_SIGNALS:
    void keySequenceChanged(QKeySequence NewKeySequence);
    void keySequenceSelected(QKeySequence NewKeySequence);

private:
    void setRecording(bool Recording);
    void close();

    bool m_ChatModeOn;
    bool m_OnlySingleKey;
    QKeySequence m_KeySequence;
    QString m_ActionDescription;
    QList<QKeySequence> m_Occupied;
    std::shared_ptr<input::TEventFilterManager> m_pEventFilterManager;
    QMetaObject::Connection m_VisibilityConnection;
    /// This popup switched the recording on and has not switched it off since.
    bool m_Recording = false;
};

} // namespace velmo::gamewindow

#include "TRecordKeyboardShortcutDialogController.h"
#include "config/DefaultHotkeySets.h"
#include "gamewindow/base/DialogSlotGuard.h"
#include "input/TEventFilterManager.h"

namespace velmo::gamewindow {
namespace {

// Keys the client handles itself whatever the hotkeys say.
const QList<QKeySequence> &hardcodedKeySequences()
{
    static const QList<QKeySequence> s_Hardcoded = [] {
        QList<QKeySequence> sequences;
        for (const char *text : {"Left", "Right", "Up", "Down", "Num+Left", "Num+Right", "Num+Up", "Num+Down",
                                 "Num+PgUp", "Num+PgDown", "Num+Home", "Num+End"}) {
            sequences.append(QKeySequence(QString::fromLatin1(text)));
        }
        return sequences;
    }();
    return s_Hardcoded;
}

// What the recorder reports for modifier keys pressed alone: every combination but Meta alone.
bool isModifiersOnly(const QKeySequence &KeySequence)
{
    static const QList<QKeySequence> s_ModifiersOnly = [] {
        QList<QKeySequence> sequences;
        const int modifiers[] = {Qt::SHIFT, Qt::CTRL, Qt::ALT, Qt::META};
        for (int combination = 1; combination < 16; ++combination) {
            int sequence = 0;
            for (int bit = 0; bit < 4; ++bit) {
                if (combination & (1 << bit)) {
                    sequence |= modifiers[bit];
                }
            }
            if (sequence != Qt::META) {
                sequences.append(QKeySequence(sequence));
            }
        }
        return sequences;
    }();
    return s_ModifiersOnly.contains(KeySequence);
}

} // namespace

TRecordKeyboardShortcutDialogController::TRecordKeyboardShortcutDialogController(
    bool ChatModeOn, bool OnlySingleKey, const QKeySequence &Current, const QString &ActionDescription,
    QList<QKeySequence> Occupied, std::shared_ptr<input::TEventFilterManager> pEventFilterManager, QQmlEngine *engine,
    QQuickItem *parentItem, QObject *parent)
    : TDialogControllerBase(engine, parentItem, parent),
      m_ChatModeOn(ChatModeOn),
      m_OnlySingleKey(OnlySingleKey),
      m_KeySequence(Current),
      m_ActionDescription(ActionDescription),
      m_Occupied(std::move(Occupied)),
      m_pEventFilterManager(std::move(pEventFilterManager))
{
    if (m_pEventFilterManager) {
        connect(m_pEventFilterManager.get(), &input::TEventFilterManager::keyboardShortcutRecorded, this,
                &TRecordKeyboardShortcutDialogController::onKeySequenceEntered);
    }
}

TRecordKeyboardShortcutDialogController::~TRecordKeyboardShortcutDialogController()
{
    // The base takes the view down after this class is gone: what its hiding reports must not
    // reach this class any more.
    QObject::disconnect(m_VisibilityConnection);
    if (m_Recording) {
        setRecording(false);
    }
}

void TRecordKeyboardShortcutDialogController::createDialogItem()
{
    if (m_pDialogItem) {
        return;
    }
    createDialogItemFromUrl(QUrl(QStringLiteral("qrc:/qml/RecordKeyboardShortcutDialog.qml")));
    // Keys are recorded only while the player sees the popup: a box on top of it (the
    // connection lost, the exit warning) takes its own keys, and the recording goes on when
    // the popup is back on top.
    m_VisibilityConnection = connect(m_pDialogItem, &QQuickItem::visibleChanged, this, [this] {
        setRecording(m_pDialogItem && m_pDialogItem->isVisible());
    });
}

void TRecordKeyboardShortcutDialogController::closeDialog()
{
    TDialogControllerBase::closeDialog();
    // Whoever closes it (its buttons, the options closing with the session), no key is
    // recorded after.
    setRecording(false);
}

QString TRecordKeyboardShortcutDialogController::keySequenceText() const
{
    return config::normalizeKeySequenceText(m_KeySequence.toString(QKeySequence::PortableText));
}

bool TRecordKeyboardShortcutDialogController::isKeySequenceHardcoded() const
{
    return hardcodedKeySequences().contains(m_KeySequence);
}

void TRecordKeyboardShortcutDialogController::showDialog()
{
    runDialogSlot("Showing the key recording", [this] {
        createDialogItem();
        displayDialog();
    });
}

void TRecordKeyboardShortcutDialogController::onKeySequenceEntered(QKeySequence NewKeySequence)
{
    QKeySequence entered = NewKeySequence;
    if (!entered.isEmpty() && m_OnlySingleKey) {
        entered = QKeySequence(entered[entered.count() - 1] & ~Qt::KeyboardModifierMask);
    }
    m_KeySequence = isModifiersOnly(entered) ? QKeySequence() : entered;
    Q_EMIT keySequenceChanged(m_KeySequence);
}

void TRecordKeyboardShortcutDialogController::onOkButtonClicked()
{
    Q_EMIT keySequenceSelected(m_KeySequence);
    close();
}

void TRecordKeyboardShortcutDialogController::onClearButtonClicked()
{
    Q_EMIT keySequenceSelected(QKeySequence());
    close();
}

void TRecordKeyboardShortcutDialogController::onCancelButtonClicked()
{
    close();
}

void TRecordKeyboardShortcutDialogController::requestClose()
{
    close();
}

void TRecordKeyboardShortcutDialogController::setRecording(bool Recording)
{
    m_Recording = Recording;
    if (m_pEventFilterManager) {
        m_pEventFilterManager->setRecordingShortcut(Recording);
        m_pEventFilterManager->updateInstalledEventFilters();
    }
}

void TRecordKeyboardShortcutDialogController::close()
{
    runDialogSlot("Closing the key recording", [this] { closeDialog(); });
}

} // namespace velmo::gamewindow

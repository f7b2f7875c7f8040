#include "TKeyEventHandler.h"
#include <QKeyEvent>
#include "input/TKeyboardStatusStorage.h"
#include "velmoshared/GameTables.h"

namespace velmo::input {

TKeyEventHandler::TKeyEventHandler(std::shared_ptr<TKeyboardStatusStorage> pKeyboardStatusStorage, QObject *parent)
    : QObject(parent), m_pKeyboardStatusStorage(std::move(pKeyboardStatusStorage))
{
}

bool TKeyEventHandler::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) {
        return false;
    }
    const auto *pKeyEvent = static_cast<QKeyEvent *>(event);
    if (m_JustBecameActive && !pKeyEvent->isAutoRepeat()) {
        m_JustBecameActive = false;
    }
    if (!m_JustBecameActive && pKeyEvent->isAutoRepeat()) {
        return false;
    }
    // The arrows on the keypad and off it are one set of keys.
    const TKeyWithKeypadFlag key{
        pKeyEvent->key(),
        shared::tables::keyModifiersForInput(pKeyEvent->key(), pKeyEvent->modifiers()).testFlag(Qt::KeypadModifier)};
    if (event->type() == QEvent::KeyPress) {
        m_pKeyboardStatusStorage->keyPressed(key);
    } else {
        m_pKeyboardStatusStorage->keyReleased(key);
    }
    return false;
}

void TKeyEventHandler::onApplicationStateChanged(Qt::ApplicationState NewState)
{
    m_JustBecameActive = NewState == Qt::ApplicationActive;
}

} // namespace velmo::input

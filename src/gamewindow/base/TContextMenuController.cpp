/*
 * Builds a list of entry objects, shows them in a QML menu view over a mouse shield, and runs a
 * reaction when one is triggered. The ready-made menus clear the old entries, append new ones and
 * end in showContextMenu(), which announces the list, places the menu and makes the shield
 * visible. The shield's visibility is the only record of whether a menu is open. Closing goes
 * through onRequestClose(), whether a click on the shield, an entry or the event filter manager
 * asks for it.
 */
#include "gamewindow/base/TContextMenuController.h"
#include <algorithm>
#include <utility>
#include <QCursor>
#include <QDebug>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include "gamewindow/base/ContextMenuTexts.h"
#include "gamewindow/base/DialogInstances.h"
#include "gamewindow/base/TClosingClickGuard.h"
#include "gamewindow/base/TContextMenuEntryItem.h"
#include "gamewindow/base/TTextCopyController.h"
#include "input/actions/EGameActionType.h"
#include "input/TEventFilterManager.h"
#include "input/actions/TGameActionChangeContextMenuEnabled.h"
#include "input/actions/TGameActionCopyTextToClipboard.h"
#include "input/TMouseInputToGameActionMapper.h"
#include "qmlcomponents/QmlComponentCreation.h"
#include "velmoshared/RootContextPropertyNames.h"
namespace velmo::gamewindow {
namespace {

const QUrl MenuUrl(QStringLiteral("qrc:/qmlcomponents/ContextMenuTemplate.qml"));
constexpr int LeftMouseButton = 1;

/// The first type of the list that one of the actions has, or 0 (no action has type 0).
int firstAvailableType(const std::vector<int> &types, const std::vector<std::shared_ptr<input::IGameAction>> &actions)
{
    // The order of the type list decides, not that of the actions: types {5, 3} with actions of
    // types 3 and 5 give 5. Null actions are passed over.
    for (const int type : types) {
        if (std::any_of(actions.begin(), actions.end(),
                        [type](const auto &action) { return action && action->getType() == type; })) {
            return type;
        }
    }
    return 0;
}

} // namespace

TContextMenuController::TContextMenuController(QQmlEngine *engine, QQuickItem *ParentItem,
                                               std::shared_ptr<input::TEventFilterManager> eventFilterManager,
                                               QObject *parent)
    : QObject(parent), m_pQmlEngine(engine), m_pParentItem(ParentItem),
      m_pEventFilterManager(std::move(eventFilterManager))
{
    if (engine) {
        engine->rootContext()->setContextProperty(shared::rootcontext::ContextMenuController, this);
    }
    if (!engine || !ParentItem) {
        return;
    }
    m_pMouseShield = qmlcomponents::createMouseShieldItem(engine, ParentItem, this);
    m_pMouseShield->setVisible(false);
    m_pMouseShield->setZ(m_pMouseShield->z() + 1);
    if (const auto guard = instances::ClosingClickGuard) {
        guard->watchMouseShield(m_pMouseShield);
    }
    // The menu view lives inside the shield's placeholder, so showing or hiding the shield does
    // the same to the menu; nothing here sets the menu's own visibility.
    m_pMenuItem = qmlcomponents::createQmlComponentFromUrl(MenuUrl, engine,
                                                           qmlcomponents::findPlaceholderItem(m_pMouseShield), this);
    m_pMenuItem->setProperty("controller", QVariant::fromValue<QObject *>(this));
    // Connected by name because QQuickItem has no such signal; it is looked up on the shield
    // object at run time.
    connect(m_pMouseShield, SIGNAL(anyButtonClicked()), this, SLOT(onRequestClose()));
    // The view's layouts settle on the next polish, after the menu was placed with the size it
    // had; an open menu is placed again whenever its size settles.
    connect(m_pMenuItem, &QQuickItem::widthChanged, this, &TContextMenuController::placeOpenMenu);
    connect(m_pMenuItem, &QQuickItem::heightChanged, this, &TContextMenuController::placeOpenMenu);
}

TContextMenuController::~TContextMenuController()
{
    // The callback given to the manager captures this object, so an open menu is reported closed
    // while the object still exists.
    if (m_pEventFilterManager && isMouseShieldVisible()) {
        m_pEventFilterManager->contextMenuClosed();
    }
    // Entries are created without a QObject parent, so this list has to delete them.
    qDeleteAll(m_Entries);
}

std::shared_ptr<TContextMenuController>
TContextMenuController::createInstance(QQmlEngine *engine, QQuickItem *ParentItem,
                                       std::shared_ptr<input::TEventFilterManager> eventFilterManager)
{
    // No QObject parent is passed: shared pointers own the controller, and a parent would delete
    // it a second time.
    auto controller = std::make_shared<TContextMenuController>(engine, ParentItem, std::move(eventFilterManager));
    instances::ContextMenu = controller;
    return controller;
}

void TContextMenuController::clearEntries()
{
    // Emptied and announced before the objects go, so the view never holds a deleted entry.
    const QList<QObject *> old = std::exchange(m_Entries, {});
    Q_EMIT entriesChanged();
    // Deleted later, not at once, because a reaction that opens another menu gets here while its
    // own entry is still emitting triggered().
    for (QObject *entry : old) {
        entry->deleteLater();
    }
}

TContextMenuEntryItem *TContextMenuController::appendEntry(TContextMenuEntryItem *entry)
{
    m_Entries.append(entry);
    return entry;
}

TContextMenuEntryItem *TContextMenuController::addEntry(const QString &Text, const QString &ShortcutString)
{
    auto *entry = appendEntry(new TContextMenuEntryItem(Text, ShortcutString, false));
    // Directly connected slots run in the order of connection, so this one is made before the
    // caller gets the entry.
    connect(entry, &TContextMenuEntryItem::triggered, this, &TContextMenuController::onRequestClose);
    return entry;
}

void TContextMenuController::addSeparator()
{
    appendEntry(new TContextMenuEntryItem(QString(), QString(), true));
}

void TContextMenuController::onTriggered(TContextMenuEntryItem *entry, std::function<void()> reaction)
{
    // Qt does not support exceptions passing through its signal delivery, so a failing reaction
    // ends here with a warning.
    connect(entry, &TContextMenuEntryItem::triggered, this, [reaction = std::move(reaction)] {
        try {
            reaction();
        } catch (const std::exception &error) {
            qWarning() << "Context menu entry failed:" << error.what();
        }
    });
}

QPoint TContextMenuController::menuPosition(const QPoint &cursor, const QRect &bounds, const QSize &menuSize)
{
    int x = cursor.x();
    int y = cursor.y();
    // QRect::right() is left + width - 1. With bounds from 0, 800 wide, and a menu 100 wide, a
    // cursor at 699 stays (799 is not past 799), while one at 700 moves the menu to 600. In bounds
    // only 120 wide, a cursor at 60 gives -40, which the final max() brings back to 0.
    if (bounds.right() < x + menuSize.width()) {
        x -= menuSize.width();
    }
    if (bounds.bottom() < y + menuSize.height()) {
        y -= menuSize.height();
    }
    return QPoint(std::max(x, bounds.left()), std::max(y, bounds.top()));
}

void TContextMenuController::showContextMenu()
{
    // With menus disabled, entries already built stay in the list until the next clearEntries(),
    // and no close is announced.
    if (!m_ContextMenusEnabled || !m_pMenuItem || !m_pParentItem) {
        return;
    }
    // Appending entries does not notify the view, so the finished list is announced here. This
    // comes before placing, so that a size the view changes at once already counts.
    Q_EMIT entriesChanged();
    QQuickWindow *window = m_pMenuItem->window();
    m_MenuCursor = window ? window->mapFromGlobal(QCursor::pos()) : QPoint();
    placeMenu();
    if (m_pEventFilterManager) {
        m_pEventFilterManager->contextMenuOpened(this, [this] { onRequestClose(); });
    }
    m_pMouseShield->setVisible(true);
}

void TContextMenuController::placeMenu()
{
    if (!m_pMenuItem || !m_pParentItem) {
        return;
    }
    // The bounds and the cursor are compared in scene coordinates; the result is then mapped into
    // the menu's parent, whose origin may lie elsewhere.
    const QRect bounds = m_pParentItem->mapRectToScene(m_pParentItem->boundingRect()).toRect();
    const QSize menuSize(qRound(m_pMenuItem->width()), qRound(m_pMenuItem->height()));
    const QPoint position = menuPosition(m_MenuCursor, bounds, menuSize);
    QQuickItem *menuParent = m_pMenuItem->parentItem();
    m_pMenuItem->setPosition(menuParent ? menuParent->mapFromScene(position) : QPointF(position));
}

void TContextMenuController::placeOpenMenu()
{
    // Size changes of a hidden menu are ignored: the stored cursor belongs to the last opening,
    // and showContextMenu() places the menu itself.
    if (isMouseShieldVisible()) {
        placeMenu();
    }
}

void TContextMenuController::onRequestClose()
{
    // The entries are kept on closing, since the one that was clicked is still emitting its
    // signal. The manager and the listeners are told even if no menu was open.
    if (m_pMouseShield) {
        m_pMouseShield->setVisible(false);
    }
    if (m_pEventFilterManager) {
        m_pEventFilterManager->contextMenuClosed();
    }
    Q_EMIT contextMenuClosed();
}

bool TContextMenuController::isMouseShieldVisible() const
{
    return m_pMouseShield && m_pMouseShield->isVisible();
}

void TContextMenuController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->getType() != input::GameActionTypeChangeContextMenuEnabled) {
        return;
    }
    // Switching menus off does not close an open one; it only stops the next showContextMenu().
    if (const auto *change = dynamic_cast<const input::TGameActionChangeContextMenuEnabled *>(pGameAction.get())) {
        m_ContextMenusEnabled = change->isEnabled();
    }
}

void TContextMenuController::showContextMenuForGameActions(
    const std::vector<std::shared_ptr<input::IGameAction>> &Actions, int LocationKind,
    const std::shared_ptr<input::TMouseInputToGameActionMapper> &Converter)
{
    std::vector<int> shiftTypes;
    std::vector<int> ctrlTypes;
    std::vector<int> altTypes;
    // Without a converter the lists stay empty, each type resolves to 0 and no entry gets a hint.
    if (Converter) {
        altTypes = Converter->findGameActionTypes(LocationKind, LeftMouseButton, Qt::AltModifier);
        ctrlTypes = Converter->findGameActionTypes(LocationKind, LeftMouseButton, Qt::ControlModifier);
        shiftTypes = Converter->findGameActionTypes(LocationKind, LeftMouseButton, Qt::ShiftModifier);
    }
    showContextMenuWithModifierHints(Actions, shiftTypes, ctrlTypes, altTypes);
}

void TContextMenuController::showContextMenuWithModifierHints(
    const std::vector<std::shared_ptr<input::IGameAction>> &Actions, const std::vector<int> &ShiftTypes,
    const std::vector<int> &CtrlTypes, const std::vector<int> &AltTypes)
{
    clearEntries();
    const int shiftType = firstAvailableType(ShiftTypes, Actions);
    const int ctrlType = firstAvailableType(CtrlTypes, Actions);
    const int altType = firstAvailableType(AltTypes, Actions);
    for (const std::shared_ptr<input::IGameAction> &action : Actions) {
        if (!action) {
            continue;
        }
        const int type = action->getType();
        if (type == input::GameActionTypeContextMenuSeparator) {
            addSeparator();
            continue;
        }
        QString hint;
        // Later checks overwrite earlier ones: a type found for both Shift and Alt shows the Alt
        // hint.
        if (type == shiftType) {
            hint = qtTrId("context_keymodifier_shift");
        }
        if (type == ctrlType) {
            hint = qtTrId("context_keymodifier_ctrl");
        }
        if (type == altType) {
            hint = qtTrId("context_keymodifier_alt");
        }
        // The text is made before addEntry() runs, so an action whose text throws leaves no
        // half-built row and the others still appear.
        try {
            TContextMenuEntryItem *entry = addEntry(contextMenuTextForGameAction(*action), hint);
            onTriggered(entry, [this, action] { Q_EMIT publishGameAction(action); });
        } catch (const std::exception &error) {
            qWarning() << "Context menu: action" << type << "left out:" << error.what();
        }
    }
    showContextMenu();
}

void TContextMenuController::showContextMenuForTextInputQmlItem(QObject *pTextInput)
{
    if (!pTextInput) {
        return;
    }
    clearEntries();
    // The text input can be deleted while the menu is open, so each reaction tests this pointer
    // before using it. publishSelectedText relies on its callers for that test.
    QPointer<QObject> textInput(pTextInput);
    const bool hasSelection = pTextInput->property("hasSelection").toBool();
    const bool readOnly = pTextInput->property("readOnly").toBool();
    const auto publishSelectedText = [this, textInput] {
        Q_EMIT publishGameAction(
            std::make_shared<input::TGameActionCopyTextToClipboard>(textInput->property("selectedText").toString()));
    };
    bool editEntries = false;
    if (TTextCopyController::canCutFrom(pTextInput)) {
        onTriggered(addEntry(qtTrId("cut_text")), [textInput, publishSelectedText] {
            // The selection is published first, because publishing reads selectedText, which is
            // gone once the selection is removed.
            if (textInput) {
                publishSelectedText();
                TTextCopyController::removeSelection(textInput.data());
            }
        });
        editEntries = true;
    }
    if (TTextCopyController::canCopyFrom(pTextInput)) {
        onTriggered(addEntry(qtTrId("copy_text")), [textInput, publishSelectedText] {
            if (textInput) {
                publishSelectedText();
            }
        });
        editEntries = true;
    }
    // An input without this property yields an invalid QVariant, which reads as false, so no paste
    // entry appears.
    if (pTextInput->property("canPaste").toBool()) {
        onTriggered(addEntry(qtTrId("paste_text")), [textInput] {
            if (textInput) {
                QMetaObject::invokeMethod(textInput.data(), "paste");
                QMetaObject::invokeMethod(textInput.data(), "deselect");
            }
        });
        editEntries = true;
    }
    // A separator follows a group only if the group has entries, so the menu never starts with a
    // line; with no group at all, it holds just the select-all entry.
    if (editEntries) {
        addSeparator();
    }
    if (hasSelection && !readOnly) {
        onTriggered(addEntry(qtTrId("delete_text")), [textInput] {
            if (textInput) {
                TTextCopyController::removeSelection(textInput.data());
            }
        });
        addSeparator();
    }
    onTriggered(addEntry(qtTrId("select_all_text")), [textInput] {
        if (textInput) {
            QMetaObject::invokeMethod(textInput.data(), "selectAll");
        }
    });
    showContextMenu();
}

} // namespace velmo::gamewindow

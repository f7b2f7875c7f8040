#pragma once
#include <functional>
#include <memory>
#include <vector>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
class QQmlEngine;
class QQuickItem;
namespace velmo::input {
class IGameAction;
class TEventFilterManager;
class TMouseInputToGameActionMapper;
} // namespace velmo::input
namespace velmo::gamewindow {
class TContextMenuEntryItem;

/// The one window-wide context menu: game actions with the modifier click that does the same,
/// the edit menu of QML text inputs, or entries other controllers add. It opens at the mouse,
/// inside the window, over a mouse shield, and closes on a click outside, on Escape, when an
/// entry is chosen or when a dialog shows.
class TContextMenuController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject *> entries READ entries NOTIFY entriesChanged)
public:
    /// Creates the hidden shield and menu view over ParentItem and publishes itself as
    /// "velmoContextMenuController".
    TContextMenuController(QQmlEngine *engine, QQuickItem *ParentItem,
                           std::shared_ptr<input::TEventFilterManager> eventFilterManager, QObject *parent = nullptr);
    ~TContextMenuController() override;

    /// Creates the window-wide instance and keeps it in the process-wide slot.
    static std::shared_ptr<TContextMenuController>
    createInstance(QQmlEngine *engine, QQuickItem *ParentItem, std::shared_ptr<input::TEventFilterManager> eventFilterManager);

    QList<QObject *> entries() const { return m_Entries; }

    void clearEntries();
    /// The entry closes the menu when triggered, before any reaction the caller connects.
    TContextMenuEntryItem *addEntry(const QString &Text, const QString &ShortcutString = QString());
    void addSeparator();
    /// Opens the menu with the entries built, at the mouse, inside the parent item.
    void showContextMenu();
    /// A menu of the actions, each hinting at the Shift, Ctrl or Alt left click that does it.
    void showContextMenuForGameActions(const std::vector<std::shared_ptr<input::IGameAction>> &Actions,
                                       int LocationKind, const std::shared_ptr<input::TMouseInputToGameActionMapper> &Converter);
    void showContextMenuWithModifierHints(const std::vector<std::shared_ptr<input::IGameAction>> &Actions,
                                          const std::vector<int> &ShiftTypes, const std::vector<int> &CtrlTypes,
                                          const std::vector<int> &AltTypes);
    /// Cut, copy, paste, delete and select all, as the text input allows.
    Q_INVOKABLE void showContextMenuForTextInputQmlItem(QObject *pTextInput);

    /// True while a menu is open: its shield exists and is visible. Hover highlights on the
    /// map stay as they are meanwhile.
    bool isMouseShieldVisible() const;
    bool areContextMenusEnabled() const { return m_ContextMenusEnabled; }
    QQuickItem *menuItem() const { return m_pMenuItem; }
    QQuickItem *mouseShield() const { return m_pMouseShield; }

    /// Where a menu of that size opens for the cursor (both in window coordinates): left of
    /// and above the cursor where it would cross the bounds' right or bottom edge, never left
    /// of or above the bounds.
    static QPoint menuPosition(const QPoint &cursor, const QRect &bounds, const QSize &menuSize);

public Q_SLOTS:
    void onRequestClose();
    void handleGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);

Q_SIGNALS:
    void entriesChanged();
    void contextMenuClosed();
    void publishGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);

private:
    TContextMenuEntryItem *appendEntry(TContextMenuEntryItem *entry);
    /// Puts the menu where a menu of its present size opens for the cursor at opening.
    void placeMenu();
    void placeOpenMenu();
    /// Runs the reaction when the entry is triggered, catching what it throws.
    void onTriggered(TContextMenuEntryItem *entry, std::function<void()> reaction);

    QQmlEngine *m_pQmlEngine;
    QPointer<QQuickItem> m_pParentItem;
    std::shared_ptr<input::TEventFilterManager> m_pEventFilterManager;
    QPointer<QQuickItem> m_pMouseShield;
    QPointer<QQuickItem> m_pMenuItem;
    QList<QObject *> m_Entries;
    /// The mouse position in window coordinates when the open menu was shown.
    QPoint m_MenuCursor;
    bool m_ContextMenusEnabled = true;
};

} // namespace velmo::gamewindow

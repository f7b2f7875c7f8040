#pragma once
#include <memory>
#include <QList>
#include "container/TContainerID.h"
#include "input/actions/GameActionSelection.h"
#include "gamewindow/base/TSidebarWidgetControllerBase.h"
namespace velmo::config { class TClientOptions; }
namespace velmo::container { struct TContainerRenderInfo; }
namespace velmo::game { class IGameSession; }
namespace velmo::input {
class IGameAction;
class TMouseInputToGameActionMapper;
} // namespace velmo::input
namespace velmo::appearances { class TAppearanceInstanceSpriteInfoWrapper; }
namespace velmo::gamewindow {

/// One open container window in a sidebar ("qrc:/qml/container.qml"): fills the view from the
/// container's render info and turns its slot clicks, drags, drops, paging and close requests
/// into game actions or container requests. Closing by the player only hides the widget; the
/// controller goes when the server closes the container.
class TContainerController : public TSidebarWidgetControllerBase
{
    Q_OBJECT
public:
    TContainerController(container::TContainerID ContainerID,
                         std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseInputConverter,
                         std::shared_ptr<config::TClientOptions> pClientOptions, QQuickItem *GameWindowItem,
                         QQmlEngine *Engine);
    ~TContainerController() override;

    /// Null: clicks, drags, drops and requests do nothing.
    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    /// Refills the view; a new slot model only when the number of slots changed.
    void setRenderInfo(const container::TContainerRenderInfo &Info);
    container::TContainerID getContainerID() const { return m_ContainerID; }
    /// The view's slot objects, in slot order.
    const QList<QObject *> &getSlotObjects() const { return m_SlotObjects; }
    int getHoveredSlot() const { return m_HoveredSlot; }

    /// Does nothing: the slots report their clicks through the view's signals.
    Q_INVOKABLE void onContainerSlotMouseButtonClicked(QString SlotIdentifier, int MouseButtonRaw);

public Q_SLOTS:
    void onRequestClose() override;
    void onLevelUpClicked() override;
    /// Sets the container region's cursor for the hovered slot; once a frame.
    void updateMouseCursorForCurrentSlot();

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);

private Q_SLOTS:
    void onContainerComponentDestroyed();
    void onSlotClicked(int SlotIDRaw, int MouseButtonRaw, int KeyboardModifiersRaw);
    void onSlotEntered(int SlotIDRaw);
    void onSlotExited(int SlotIDRaw);
    void onSlotStartDrag(int SlotIDRaw);
    void onSlotDragDropped(int SlotIDRaw);
    void onSlotTargetSelected(int SlotIDRaw);
    void onNextPageClicked();
    void onPreviousPageClicked();

private:
    input::TGameActionList slotActions(int SlotIDRaw) const;
    void setViewProperty(const char *Name, const QVariant &Value);

    std::shared_ptr<game::IGameSession> m_pGameSession;
    container::TContainerID m_ContainerID;
    QObject *m_pViewItem = nullptr;
    /// Owned here, not by the script engine, so that a collection never leaves them dangling.
    QList<QObject *> m_SlotObjects;
    QQmlEngine *m_pQmlEngine;
    std::shared_ptr<appearances::TAppearanceInstanceSpriteInfoWrapper> m_pIconWrapper;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMouseInputConverter;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    int m_HoveredSlot = -1;
};

} // namespace velmo::gamewindow

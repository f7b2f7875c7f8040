#pragma once
#include <memory>
#include <QObject>
#include <QPointer>
class QQmlContext;
class QQuickItem;
namespace velmo::input { class IGameAction; }
namespace velmo::gamewindow {
class TTargetSelectionEventFilter;

/// The crosshair mode of use-with and similar actions: after the game asks for a target, the
/// next left click on a target-selection area picks the target there and anything else
/// cancels. It always ends with exactly one "target selection finished" action (64), after the
/// area's targetSelected when there was a target.
class TTargetSelectionController : public QObject
{
    Q_OBJECT
public:
    TTargetSelectionController(QQuickItem *RootItem, QObject *Parent = nullptr);
    ~TTargetSelectionController() override;

    /// Shows the crosshair and catches the next click; does nothing while a selection runs.
    void startTargetSelection();
    bool isTargetSelectionActive() const { return m_Active; }
    /// Ends a running selection without a target, as a click beside every target area does;
    /// nothing while none runs or its end is already on the way. The target belonged to the
    /// session that asked for it, so a session change calls this.
    void endTargetSelection();

    /// The controller published as "velmoTargetSelectionController", or null.
    static TTargetSelectionController *targetSelectionControllerFromContext(QQmlContext *context);

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);

private Q_SLOTS:
    void onTargetSelectionFinished();

private:
    TTargetSelectionEventFilter *m_pEventFilter;
    QPointer<QQuickItem> m_pRootItem;
    bool m_Active = false;
};

} // namespace velmo::gamewindow

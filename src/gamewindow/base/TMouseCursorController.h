#pragma once
#include <memory>
#include <initializer_list>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QVector>
#include "gamewindow/base/EMouseCursorRegion.h"
#include "gamewindow/base/TCursorAnimation.h"
#include "qmlcomponents/IMouseCursor.h"
class QQmlEngine;
namespace velmo::config { class TClientOptions; }
namespace velmo::input { class IGameAction; }
namespace velmo::gamewindow {

/// Decides the application's mouse cursor: the cursor that the region under the mouse asks for,
/// unless target selection, lens help, a vertical resize or a link under the mouse overrides
/// it. Animated cursors step with the wall clock on every updateCursor(), which the frame loop
/// calls once per frame. One instance per process.
class TMouseCursorController : public QObject, public qmlcomponents::IMouseCursor
{
    Q_OBJECT
public:
    /// Loads the cursors and publishes itself as "velmoMouseCursorController" (when an engine is given).
    TMouseCursorController(QQmlEngine *engine, std::shared_ptr<config::TClientOptions> clientOptions,
                           QObject *parent = nullptr);
    ~TMouseCursorController() override;

    Q_INVOKABLE void setResizeVertical(bool Enabled);
    Q_INVOKABLE void setPointingHand(bool Enabled);
    /// The region becomes the current one (moved to the top when it was entered before).
    Q_INVOKABLE void onEnterRegion(int Region);
    Q_INVOKABLE void onExitRegion(int Region);
    Q_INVOKABLE void onMapWindowEntered() { onEnterRegion(MouseCursorRegionMapWindow); }
    Q_INVOKABLE void onMapWindowExited() { onExitRegion(MouseCursorRegionMapWindow); }
    Q_INVOKABLE void onBattleListEntered() { onEnterRegion(MouseCursorRegionBattleList); }
    Q_INVOKABLE void onBattleListExited() { onExitRegion(MouseCursorRegionBattleList); }
    Q_INVOKABLE void onContainerEntered() { onEnterRegion(MouseCursorRegionContainer); }
    Q_INVOKABLE void onContainerExited() { onExitRegion(MouseCursorRegionContainer); }
    Q_INVOKABLE void onMinimapEntered() override { onEnterRegion(MouseCursorRegionMinimap); }
    Q_INVOKABLE void onMinimapExited() override { onExitRegion(MouseCursorRegionMinimap); }
    Q_INVOKABLE void onTutorialOverlayEntered() { onEnterRegion(MouseCursorRegionTutorialOverlay); }
    Q_INVOKABLE void onTutorialOverlayExited() { onExitRegion(MouseCursorRegionTutorialOverlay); }

    /// The most recently entered region still entered; none when no region is.
    EMouseCursorRegion currentRegion() const;
    /// The cursor type the region's owner wants while the mouse is over it.
    void setCursorForRegion(EMouseCursorRegion Region, int CursorType);

    /// Target selection and drag and drop show the crosshair while they run.
    void setTargetSelectionActive(bool active);
    void setLenshelpActive(bool active) override;

    /// The cursor type shown now, by the precedence of the override states.
    int currentCursorType() const;
    /// Sets the current cursor's frame as the application's override cursor; does nothing
    /// when that frame is already the override cursor.
    void updateCursor() override;
    /// Rebuilds the cursor table from the general options.
    void loadCursors();
    void loadCursor(int CursorType, const QString &File, int HotSpotX, int HotSpotY, int FramesPerSecond);

    const TCursorAnimation *cursor(int cursorType) const;
    /// How often this controller set or replaced the override cursor.
    quint64 overrideCursorChangeCount() const { return m_OverrideCursorChangeCount; }

    /// The cursor type that hovering over the action's target shows.
    static int cursorTypeForGameAction(const std::shared_ptr<input::IGameAction> &pGameAction);

private:
    void setStateAndUpdate(bool &state, bool value);
    void copyDefaultCursorTo(std::initializer_list<int> cursorTypes);
    const QCursor &frameToShow(int cursorType, int frame);

    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    QVector<int> m_RegionStack;
    QMap<int, int> m_RegionCursorTypes;
    QMap<int, TCursorAnimation> m_Cursors;
    bool m_LenshelpActive = false;
    bool m_TargetSelectionActive = false;
    bool m_ResizeVertical = false;
    bool m_PointingHand = false;

    /// What updateCursor() last set, so that an unchanged frame costs no override-cursor call.
    int m_AppliedCursorType = -1;
    int m_AppliedFrame = -1;
    quint64 m_OverrideCursorChangeCount = 0;
    QSet<int> m_ReportedEmptyCursorTypes;
};

} // namespace velmo::gamewindow

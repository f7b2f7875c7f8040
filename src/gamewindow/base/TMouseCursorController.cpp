/*
 * Keeps a table of cursor frames per cursor type, picks the type to show from the override flags
 * and the stack of entered regions, and hands the matching frame to Qt as the application's
 * override cursor. The table is filled at construction and again when the general options change;
 * the new pictures appear at the next updateCursor(). Setting an override flag updates the cursor
 * at once, whereas entering or leaving a region waits for that next call. The mapping from game
 * actions to cursor types is static and uses none of this state.
 */
#include "gamewindow/base/TMouseCursorController.h"
#include <algorithm>
#include <QDateTime>
#include <QDebug>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QQmlContext>
#include <QQmlEngine>
#include "config/TClientOptions.h"
#include "gamewindow/base/EMouseCursorType.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/IGameAction.h"
#include "input/actions/TGameActionSmartClick.h"
#include "velmoshared/RootContextPropertyNames.h"
namespace velmo::gamewindow {
namespace {

// Serves as the frame height too: loadCursor() cuts 32 by 32 squares from left to right, so a
// strip 100 pixels wide gives three frames and its last 4 pixels are dropped.
constexpr int FrameWidth = 32;
/// A walking code that no action class of this client carries; it still shows the walk cursor.
constexpr int WalkingActionType = 139;

struct TCursorFile
{
    int m_Type;
    const char *m_File;
    int m_HotSpotX;
    int m_HotSpotY;
    int m_FramesPerSecond;
};

// The rate of 0 makes loadCursor() take the whole image as a single frame, whatever its size.
constexpr TCursorFile StillCursors[] = {
    {MouseCursorCrosshair, ":/cursors/cursor-crosshair.png", 9, 9, 0},
    {MouseCursorCrosshairReject, ":/cursors/cursor-crosshair-reject.png", 9, 9, 0},
    {MouseCursorDefault, ":/cursors/cursor-default.png", 0, 0, 0},
    {MouseCursorDefaultReject, ":/cursors/cursor-default-reject.png", 0, 0, 0},
    {MouseCursorReject, ":/cursors/cursor-reject.png", 0, 0, 0},
    {MouseCursorResizeHorizontal, ":/cursors/cursor-resize-horizontal.png", 9, 4, 0},
    {MouseCursorResizeVertical, ":/cursors/cursor-resize-vertical.png", 4, 9, 0},
    {MouseCursorLenshelp, ":/cursors/cursor-lenshelp.png", 6, 6, 0},
    {MouseCursorPointingHand, ":/cursors/cursor-pointinghand.png", 0, 0, 0},
};

// These six types must match the list that loadCursors() fills with the default cursor when
// animation is off. A type added only here would then have no table entry and fall back with a
// warning.
constexpr TCursorFile AnimatedCursors[] = {
    {MouseCursorAttack, ":/cursors/cursor-attack.png", 0, 0, 10},
    {MouseCursorLook, ":/cursors/cursor-look.png", 0, 0, 6},
    {MouseCursorOpen, ":/cursors/cursor-open.png", 0, 0, 8},
    {MouseCursorTalk, ":/cursors/cursor-talk.png", 0, 0, 6},
    {MouseCursorUse, ":/cursors/cursor-use.png", 0, 0, 8},
    {MouseCursorWalk, ":/cursors/cursor-walk.png", 0, 0, 10},
};

struct TSystemCursor
{
    int m_Type;
    Qt::CursorShape m_Shape;
};

// Attack, talk and walk have no shape here; loadCursors() gives them a copy of the default entry,
// so both modes fill the same fifteen types.
constexpr TSystemCursor SystemCursors[] = {
    {MouseCursorCrosshair, Qt::CrossCursor},          {MouseCursorCrosshairReject, Qt::ForbiddenCursor},
    {MouseCursorDefault, Qt::ArrowCursor},            {MouseCursorDefaultReject, Qt::ForbiddenCursor},
    {MouseCursorReject, Qt::ForbiddenCursor},         {MouseCursorResizeHorizontal, Qt::SizeHorCursor},
    {MouseCursorResizeVertical, Qt::SizeVerCursor},   {MouseCursorLook, Qt::WhatsThisCursor},
    {MouseCursorLenshelp, Qt::WhatsThisCursor},       {MouseCursorPointingHand, Qt::PointingHandCursor},
    {MouseCursorOpen, Qt::OpenHandCursor},            {MouseCursorUse, Qt::OpenHandCursor},
};

// Built on the first call rather than at program start, because a QCursor needs the GUI
// application to exist. Being static, it can be returned by reference.
const QCursor &arrowCursor()
{
    static const QCursor arrow(Qt::ArrowCursor);
    return arrow;
}

} // namespace

TMouseCursorController::TMouseCursorController(QQmlEngine *engine,
                                               std::shared_ptr<config::TClientOptions> clientOptions,
                                               QObject *parent)
    : QObject(parent), m_pClientOptions(std::move(clientOptions))
{
    loadCursors();
    if (engine) {
        engine->rootContext()->setContextProperty(shared::rootcontext::MouseCursorController, this);
    }
    if (m_pClientOptions) {
        connect(m_pClientOptions.get(), &config::TClientOptions::generalOptionsChanged, this,
                &TMouseCursorController::loadCursors);
    }
}

TMouseCursorController::~TMouseCursorController()
{
    // The override cursor is the application's: leave none behind that points to our table.
    if (m_AppliedCursorType >= 0 && QGuiApplication::overrideCursor()) {
        QGuiApplication::restoreOverrideCursor();
    }
}

void TMouseCursorController::setResizeVertical(bool Enabled)
{
    setStateAndUpdate(m_ResizeVertical, Enabled);
}

void TMouseCursorController::setPointingHand(bool Enabled)
{
    setStateAndUpdate(m_PointingHand, Enabled);
}

void TMouseCursorController::setTargetSelectionActive(bool active)
{
    setStateAndUpdate(m_TargetSelectionActive, active);
}

void TMouseCursorController::setLenshelpActive(bool active)
{
    setStateAndUpdate(m_LenshelpActive, active);
}

// The flag must be written before updateCursor() runs, since that reads it back through
// currentCursorType().
void TMouseCursorController::setStateAndUpdate(bool &state, bool value)
{
    state = value;
    updateCursor();
}

void TMouseCursorController::onEnterRegion(int Region)
{
    // Removing first keeps a region on the stack at most once, so a single exit clears it however
    // often it was entered. Entering A, B and A again leaves B, A; leaving A then makes B current.
    m_RegionStack.removeAll(Region);
    m_RegionStack.append(Region);
}

void TMouseCursorController::onExitRegion(int Region)
{
    // Order does not matter: when B is entered before A reports its exit, B stays current. Leaving
    // a region that was not entered changes nothing.
    m_RegionStack.removeAll(Region);
}

EMouseCursorRegion TMouseCursorController::currentRegion() const
{
    return m_RegionStack.isEmpty() ? MouseCursorRegionNone : static_cast<EMouseCursorRegion>(m_RegionStack.last());
}

void TMouseCursorController::setCursorForRegion(EMouseCursorRegion Region, int CursorType)
{
    // Replaces an earlier choice for the region. An entry for MouseCursorRegionNone would count as
    // well, as that key is looked up when the stack is empty.
    m_RegionCursorTypes.insert(Region, CursorType);
}

int TMouseCursorController::currentCursorType() const
{
    // The first flag set wins, and none clears another: with target selection and the pointing
    // hand both on, the crosshair shows, and the hand appears once the selection ends.
    if (m_TargetSelectionActive) {
        return MouseCursorCrosshair;
    }
    if (m_LenshelpActive) {
        return MouseCursorLenshelp;
    }
    if (m_ResizeVertical) {
        return MouseCursorResizeVertical;
    }
    if (m_PointingHand) {
        return MouseCursorPointingHand;
    }
    return m_RegionCursorTypes.value(currentRegion(), MouseCursorDefault);
}

// A frame of 0 or more must come from this type's own table entry, because the index is not
// checked. The returned reference may point into m_Cursors, so use it before the table changes.
const QCursor &TMouseCursorController::frameToShow(int cursorType, int frame)
{
    if (frame >= 0) {
        return m_Cursors[cursorType].m_Frames[static_cast<std::size_t>(frame)];
    }
    // A missing or too narrow image leaves a type without frames; the default stands in.
    if (!m_ReportedEmptyCursorTypes.contains(cursorType)) {
        // One warning per type until loadCursors() clears the set; otherwise an empty type could
        // log again each time it is shown.
        m_ReportedEmptyCursorTypes.insert(cursorType);
        qWarning() << "Mouse cursor type" << cursorType << "has no frames; the default cursor is shown instead";
    }
    const auto fallback = m_Cursors.constFind(MouseCursorDefault);
    if (fallback != m_Cursors.constEnd() && !fallback->m_Frames.empty()) {
        return fallback->m_Frames.front();
    }
    return arrowCursor();
}

void TMouseCursorController::updateCursor()
{
    const int cursorType = currentCursorType();
    const auto found = m_Cursors.constFind(cursorType);
    // A type without a table entry gets -1, which frameToShow() answers with a fallback.
    const int frame =
        found == m_Cursors.constEnd() ? -1 : found->frameIndexAt(QDateTime::currentMSecsSinceEpoch());
    // Matching type and frame are not enough to skip the call: if the override was removed
    // elsewhere, it has to be set again.
    const bool overrideExists = QGuiApplication::overrideCursor() != nullptr;
    if (overrideExists && cursorType == m_AppliedCursorType && frame == m_AppliedFrame) {
        return;
    }
    const QCursor &shown = frameToShow(cursorType, frame);
    // Records what was asked for, not the fallback shown. A type without frames is stored with its
    // negative frame, so the next identical request returns early too.
    m_AppliedCursorType = cursorType;
    m_AppliedFrame = frame;
    ++m_OverrideCursorChangeCount;
    // Qt keeps override cursors on a stack. Replacing the top one stops every animation step from
    // adding an entry that would need its own restore.
    if (overrideExists) {
        QGuiApplication::changeOverrideCursor(shown);
    } else {
        QGuiApplication::setOverrideCursor(shown);
    }
}

void TMouseCursorController::loadCursors()
{
    m_Cursors.clear();
    m_ReportedEmptyCursorTypes.clear();
    // A rebuilt table must reach the screen even where type and frame number stay the same.
    m_AppliedCursorType = -1;
    m_AppliedFrame = -1;
    // Without options the image files are used and the animated cursors are loaded.
    config::TGeneralOptions *options = m_pClientOptions ? m_pClientOptions->getGeneralOptions() : nullptr;
    if (options && options->systemCursor()) {
        for (const TSystemCursor &system : SystemCursors) {
            m_Cursors[system.m_Type].m_Frames.emplace_back(system.m_Shape);
        }
        // Has to follow the loop, which creates the default entry that is copied here.
        copyDefaultCursorTo({MouseCursorAttack, MouseCursorTalk, MouseCursorWalk});
        return;
    }
    for (const TCursorFile &file : StillCursors) {
        loadCursor(file.m_Type, QString::fromLatin1(file.m_File), file.m_HotSpotX, file.m_HotSpotY,
                   file.m_FramesPerSecond);
    }
    if (!options || options->animatedMouseCursor()) {
        for (const TCursorFile &file : AnimatedCursors) {
            loadCursor(file.m_Type, QString::fromLatin1(file.m_File), file.m_HotSpotX, file.m_HotSpotY,
                       file.m_FramesPerSecond);
        }
    } else {
        copyDefaultCursorTo({MouseCursorAttack, MouseCursorLook, MouseCursorOpen, MouseCursorTalk, MouseCursorUse,
                             MouseCursorWalk});
    }
}

void TMouseCursorController::copyDefaultCursorTo(std::initializer_list<int> cursorTypes)
{
    // Taken by value before the loop inserts into the map; value() gives an empty animation if the
    // default is missing.
    const TCursorAnimation defaultCursor = m_Cursors.value(MouseCursorDefault);
    for (const int type : cursorTypes) {
        m_Cursors[type] = defaultCursor;
    }
}

void TMouseCursorController::loadCursor(int CursorType, const QString &File, int HotSpotX, int HotSpotY,
                                        int FramesPerSecond)
{
    // Creates the entry even if the image then fails to load, so cursor() can return an animation
    // without frames.
    TCursorAnimation &entry = m_Cursors[CursorType];
    entry.m_FramesPerSecond = FramesPerSecond;
    entry.m_Frames.clear();
    const QPixmap image(File);
    if (image.isNull()) {
        qWarning() << "Mouse cursor image" << File << "cannot be loaded";
        return;
    }
    if (FramesPerSecond < 1) {
        entry.m_Frames.emplace_back(image, HotSpotX, HotSpotY);
        return;
    }
    // An image narrower than 32 pixels gives 0 frames here and leaves the entry empty.
    const int frames = image.width() / FrameWidth;
    entry.m_Frames.reserve(static_cast<std::size_t>(std::max(frames, 0)));
    for (int index = 0; index < frames; ++index) {
        entry.m_Frames.emplace_back(image.copy(index * FrameWidth, 0, FrameWidth, FrameWidth), HotSpotX, HotSpotY);
    }
}

const TCursorAnimation *TMouseCursorController::cursor(int cursorType) const
{
    // constFind() adds no entry for an unknown type. The pointer refers into the table, so do not
    // keep it across a reload.
    const auto found = m_Cursors.constFind(cursorType);
    return found == m_Cursors.constEnd() ? nullptr : &found.value();
}

int TMouseCursorController::cursorTypeForGameAction(const std::shared_ptr<input::IGameAction> &pGameAction)
{
    if (!pGameAction) {
        return MouseCursorDefault;
    }
    switch (pGameAction->getType()) {
    case input::GameActionTypeUse:
    case input::GameActionTypeUseWith:
    case input::GameActionTypeUseOnCreature:
    case input::GameActionTypeUseOnTarget:
    case input::GameActionTypeUseOnYourself:
    case input::GameActionTypeTryToEquip:
    case input::GameActionTypeWrap:
    case input::GameActionTypeUnwrap:
        return MouseCursorUse;
    case input::GameActionTypeLook:
    case input::GameActionTypeLookAtCreature:
        return MouseCursorLook;
    case input::GameActionTypeOpen:
    case input::GameActionTypeOpenInNewWindow:
        return MouseCursorOpen;
    case input::GameActionTypeAttack:
    case input::GameActionTypeStopAttacking:
        return MouseCursorAttack;
    case input::GameActionTypeMoveObject:
    case input::GameActionTypeStartTargetSelection:
    case input::GameActionTypeTargetSelected:
    case input::GameActionTypeTargetSelectionFinished:
        return MouseCursorCrosshair;
    case input::GameActionTypePlayerMovementIntent:
    case WalkingActionType:
        return MouseCursorWalk;
    case input::GameActionTypeStartTalkingToNPC:
        return MouseCursorTalk;
    // The wrapped action decides: a smart click around an open action gives MouseCursorOpen. A
    // null wrapped action ends in the default through the check at the top.
    case input::GameActionTypeSmartClick: {
        const auto *smartClick = dynamic_cast<const input::TGameActionSmartClick *>(pGameAction.get());
        return smartClick ? cursorTypeForGameAction(smartClick->getWrappedAction()) : MouseCursorDefault;
    }
    default:
        return MouseCursorDefault;
    }
}

} // namespace velmo::gamewindow

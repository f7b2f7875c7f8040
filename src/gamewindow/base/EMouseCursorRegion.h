#pragma once
namespace velmo::gamewindow {

/// The screen regions that ask the mouse cursor controller for a cursor of their own.
enum EMouseCursorRegion : int
{
    /// Only the answer when no region is entered.
    MouseCursorRegionNone = 0,
    MouseCursorRegionMapWindow = 1,
    MouseCursorRegionBattleList = 2,
    MouseCursorRegionContainer = 3,
    MouseCursorRegionMinimap = 4,
    MouseCursorRegionTutorialOverlay = 5,
};

} // namespace velmo::gamewindow

#pragma once
namespace velmo::gamewindow {

/// The cursors the client shows; the numbers are those the regions' owners hand in.
enum EMouseCursorType : int
{
    MouseCursorAttack = 0,
    MouseCursorCrosshair = 1,
    MouseCursorCrosshairReject = 2,
    MouseCursorDefault = 3,
    MouseCursorDefaultReject = 4,
    MouseCursorLook = 5,
    MouseCursorOpen = 6,
    MouseCursorReject = 7,
    MouseCursorResizeHorizontal = 8,
    MouseCursorResizeVertical = 9,
    MouseCursorTalk = 10,
    MouseCursorUse = 11,
    MouseCursorWalk = 12,
    MouseCursorLenshelp = 13,
    MouseCursorPointingHand = 14,
};

} // namespace velmo::gamewindow

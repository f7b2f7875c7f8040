/*
 * Turns each call the panel's view makes into a line of text in one list, so a test can compare
 * calls, arguments and order in a single expectation. The view reaches these slots by name through
 * its panelController property, so names and parameters have to match what the QML calls.
 */
#pragma once
#include <QObject>
#include <QStringList>
namespace velmo::gamewindow {

/// Stands in for the panel controller: writes down what the view asks of it.
class TMinimapPanelCallRecorder : public QObject
{
    Q_OBJECT
public:
    QStringList m_Calls;
    // Kept beside the text because a marker can only be told from another by its pointer. Not
    // owned, and only the latest click is remembered.
    QObject *m_pClickedMarker = nullptr;

public Q_SLOTS:
    void onMinimapMouseMoved(int x, int y) { m_Calls << QStringLiteral("moved %1,%2").arg(x).arg(y); }
    void onMinimapDragged(int DeltaX, int DeltaY) { m_Calls << QStringLiteral("dragged %1,%2").arg(DeltaX).arg(DeltaY); }
    void onMinimapClick(int x, int y, int Button, Qt::KeyboardModifiers Modifiers)
    {
        // The flags are cast to int to be printable; a plain left click at 20,30 reads "click
        // 20,30 button 1 modifiers 0".
        m_Calls << QStringLiteral("click %1,%2 button %3 modifiers %4").arg(x).arg(y).arg(Button).arg(int(Modifiers));
    }
    void onMinimapMarkerClick(QObject *pInfo, int Button, Qt::KeyboardModifiers Modifiers)
    {
        m_pClickedMarker = pInfo;
        m_Calls << QStringLiteral("marker click button %1 modifiers %2").arg(Button).arg(int(Modifiers));
    }
    void onZoomInButtonClicked() { m_Calls << QStringLiteral("zoom in"); }
    void onZoomOutButtonClicked() { m_Calls << QStringLiteral("zoom out"); }
    void onMoveUpButtonClicked() { m_Calls << QStringLiteral("up"); }
    void onMoveDownButtonClicked() { m_Calls << QStringLiteral("down"); }
    void onCenterButtonClicked() { m_Calls << QStringLiteral("centre"); }
    void onRoseClicked(double x, double y) { m_Calls << QStringLiteral("rose %1,%2").arg(x).arg(y); }
};

} // namespace velmo::gamewindow

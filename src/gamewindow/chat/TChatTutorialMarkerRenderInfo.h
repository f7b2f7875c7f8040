#pragma once
#include <QObject>
namespace velmo::gamewindow {

/// Where the chat console draws a tutorial marker: the marked link of one line.
class TChatTutorialMarkerRenderInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int tutorialMarkerID READ getTutorialMarkerId CONSTANT)
    Q_PROPERTY(int startIndex READ getStartIndex CONSTANT)
    Q_PROPERTY(int length READ getLength CONSTANT)
public:
    TChatTutorialMarkerRenderInfo(int TutorialMarkerId, int StartIndex, int Length)
        : m_TutorialMarkerId(TutorialMarkerId), m_StartIndex(StartIndex), m_Length(Length)
    {
    }

    int getTutorialMarkerId() const { return m_TutorialMarkerId; }
    /// In characters of the line's text.
    int getStartIndex() const { return m_StartIndex; }
    int getLength() const { return m_Length; }

private:
    int m_TutorialMarkerId;
    int m_StartIndex;
    int m_Length;
};

} // namespace velmo::gamewindow

#pragma once
#include <QString>
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
namespace velmo::input {

/// A text that the tutorial overlay shows beside one of its markers. Built empty and filled in
/// by the tutorial before it is published.
class TGameActionAddHintAtTutorialMarker : public TGameActionSimple
{
public:
    TGameActionAddHintAtTutorialMarker() : TGameActionSimple(GameActionTypeAddHintAtTutorialMarker) {}

    int getMarkerId() const { return m_MarkerId; }
    void setMarkerId(int markerId) { m_MarkerId = markerId; }
    QString getSecondText() const { return m_SecondText; }
    void setSecondText(const QString &text) { m_SecondText = text; }
    QString getText() const { return m_Text; }
    void setText(const QString &text) { m_Text = text; }
    /// Where the text sits beside the marker: a state name of the overlay, such as "topLeft".
    QString getTextAnchor() const { return m_TextAnchor; }
    void setTextAnchor(const QString &anchor) { m_TextAnchor = anchor; }
    bool hasBorder() const { return m_Border; }
    void setBorder(bool border) { m_Border = border; }

private:
    int m_MarkerId = 0;
    QString m_SecondText;
    QString m_Text;
    QString m_TextAnchor;
    bool m_Border = false;
};

} // namespace velmo::input

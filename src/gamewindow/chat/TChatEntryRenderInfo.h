#pragma once
#include <QString>
#include "chat/TChatEntryID.h"
namespace velmo::chat {
class TChatEntry;
}
namespace velmo::gamewindow {

/// One visible line of a chat channel: the entry as HTML, its length and the selection in
/// plain-text positions (what the player sees), for selecting and copying.
class TChatEntryRenderInfo
{
public:
    TChatEntryRenderInfo(const chat::TChatEntry &Entry, chat::TChatEntryID EntryId, bool ShowTimestamp, bool ShowLevel);

    /// Formats the entry anew (for example after the message options changed); clears the
    /// selection and the marker values.
    void updateFormat(const chat::TChatEntry &Entry, bool ShowTimestamp, bool ShowLevel);
    QString plainText() const;
    /// Clipped at the end of the line.
    QString selectedText() const;
    /// An empty selection anchored at the position.
    void startSelection(qint32 Position);
    /// The selection between the anchor and the cursor.
    void updateSelection(qint32 Cursor);
    /// Edge 0 selects from the anchor to the end of the line, edge 1 to its start.
    void selectToEdge(qint32 Edge);
    /// Edge 0 anchors at the start of the line, edge 1 at its end; then selects to the cursor.
    void startSelectionAtEdge(qint32 Cursor, qint32 Edge);

    QString getText() const { return m_Text; }
    qint32 getSelectionStart() const { return m_SelectionStart; }
    qint32 getSelectionEnd() const { return m_SelectionEnd; }
    qint32 getSelectionAnchor() const { return m_SelectionAnchor; }
    qint32 getPlainLength() const { return m_PlainLength; }
    chat::TChatEntryID getEntryId() const { return m_EntryId; }
    /// Kept for the chat channel controller, which alone gives them a meaning; -1 after every
    /// format.
    qint32 getFirstMarkerValue() const { return m_FirstMarkerValue; }
    qint32 getSecondMarkerValue() const { return m_SecondMarkerValue; }
    void setFirstMarkerValue(qint32 Value) { m_FirstMarkerValue = Value; }
    void setSecondMarkerValue(qint32 Value) { m_SecondMarkerValue = Value; }

private:
    QString m_Text;
    qint32 m_SelectionStart = 0;
    qint32 m_SelectionEnd = 0;
    qint32 m_SelectionAnchor = 0;
    qint32 m_PlainLength = 0;
    chat::TChatEntryID m_EntryId;
    qint32 m_FirstMarkerValue = -1;
    qint32 m_SecondMarkerValue = -1;
};

} // namespace velmo::gamewindow

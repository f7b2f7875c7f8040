#pragma once
#include <deque>
#include <QString>
namespace velmo::chat {

/// The texts the player has sent from the chat input line, newest first, to step through with
/// the arrow keys. Position 0 is the input line itself (an empty text), 1 the newest text.
class TChatInputHistory
{
public:
    /// Limit: the most texts kept (config.ini [CHAT] maxChatInputHistoryLength, at least 1).
    explicit TChatInputHistory(int Limit);

    /// An empty text is ignored; a repeat of the newest text is kept once. Returns to the
    /// input line.
    void addEntry(const QString &Text);
    /// One step back in time, stopping at the oldest text.
    QString olderEntry();
    /// One step forward, stopping at the input line (an empty text).
    QString newerEntry();

    /// Forgets every text and returns to the input line.
    void clear();

    int entryCount() const { return static_cast<int>(m_Entries.size()); }

private:
    QString entryAtCursor() const;

    int m_Limit;
    std::deque<QString> m_Entries;
    int m_Cursor = 0;
};

} // namespace velmo::chat

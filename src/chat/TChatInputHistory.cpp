#include "chat/TChatInputHistory.h"

namespace velmo::chat {

TChatInputHistory::TChatInputHistory(int Limit) : m_Limit(Limit) {}

void TChatInputHistory::addEntry(const QString &Text)
{
    if (Text.isEmpty()) {
        return;
    }
    // Room is made before the repeat check: a full history loses its oldest text even when
    // the new one only repeats the newest.
    if (!m_Entries.empty() && static_cast<int>(m_Entries.size()) >= m_Limit) {
        m_Entries.pop_back();
    }
    if (m_Entries.empty() || m_Entries.front() != Text) {
        m_Entries.push_front(Text);
    }
    m_Cursor = 0;
}

QString TChatInputHistory::olderEntry()
{
    if (m_Cursor < entryCount()) {
        ++m_Cursor;
    }
    return entryAtCursor();
}

QString TChatInputHistory::newerEntry()
{
    if (m_Cursor > 0) {
        --m_Cursor;
    }
    return entryAtCursor();
}

void TChatInputHistory::clear()
{
    m_Entries.clear();
    m_Cursor = 0;
}

QString TChatInputHistory::entryAtCursor() const
{
    return m_Cursor == 0 ? QString() : m_Entries[static_cast<std::size_t>(m_Cursor - 1)];
}

} // namespace velmo::chat

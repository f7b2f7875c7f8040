#pragma once
#include <cstddef>
#include <cstdint>
// Building blocks for code that runs inside a fatal-signal handler: no allocation, no locks,
// no stdio; only calls that POSIX lists as async-signal-safe.
namespace velmo::shared::signalsafe {

/// A text built in a caller-provided buffer; silently truncates when the buffer is full and
/// always stays NUL-terminated.
class TFixedText
{
public:
    TFixedText(char *buffer, std::size_t capacity);

    TFixedText &append(const char *text);
    TFixedText &append(const char *text, std::size_t length);
    TFixedText &appendDecimal(std::uint64_t value);
    /// "0x" followed by 16 lower-case hex digits.
    TFixedText &appendHex(std::uint64_t value);
    /// Drops everything after the first `length` characters.
    void truncate(std::size_t length);

    const char *data() const { return m_pBuffer; }
    std::size_t size() const { return m_Size; }

private:
    char *m_pBuffer;
    std::size_t m_Capacity;
    std::size_t m_Size = 0;
};

/// One piece of a file's content.
struct TChunk
{
    const char *m_pData;
    std::size_t m_Size;
};

/// Writes the chunks to `temporaryPath`, syncs it and renames it to `path`, so a reader sees
/// either no file or the whole of it. False when any step failed; the temporary is removed.
bool writeFileReplacing(const char *path, const char *temporaryPath, const TChunk *chunks, std::size_t count);

/// The current wall-clock time in whole seconds since 1970-01-01 UTC.
std::int64_t secondsSinceEpoch();

/// The kernel's id of the calling thread.
long currentThreadId();

} // namespace velmo::shared::signalsafe

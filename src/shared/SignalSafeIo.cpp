/*
 * Builds text in caller-owned memory and writes files through bare system calls, so nothing here
 * needs the heap. The number formatters prepare their digits on the stack and pass them to the
 * length-taking append, where the capacity limit is enforced. File content travels as chunks,
 * which are written in order to a temporary file that replaces the target only at the end.
 */
#include "SignalSafeIo.h"
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace velmo::shared::signalsafe {

TFixedText::TFixedText(char *buffer, std::size_t capacity) : m_pBuffer(buffer), m_Capacity(capacity)
{
    // With zero capacity there is no room even for the terminator, so the buffer is never touched.
    if (m_Capacity > 0) {
        m_pBuffer[0] = '\0';
    }
}

TFixedText &TFixedText::append(const char *text)
{
    return append(text, text ? std::strlen(text) : 0);
}

TFixedText &TFixedText::append(const char *text, std::size_t length)
{
    if (m_Capacity == 0) {
        return *this;
    }
    // One byte stays reserved for the NUL, and m_Size never exceeds m_Capacity - 1, so the
    // subtraction cannot wrap. Capacity 8 with 5 characters held leaves room for 2.
    const std::size_t room = m_Capacity - 1 - m_Size;
    const std::size_t count = length < room ? length : room;
    std::memcpy(m_pBuffer + m_Size, text, count);
    m_Size += count;
    m_pBuffer[m_Size] = '\0';
    return *this;
}

TFixedText &TFixedText::appendDecimal(std::uint64_t value)
{
    char digits[24];
    std::size_t count = 0;
    // Digits come out lowest first, hence the reversal below. The body runs once even for 0, which
    // gives "0"; the largest 64-bit value has 20 digits and fits.
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    char reversed[24];
    for (std::size_t i = 0; i < count; ++i) {
        reversed[i] = digits[count - 1 - i];
    }
    return append(reversed, count);
}

TFixedText &TFixedText::appendHex(std::uint64_t value)
{
    static const char hexDigits[] = "0123456789abcdef";
    char text[18] = {'0', 'x'};
    // Filled from the last digit back to index 2, keeping leading zeros. The array has no
    // terminator, so its length is passed on.
    for (int i = 0; i < 16; ++i) {
        text[17 - i] = hexDigits[value & 0xf];
        value >>= 4;
    }
    return append(text, sizeof text);
}

void TFixedText::truncate(std::size_t length)
{
    if (length < m_Size) {
        m_Size = length;
        m_pBuffer[m_Size] = '\0';
    }
}

namespace {
bool writeAll(int fd, const char *data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            // Interrupted before any byte was written, so the same range is tried again.
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        // A write may take only part of the data; the loop goes on with the rest.
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}
} // namespace

bool writeFileReplacing(const char *path, const char *temporaryPath, const TChunk *chunks, std::size_t count)
{
    const int fd = ::open(temporaryPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    bool ok = true;
    for (std::size_t i = 0; ok && i < count; ++i) {
        ok = writeAll(fd, chunks[i].m_pData, chunks[i].m_Size);
    }
    // The calls stand before "&& ok" so that they run even after a failed write; swapped, a
    // failure would leave the descriptor open. The rename below is the reverse: it must be skipped
    // after any failure, which leaves an existing file at path as it was.
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporaryPath, path) == 0;
    if (!ok) {
        ::unlink(temporaryPath);
    }
    return ok;
}

std::int64_t secondsSinceEpoch()
{
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<std::int64_t>(now.tv_sec);
}

long currentThreadId()
{
    return ::syscall(SYS_gettid);
}

} // namespace velmo::shared::signalsafe

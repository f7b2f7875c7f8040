/*
 * Resolves code addresses to a file path and file offset by streaming /proc/self/maps through
 * fixed static buffers. locateModules clears the results, assembles lines from the blocks it reads
 * and hands each to applyLine, which parses it and fills in the still unresolved addresses inside
 * its range. The buffers are shared by all calls, so two calls must not overlap.
 */
#include "SignalSafeModuleMap.h"
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace velmo::shared::signalsafe {
namespace {

// One parsed line. m_pPath points into the caller's line buffer without a terminator, so it needs
// m_PathLength and lasts only until that buffer is refilled.
struct TMapping
{
    std::uint64_t m_Start = 0;
    std::uint64_t m_End = 0;
    std::uint64_t m_FileOffset = 0;
    const char *m_pPath = nullptr;
    std::size_t m_PathLength = 0;
};

int hexValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

/// Reads hex digits at `pos`; false when there are none.
bool readHex(const char *line, std::size_t length, std::size_t &pos, std::uint64_t &value)
{
    value = 0;
    const std::size_t start = pos;
    while (pos < length && hexValue(line[pos]) >= 0) {
        // Each digit shifts the earlier ones up by four bits: "1f" gives 1, then 1 * 16 + 15 = 31.
        value = value * 16 + static_cast<std::uint64_t>(hexValue(line[pos]));
        ++pos;
    }
    return pos > start;
}

// Called in mid-field, this skips only what is left of it; pos ends on the next field's first
// character or at length.
void skipField(const char *line, std::size_t length, std::size_t &pos)
{
    while (pos < length && line[pos] != ' ') {
        ++pos;
    }
    while (pos < length && line[pos] == ' ') {
        ++pos;
    }
}

// A line reads "start-end perms offset dev inode   path"; anonymous mappings have no path.
bool parseLine(const char *line, std::size_t length, TMapping &mapping)
{
    std::size_t pos = 0;
    if (!readHex(line, length, pos, mapping.m_Start) || pos >= length || line[pos] != '-') {
        return false;
    }
    ++pos;
    if (!readHex(line, length, pos, mapping.m_End)) {
        return false;
    }
    // readHex stopped right behind the end address, so only the blanks remain to be skipped here.
    skipField(line, length, pos); // rest of the range
    skipField(line, length, pos); // permissions
    if (!readHex(line, length, pos, mapping.m_FileOffset)) {
        return false;
    }
    skipField(line, length, pos); // offset
    skipField(line, length, pos); // device
    skipField(line, length, pos); // inode
    // Besides anonymous mappings this turns away bracketed names such as [heap] and [stack], which
    // are not files.
    if (pos >= length || line[pos] != '/') {
        return false;
    }
    // The path runs to the end of the line, so spaces within it are kept.
    mapping.m_pPath = line + pos;
    mapping.m_PathLength = length - pos;
    return true;
}

void applyLine(const char *line, std::size_t length, const std::uintptr_t *addresses, std::size_t count,
               TModuleLocation *locations)
{
    TMapping mapping;
    if (!parseLine(line, length, mapping)) {
        return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint64_t address = addresses[i];
        // The end address is exclusive, and the first mapping that matches an address keeps it.
        if (locations[i].m_Found || address < mapping.m_Start || address >= mapping.m_End) {
            continue;
        }
        // At most 511 bytes are copied, which leaves room for the terminator.
        const std::size_t copied = mapping.m_PathLength < TModuleLocation::PathCapacity - 1
                                       ? mapping.m_PathLength
                                       : TModuleLocation::PathCapacity - 1;
        std::memcpy(locations[i].m_Path, mapping.m_pPath, copied);
        locations[i].m_Path[copied] = '\0';
        // Address 0x401234 in a mapping that starts at 0x401000 with file offset 0x1000 gives
        // 0x234 + 0x1000 = 0x1234.
        locations[i].m_Offset = address - mapping.m_Start + mapping.m_FileOffset;
        locations[i].m_Found = true;
    }
}

} // namespace

void locateModules(const std::uintptr_t *addresses, std::size_t count, TModuleLocation *locations)
{
    for (std::size_t i = 0; i < count; ++i) {
        // Done before opening the file, so that a failed open leaves every result not found
        // instead of stale.
        locations[i] = TModuleLocation{};
    }
    const int fd = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    // Static rather than on the stack: the caller may be on a small alternate signal stack.
    // Longer lines than the buffer are cut; their path is then truncated, nothing else.
    static char s_Line[4096 + 256];
    static char s_Block[4096];
    // Lives outside the read loop because a line may begin in one block and end in the next.
    std::size_t lineLength = 0;
    for (;;) {
        const ssize_t got = ::read(fd, s_Block, sizeof s_Block);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        // End of file and a read error both end the loop; what was found so far stays.
        if (got <= 0) {
            break;
        }
        for (ssize_t i = 0; i < got; ++i) {
            if (s_Block[i] == '\n') {
                applyLine(s_Line, lineLength, addresses, count, locations);
                lineLength = 0;
            } else if (lineLength < sizeof s_Line) {
                s_Line[lineLength++] = s_Block[i];
            }
        }
    }
    // Covers a last line that has no newline.
    if (lineLength > 0) {
        applyLine(s_Line, lineLength, addresses, count, locations);
    }
    ::close(fd);
}

} // namespace velmo::shared::signalsafe

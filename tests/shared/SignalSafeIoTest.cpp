/*
 * Checks the text, file and module-lookup helpers of the signal-safe code, which work on buffers
 * and arrays supplied by the caller. Text is built in a fixed buffer, files are replaced by way of
 * a temporary path, and addresses are traced to the file they were loaded from. The lookup test
 * relies on Linux's /proc.
 */
#include "shared/SignalSafeIo.h"
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include "shared/SignalSafeModuleMap.h"

namespace velmo::shared::signalsafe {
namespace {

TEST(SignalSafeIoTest, fixedTextShouldFormatNumbersAndStopAtItsCapacity)
{
    char buffer[64];
    TFixedText text(buffer, sizeof buffer);
    text.appendDecimal(0).append(" ").appendDecimal(18446744073709551615ULL).append(" ").appendHex(0xdeadbeef);
    EXPECT_STREQ(text.data(), "0 18446744073709551615 0x00000000deadbeef");

    // Eight bytes hold seven characters and the terminator: "abcdef" takes six, so only the first
    // digit of 12345 still fits.
    char small[8];
    TFixedText truncated(small, sizeof small);
    truncated.append("abcdef").appendDecimal(12345);
    EXPECT_STREQ(truncated.data(), "abcdef1");
    EXPECT_EQ(truncated.size(), 7U);
}

TEST(SignalSafeIoTest, writeFileReplacingShouldReplaceTheWholeFileAndLeaveNoTemporary)
{
    QTemporaryDir folder;
    const QByteArray path = folder.filePath(QStringLiteral("a.dmp")).toLocal8Bit();
    const QByteArray temporary = path + ".tmp";
    QFile old(QString::fromLocal8Bit(path));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // These 27 bytes are longer than the 7 written next, so any left over from the old content
    // would show in the comparison.
    old.write("an older and longer content");
    old.close();

    const TChunk chunks[] = {{"one ", 4}, {"two", 3}};
    EXPECT_TRUE(writeFileReplacing(path.constData(), temporary.constData(), chunks, 2));

    QFile written(QString::fromLocal8Bit(path));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("one two"));
    EXPECT_FALSE(QFileInfo::exists(QString::fromLocal8Bit(temporary)));
}

TEST(SignalSafeIoTest, writeFileReplacingShouldFailIntoAMissingFolder)
{
    const TChunk chunk{"x", 1};
    EXPECT_FALSE(writeFileReplacing("/nonexistent-folder/a.dmp", "/nonexistent-folder/a.dmp.tmp", &chunk, 1));
}

TEST(SignalSafeModuleMapTest, codeAddressShouldBeLocatedInThisProgramAndDataOutsideFilesNot)
{
    // The link resolves to the running executable, so the expected path holds wherever the test
    // was built.
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    int onTheStack = 0;
    // A function linked into this program, a variable on the stack, which no file backs, and the
    // null address.
    const std::uintptr_t addresses[] = {
        reinterpret_cast<std::uintptr_t>(&writeFileReplacing),
        reinterpret_cast<std::uintptr_t>(&onTheStack),
        0,
    };
    TModuleLocation locations[3];

    locateModules(addresses, 3, locations);

    ASSERT_TRUE(locations[0].m_Found);
    EXPECT_EQ(QString::fromLocal8Bit(locations[0].m_Path), program);
    // The offset is a position in the file, not a memory address, so it must lie below the file's
    // size.
    EXPECT_GT(locations[0].m_Offset, 0U);
    EXPECT_LT(locations[0].m_Offset, static_cast<std::uint64_t>(QFileInfo(program).size()));
    EXPECT_FALSE(locations[1].m_Found);
    EXPECT_FALSE(locations[2].m_Found);
}

} // namespace
} // namespace velmo::shared::signalsafe

/*
 * Tests a binary reader and writer that work on a shared QIODevice, here an in-memory buffer. The
 * reader tests decode hand-written bytes, and the writer fixture compares output with expected hex
 * before a last test feeds written bytes back to a reader. Values are little-endian, and strings
 * are Latin-1 behind a length prefix of one or two bytes. Short input raises an exception, as does
 * a string too long for its prefix.
 */
#include <functional>
#include <gtest/gtest.h>
#include <QBuffer>
#include "shared/TIODeviceReader.h"
#include "shared/TIODeviceWriter.h"

using velmo::shared::TIODeviceReader;
using velmo::shared::TIODeviceWriter;

namespace {

std::shared_ptr<QBuffer> openBuffer(const QByteArray &bytes)
{
    auto buffer = std::make_shared<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    return buffer;
}

TIODeviceReader readerOver(const std::shared_ptr<QBuffer> &buffer)
{
    return TIODeviceReader(buffer, QDataStream::LittleEndian);
}

struct TShortReadCase
{
    const char *m_Label;
    QByteArray m_Bytes;
    std::function<void(TIODeviceReader &)> m_Read;
    qint64 m_PositionAfter; ///< What a failed read leaves consumed.
};
void PrintTo(const TShortReadCase &shortRead, std::ostream *os) { *os << shortRead.m_Label; }

class TIODeviceReaderShortTest : public ::testing::TestWithParam<TShortReadCase> {};

TEST_P(TIODeviceReaderShortTest, readShouldRaiseBeforeConsumingTheValue)
{
    const auto buffer = openBuffer(GetParam().m_Bytes);
    TIODeviceReader reader(buffer, QDataStream::LittleEndian);
    try {
        GetParam().m_Read(reader);
        FAIL() << "no exception";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "not enough bytes available");
    }
    EXPECT_EQ(reader.getPosition(), GetParam().m_PositionAfter);
}

// Single values are all or nothing, so the position stays 0. Composite reads take their first
// field before they find the rest too short: a string8 with prefix 3 and two bytes left stops at
// 1, a string16 at 2, and a scaled double with three of its four value bytes at 1. Literals are
// split after \x03 so that A and B are not read as further hex digits, and those containing or
// ending near a NUL carry an explicit length.
INSTANTIATE_TEST_SUITE_P(All, TIODeviceReaderShortTest, ::testing::Values(
    TShortReadCase{"uint8 of nothing", QByteArray(), [](TIODeviceReader &r) { r.readUInt8(); }, 0},
    TShortReadCase{"uint16 of one byte", QByteArray(1, 'a'), [](TIODeviceReader &r) { r.readUInt16(); }, 0},
    TShortReadCase{"uint32 of three bytes", QByteArray(3, 'a'), [](TIODeviceReader &r) { r.readUInt32(); }, 0},
    TShortReadCase{"uint64 of seven bytes", QByteArray(7, 'a'), [](TIODeviceReader &r) { r.readUInt64(); }, 0},
    TShortReadCase{"raw bytes", QByteArray(4, 'a'), [](TIODeviceReader &r) { r.readRawBytes(5); }, 0},
    TShortReadCase{"string8 keeps its prefix consumed", QByteArray("\x03" "AB"),
        [](TIODeviceReader &r) { r.readStringWithUInt8Length(); }, 1},
    TShortReadCase{"string16 keeps its prefix consumed", QByteArray("\x03\x00" "AB", 4),
        [](TIODeviceReader &r) { r.readStringWithUInt16Length(); }, 2},
    TShortReadCase{"scaled double keeps its precision consumed", QByteArray("\x02\x01\x02\x03", 4),
        [](TIODeviceReader &r) { r.readScaledDouble(); }, 1}));

TEST(TIODeviceReaderTest, readsShouldBeLittleEndian)
{
    // The sixth field is 02, not 01, to show that a bool other than 1 can read as true.
    const auto buffer = openBuffer(QByteArray::fromHex("3412" "78563412" "0807060504030201" "ff" "02" "00"));
    TIODeviceReader reader = readerOver(buffer);
    EXPECT_EQ(reader.readUInt16(), 0x1234);
    EXPECT_EQ(reader.readUInt32(), 0x12345678u);
    EXPECT_EQ(reader.readUInt64(), 0x0102030405060708ull);
    EXPECT_EQ(reader.readUInt8(), 0xff);
    EXPECT_TRUE(reader.readBool());
    EXPECT_FALSE(reader.readBool());
    EXPECT_EQ(reader.getBytesAvailable(), 0);
}

TEST(TIODeviceReaderTest, stringsShouldBeLatin1WithTheirLengthPrefix)
{
    const auto buffer = openBuffer(QByteArray("\x00" "\x02" "\xe9t" "\x01\x00" "x", 7));
    TIODeviceReader reader = readerOver(buffer);
    EXPECT_EQ(reader.readStringWithUInt8Length(), QString());
    // A zero length gives an empty string and consumes just the prefix byte.
    EXPECT_EQ(reader.getPosition(), 1);
    // The byte e9 is é in Latin-1; on its own before a t it would not be valid UTF-8.
    EXPECT_EQ(reader.readStringWithUInt8Length(), QString::fromUtf8("ét"));
    EXPECT_EQ(reader.readStringWithUInt16Length(), QStringLiteral("x"));
}

TEST(TIODeviceReaderTest, scaledDoubleShouldSubtractOffsetIn64Bits)
{
    QByteArray bytes;
    const auto append = [&bytes](quint8 precision, quint32 raw) {
        bytes.append(static_cast<char>(precision));
        // Emits the value lowest byte first, matching the reader's byte order.
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.append(static_cast<char>((raw >> shift) & 0xff));
        }
    };
    // The value is (raw - 2147483647) / 10^precision. Here that is 12345 / 100 = 123.45.
    append(2, 2147483647u + 12345u);
    append(0, 0);
    // 4294967295 - 2147483647 = 2147483648, one more than a signed 32-bit integer can hold, so
    // narrower arithmetic would wrap.
    append(0, 0xffffffffu);
    const auto buffer = openBuffer(bytes);
    TIODeviceReader reader = readerOver(buffer);
    EXPECT_DOUBLE_EQ(reader.readScaledDouble(), 123.45);
    EXPECT_DOUBLE_EQ(reader.readScaledDouble(), -2147483647.0);
    EXPECT_DOUBLE_EQ(reader.readScaledDouble(), 2147483648.0);
}

TEST(TIODeviceReaderTest, isAtEndShouldHoldWithOneByteLeft)
{
    EXPECT_TRUE(readerOver(openBuffer(QByteArray())).isAtEnd());
    const auto buffer = openBuffer(QByteArray(3, 'a'));
    TIODeviceReader reader = readerOver(buffer);
    EXPECT_FALSE(reader.isAtEnd());
    reader.readUInt8();
    EXPECT_FALSE(reader.isAtEnd());
    reader.readUInt8();
    // Two of three bytes are read and one remains, yet isAtEnd() already holds.
    // hasBytesAvailable(1) tells whether that last byte can still be read.
    EXPECT_TRUE(reader.isAtEnd());
    EXPECT_TRUE(reader.hasBytesAvailable(1));
    EXPECT_FALSE(reader.hasBytesAvailable(2));
    EXPECT_TRUE(reader.seek(0));
    EXPECT_EQ(reader.getPosition(), 0);
    EXPECT_EQ(reader.getSize(), 3);
}

TEST(TIODeviceReaderTest, shouldCloseOnlyDeviceItOpened)
{
    // The buffer was opened before the reader got it, so the reader's destruction must leave it
    // open.
    const auto callerOpened = openBuffer("abc");
    { TIODeviceReader reader(callerOpened, QDataStream::LittleEndian); }
    EXPECT_TRUE(callerOpened->isOpen());

    const auto unopened = std::make_shared<QBuffer>();
    {
        // Constructing a writer does not open the device. Once its own open() has done so, the
        // writer also closes the device when it is destroyed.
        TIODeviceWriter writer(unopened, QDataStream::LittleEndian);
        EXPECT_FALSE(writer.isOpen());
        EXPECT_TRUE(writer.open(QIODevice::WriteOnly));
        EXPECT_TRUE(writer.isOpen());
    }
    EXPECT_FALSE(unopened->isOpen());
}

class TIODeviceWriterTest : public ::testing::Test
{
protected:
    // The members are initialised first, so m_Writer is built over a buffer that is still closed
    // and finds it open once this body has run.
    TIODeviceWriterTest() { m_pBuffer->open(QIODevice::WriteOnly); }
    QByteArray written() const { return m_pBuffer->data(); }

    // Must be declared before m_Writer, whose initialiser uses it.
    std::shared_ptr<QBuffer> m_pBuffer = std::make_shared<QBuffer>();
    TIODeviceWriter m_Writer{m_pBuffer, QDataStream::LittleEndian};
};

TEST_F(TIODeviceWriterTest, shouldWriteLittleEndianValuesAndPrefixedStrings)
{
    m_Writer.writeUInt32(1);
    m_Writer.writeUInt16(0x1234);
    m_Writer.writeUInt64(0x0102030405060708ull);
    m_Writer.writeUInt8(0xab);
    m_Writer.writeBool(true);
    m_Writer.writeBool(false);
    m_Writer.writeStringWithUInt16Length(QString());
    // The prefix counts Latin-1 bytes: é becomes e9, and €, which Latin-1 lacks, becomes a
    // question mark (3f), giving 02 e9 3f.
    m_Writer.writeStringWithUInt8Length(QString::fromUtf8("é€"));
    EXPECT_EQ(m_Writer.writeRawBytes("xyz"), 3);
    EXPECT_EQ(written().toHex(), QByteArray("01000000" "3412" "0807060504030201" "ab" "01" "00" "0000" "02e93f" "78797a"));
    EXPECT_EQ(m_Writer.getPosition(), written().size());
    EXPECT_EQ(m_Writer.getSize(), written().size());
}

TEST_F(TIODeviceWriterTest, shouldRefuseStringLongerThanItsPrefixWithoutWriting)
{
    m_Writer.writeStringWithUInt8Length(QString(255, 'a'));
    m_Writer.writeStringWithUInt16Length(QString(65535, 'b'));
    const int before = written().size();
    // Both strings have the greatest length their prefix can express, 255 and 65535, and are
    // written in full behind one and two prefix bytes.
    EXPECT_EQ(before, 1 + 255 + 2 + 65535);
    EXPECT_THROW(m_Writer.writeStringWithUInt8Length(QString(256, 'a')), std::invalid_argument);
    EXPECT_THROW(m_Writer.writeStringWithUInt16Length(QString(65536, 'b')), std::invalid_argument);
    // An unchanged size shows that the length is checked before the prefix goes out, so a refused
    // string leaves no partial record.
    EXPECT_EQ(written().size(), before);
}

TEST_F(TIODeviceWriterTest, whatWriterWritesReaderShouldReadBack)
{
    m_Writer.writeStringWithUInt8Length("name");
    m_Writer.writeUInt64(~0ull);
    // 300 is 0x012c, so both prefix bytes are non-zero and differ; swapping them would give
    // another length.
    m_Writer.writeStringWithUInt16Length(QString(300, 'z'));
    const auto buffer = openBuffer(written());
    TIODeviceReader reader = readerOver(buffer);
    EXPECT_EQ(reader.readStringWithUInt8Length(), "name");
    EXPECT_EQ(reader.readUInt64(), ~0ull);
    EXPECT_EQ(reader.readStringWithUInt16Length(), QString(300, 'z'));
}

} // namespace

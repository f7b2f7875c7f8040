/*
 * Checks the Adler-32 and SHA-256 helpers against known checksums, and the byte-order functions
 * against hand-written hex. Each Adler case runs through two tests: one computes the checksum, the
 * other verifies it in both byte orders and with spoiled input. A checksum of the wrong length is
 * a plain mismatch for the verify functions, whereas the byte-order functions throw on input that
 * is too short or not made of whole words.
 */
#include <algorithm>
#include <gtest/gtest.h>
#include <QByteArray>
#include "shared/ByteOrderHelpers.h"
#include "shared/THashHelper.h"

using velmo::shared::THashHelper;

namespace {

struct TAdlerCase
{
    const char *m_Label;
    QByteArray m_Data;
    // For "abc" the low half is 1 + 97 + 98 + 99 = 295 (0x0127), and the high half adds up the
    // running sums, 98 + 196 + 295 = 589 (0x024d). Empty data leaves the starting values 1 and 0.
    const char *m_Adler32Hex; ///< Most significant byte first.
};
void PrintTo(const TAdlerCase &adler, std::ostream *os)
{
    *os << adler.m_Label;
}

class THashHelperAdlerTest : public ::testing::TestWithParam<TAdlerCase>
{
};

TEST_P(THashHelperAdlerTest, computeAdler32ShouldGiveTheChecksumMostSignificantFirst)
{
    EXPECT_EQ(THashHelper().computeAdler32(GetParam().m_Data).toHex(), GetParam().m_Adler32Hex);
}

TEST_P(THashHelperAdlerTest, verifyAdler32ShouldReadTheChecksumInTheGivenOrder)
{
    const THashHelper hash;
    const QByteArray bigEndian = QByteArray::fromHex(GetParam().m_Adler32Hex);
    QByteArray littleEndian(bigEndian);
    std::reverse(littleEndian.begin(), littleEndian.end());
    EXPECT_TRUE(hash.verifyAdler32(bigEndian, GetParam().m_Data, QDataStream::BigEndian));
    EXPECT_TRUE(hash.verifyAdler32(littleEndian, GetParam().m_Data, QDataStream::LittleEndian));
    // A checksum that reads the same in both directions would match in either order, so the
    // negative check applies only when the two differ.
    if (bigEndian != littleEndian) {
        EXPECT_FALSE(hash.verifyAdler32(bigEndian, GetParam().m_Data, QDataStream::LittleEndian));
    }
    EXPECT_FALSE(hash.verifyAdler32(bigEndian.left(3), GetParam().m_Data, QDataStream::BigEndian));
    EXPECT_FALSE(hash.verifyAdler32(bigEndian, GetParam().m_Data + 'x', QDataStream::BigEndian));
}

INSTANTIATE_TEST_SUITE_P(Known, THashHelperAdlerTest,
                         ::testing::Values(TAdlerCase{"abc", QByteArray("abc"), "024d0127"},
                                           TAdlerCase{"empty", QByteArray(), "00000001"},
                                           TAdlerCase{"Wikipedia", QByteArray("Wikipedia"), "11e60398"},
                                           // Long enough for both sums to wrap modulo 65521 many times.
                                           TAdlerCase{"one_mebibyte_of_ff", QByteArray(1 << 20, '\xff'), "8e88ef11"}));

TEST(THashHelperTest, computeSha256ShouldGiveTheKnownDigestAndVerifyIt)
{
    const THashHelper hash;
    const QByteArray digest = hash.computeSha256("abc");
    EXPECT_EQ(digest.toHex(), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_TRUE(hash.verifySha256(digest, "abc"));
    EXPECT_FALSE(hash.verifySha256(digest, "abd"));
    // One byte short of the 32-byte digest: a matching beginning is not enough.
    EXPECT_FALSE(hash.verifySha256(digest.left(31), "abc"));
}

TEST(ByteOrderHelpersTest, convertByteOrderOf32BitWordsShouldSwapEveryWord)
{
    using velmo::shared::convertByteOrderOf32BitWords;
    const QByteArray words = QByteArray::fromHex("0102030405060708");
    // Bytes are reversed within each group of four, while the groups keep their places.
    EXPECT_EQ(convertByteOrderOf32BitWords(words, QDataStream::LittleEndian, QDataStream::BigEndian).toHex(),
              "0403020108070605");
    // Equal source and target orders leave the data unchanged.
    EXPECT_EQ(convertByteOrderOf32BitWords(words, QDataStream::BigEndian, QDataStream::BigEndian), words);
    EXPECT_TRUE(
        convertByteOrderOf32BitWords(QByteArray(), QDataStream::LittleEndian, QDataStream::BigEndian).isEmpty());
    // Six bytes are one and a half words, which is refused; empty input counts as zero words and
    // is accepted.
    EXPECT_THROW(convertByteOrderOf32BitWords(words.left(6), QDataStream::LittleEndian, QDataStream::BigEndian),
                 std::invalid_argument);
}

TEST(ByteOrderHelpersTest, readBigEndianUInt32ShouldReadTheFirstFourBytes)
{
    using velmo::shared::readBigEndianUInt32;
    // The fifth byte, ff, is ignored.
    EXPECT_EQ(readBigEndianUInt32(QByteArray::fromHex("024d0127ff")), 0x024D0127u);
    EXPECT_THROW(readBigEndianUInt32(QByteArray::fromHex("024d01")), std::invalid_argument);
}

} // namespace

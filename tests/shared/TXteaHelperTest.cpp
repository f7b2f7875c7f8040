/*
 * Checks XTEA encryption and decryption against known vectors, then the rules for keys, lengths
 * and padding. A helper is built for one word order, starts with a random key and takes a 16-byte
 * replacement through setKey. Encryption pads the data to whole 8-byte blocks and does not record
 * the original length, so decryption returns the data together with its padding.
 */
#include <gtest/gtest.h>
#include <QByteArray>
#include "shared/TXteaHelper.h"

using velmo::shared::TXteaHelper;

namespace {

/// Published XTEA vectors (32 cycles). The little-endian rows hold the same vectors with every
/// 32-bit word of key, plain text and cipher text byte-swapped, as the game protocol stores them.
struct TXteaVector
{
    const char *m_Label;
    // Decides how the bytes of key and data are grouped into 32-bit words; with the wrong order
    // the same key gives a different cipher text.
    QDataStream::ByteOrder m_WordOrder;
    const char *m_KeyHex;
    const char *m_PlainHex;
    const char *m_CipherHex;
};
void PrintTo(const TXteaVector &vector, std::ostream *os) { *os << vector.m_Label; }

class TXteaHelperVectorTest : public ::testing::TestWithParam<TXteaVector> {};

// Each plain text is exactly one block, so no padding is added and the whole result can be
// compared. Hex strings keep a failure readable.
TEST_P(TXteaHelperVectorTest, shouldEncryptAndDecryptThePublishedBlock)
{
    TXteaHelper helper(GetParam().m_WordOrder);
    helper.setKey(QByteArray::fromHex(GetParam().m_KeyHex));
    const QByteArray plain = QByteArray::fromHex(GetParam().m_PlainHex);
    const QByteArray cipher = QByteArray::fromHex(GetParam().m_CipherHex);
    EXPECT_EQ(helper.encryptXtea(plain).toHex(), cipher.toHex());
    EXPECT_EQ(helper.decryptXtea(cipher).toHex(), plain.toHex());
}

// The first row and its big-endian twin show the relation: the cipher word d0f37d49 in one is
// 497df3d0 in the other. In the "_to_" rows the repeated 41 bytes are the cipher text instead of
// the plain text.
INSTANTIATE_TEST_SUITE_P(Published, TXteaHelperVectorTest, ::testing::Values(
    TXteaVector{"le_counting_key_ABCDEFGH", QDataStream::LittleEndian,
        "03020100070605040b0a09080f0e0d0c", "4443424148474645", "d0f37d49b52c6172"},
    TXteaVector{"le_counting_key_AAAAAAAA", QDataStream::LittleEndian,
        "03020100070605040b0a09080f0e0d0c", "4141414141414141", "132d8fe7d8414374"},
    TXteaVector{"le_counting_key_to_AAAAAAAA", QDataStream::LittleEndian,
        "03020100070605040b0a09080f0e0d0c", "276e5b5a7fd74889", "4141414141414141"},
    TXteaVector{"le_zero_key_ABCDEFGH", QDataStream::LittleEndian,
        "00000000000000000000000000000000", "4443424148474645", "890539a0a5efb8f8"},
    TXteaVector{"le_zero_key_AAAAAAAA", QDataStream::LittleEndian,
        "00000000000000000000000000000000", "4141414141414141", "5a3723ed2d8c1a82"},
    TXteaVector{"le_zero_key_to_AAAAAAAA", QDataStream::LittleEndian,
        "00000000000000000000000000000000", "5d22e17055764e6e", "4141414141414141"},
    TXteaVector{"be_counting_key_ABCDEFGH", QDataStream::BigEndian,
        "000102030405060708090a0b0c0d0e0f", "4142434445464748", "497df3d072612cb5"},
    TXteaVector{"be_zero_key_AAAAAAAA", QDataStream::BigEndian,
        "00000000000000000000000000000000", "4141414141414141", "ed23375a821a8c2d"}));

TEST(TXteaHelperTest, setKeyShouldRejectAWrongLengthAndKeepTheOldKey)
{
    TXteaHelper helper(QDataStream::LittleEndian);
    const QByteArray key = QByteArray::fromHex("03020100070605040b0a09080f0e0d0c");
    helper.setKey(key);
    // An empty key and the two lengths next to 16 are tried, so neither cutting nor filling up a
    // key would go unnoticed.
    for (const int length : {0, 15, 17}) {
        try {
            helper.setKey(QByteArray(length, 'k'));
            FAIL() << "accepted a key of " << length << " bytes";
        } catch (const std::invalid_argument &error) {
            EXPECT_STREQ(error.what(), "XTEA Keylength is invalid");
        }
    }
    // The same result as in the first vector proves that the three refused keys left the old one
    // in place.
    EXPECT_EQ(helper.encryptXtea(QByteArray::fromHex("4443424148474645")).toHex(), "d0f37d49b52c6172");
}

TEST(TXteaHelperTest, getKeyShouldGiveTheWordsBigEndian)
{
    TXteaHelper helper(QDataStream::LittleEndian);
    helper.setKey(QByteArray::fromHex("03020100070605040b0a09080f0e0d0c"));
    // The key went in with its first word as 03020100 and comes out as 00010203, so the result
    // cannot be passed back to a little-endian setKey unchanged.
    EXPECT_EQ(helper.getKey().toHex(), "000102030405060708090a0b0c0d0e0f");
}

TEST(TXteaHelperTest, decryptXteaShouldRejectPartialBlocks)
{
    TXteaHelper helper(QDataStream::LittleEndian);
    // Lengths on both sides of one block, none of them a multiple of 8.
    for (const int length : {1, 7, 9, 15}) {
        try {
            helper.decryptXtea(QByteArray(length, 'x'));
            FAIL() << "accepted " << length << " bytes";
        } catch (const std::invalid_argument &error) {
            EXPECT_STREQ(error.what(), "Wrong size of data to decrypt");
        }
    }
    // Empty data is zero whole blocks and therefore allowed.
    EXPECT_TRUE(helper.decryptXtea(QByteArray()).isEmpty());
}

TEST(TXteaHelperTest, encryptXteaShouldPadToWholeBlocksThatDecryptToTheDataAndPadding)
{
    TXteaHelper helper(QDataStream::LittleEndian);
    const QByteArray data("0123456789abcdefg"); // two blocks and one byte
    for (int length = 0; length <= data.size(); ++length) {
        const QByteArray plain = data.left(length);
        const QByteArray cipher = helper.encryptXtea(plain);
        // Rounds up to a multiple of 8: 0 stays 0, 1 and 8 give 8, 9 gives 16 and 17 gives 24.
        EXPECT_EQ(cipher.size(), (length + 7) / 8 * 8) << length;
        const QByteArray decrypted = helper.decryptXtea(cipher);
        EXPECT_EQ(decrypted.size(), cipher.size());
        // Only the front is compared, as the padding bytes behind it are not fixed; a caller has
        // to know the length from elsewhere.
        EXPECT_EQ(decrypted.left(length), plain) << length;
    }
}

TEST(TXteaHelperTest, twoHelpersShouldStartWithDifferentRandomKeys)
{
    // With 16 random bytes each, two equal keys by chance are practically impossible.
    EXPECT_NE(TXteaHelper(QDataStream::LittleEndian).getKey(), TXteaHelper(QDataStream::LittleEndian).getKey());
}

} // namespace

/*
 * Checks raw RSA encryption with a public key by decrypting the results with the matching test
 * key. Data shorter than the 128-byte block is filled up with random bytes, and the block, read as
 * a number, has to be below the modulus. A modulus must be accepted before anything can be
 * encrypted.
 */
#include <gtest/gtest.h>
#include <QByteArray>
#include "shared/TRsaHelper.h"
#include "support/TTestGameserverKey.h"

using velmo::shared::TRsaHelper;
using velmo::testsupport::TTestGameserverKey;

namespace {

class TRsaHelperTest : public ::testing::Test
{
protected:
    void SetUp() override { m_Helper.setPublicKey(TTestGameserverKey::modulus()); }

    TRsaHelper m_Helper;
};

TEST_F(TRsaHelperTest, applyRsaPublicKeyShouldEncryptTheDataFollowedByRandomFill)
{
    // The leading zero byte keeps the block below the modulus whatever the random fill turns out
    // to be.
    const QByteArray plain = QByteArray::fromHex("00") + "plain login block";
    const QByteArray first = m_Helper.applyRsaPublicKey(plain);
    const QByteArray second = m_Helper.applyRsaPublicKey(plain);
    ASSERT_EQ(first.size(), 128);
    const QByteArray decrypted = TTestGameserverKey::decrypt(first);
    EXPECT_EQ(decrypted.left(plain.size()), plain);
    EXPECT_NE(first, second); // the fill differs every time
    EXPECT_EQ(TTestGameserverKey::decrypt(second).left(plain.size()), plain);
}

TEST_F(TRsaHelperTest, applyRsaPublicKeyShouldKeepLeadingZeroBytesOfTheResult)
{
    // 1^e mod n is 1: the result is 127 zero bytes and a one.
    QByteArray one(128, '\0');
    // A full block leaves no room for fill, so the result is predictable.
    one[127] = 1;
    EXPECT_EQ(m_Helper.applyRsaPublicKey(one), one);
}

TEST_F(TRsaHelperTest, applyRsaPublicKeyShouldRefuseABlockThatIsNotBelowTheModulus)
{
    // Too long, although its value is zero; the next two have the right length but are too large,
    // the last by being equal to the modulus.
    EXPECT_THROW(m_Helper.applyRsaPublicKey(QByteArray(129, '\0')), std::invalid_argument);
    EXPECT_THROW(m_Helper.applyRsaPublicKey(QByteArray(128, '\xff')), std::invalid_argument);
    EXPECT_THROW(m_Helper.applyRsaPublicKey(TTestGameserverKey::modulus()), std::invalid_argument);
}

TEST(TRsaHelperKeyTest, setPublicKeyShouldRejectWhatCannotBeAModulus)
{
    QByteArray even = TTestGameserverKey::modulus();
    // Clearing the lowest bit makes the modulus even, which a product of two odd primes cannot be.
    even[even.size() - 1] = static_cast<char>(even.at(even.size() - 1) & 0xFE);
    for (const QByteArray &modulus : {QByteArray(), QByteArray::fromHex("01"), even}) {
        TRsaHelper helper;
        try {
            helper.setPublicKey(modulus);
            FAIL() << "accepted " << modulus.toHex().constData();
        } catch (const std::runtime_error &error) {
            EXPECT_STREQ(error.what(), "Rsa public key validation failed");
        }
        // A rejected modulus leaves the helper without a key.
        EXPECT_THROW(helper.applyRsaPublicKey(QByteArray(1, '\0')), std::logic_error);
    }
}

} // namespace

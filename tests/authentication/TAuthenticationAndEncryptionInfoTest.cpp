/*
 * Checks the encryption state kept for a connection: a fresh object has nothing encrypted, armed
 * or stored, and generating an XTEA key both replaces the previous one and loads it into the
 * object's own cipher helper.
 */
#include <gtest/gtest.h>
#include "shared/TXteaHelper.h"
#include "authentication/TAuthenticationAndEncryptionInfo.h"

using velmo::authentication::TAuthenticationAndEncryptionInfo;

namespace {

TEST(TAuthenticationAndEncryptionInfoTest, aNewConnectionShouldStartInTheClear)
{
    const TAuthenticationAndEncryptionInfo info;
    EXPECT_FALSE(info.isDecryptionEnabled());
    EXPECT_FALSE(info.isEncryptionEnabled());
    EXPECT_FALSE(info.isEncryptionArmed());
    EXPECT_EQ(info.getContentVersion(), 0);
    EXPECT_TRUE(info.getCharacterName().isEmpty());
    EXPECT_TRUE(info.getSessionKey().isEmpty());
}

TEST(TAuthenticationAndEncryptionInfoTest, everyGeneratedKeyShouldBeNewAndKeyTheConnectionsCipher)
{
    TAuthenticationAndEncryptionInfo info;
    info.generateXteaKey();
    const QByteArray first = info.getXteaKey();
    // The cipher is checked after this second call, so a helper still keyed with the first key
    // would fail the round trip.
    info.generateXteaKey();
    const QByteArray second = info.getXteaKey();
    ASSERT_EQ(second.size(), 16);
    EXPECT_NE(first, second);

    // The peer keys its cipher with the bytes as they are sent; both must agree.
    velmo::shared::TXteaHelper peer(QDataStream::LittleEndian);
    peer.setKey(second);
    const QByteArray block("8 bytes!");
    EXPECT_EQ(peer.decryptXtea(info.getXteaHelper()->encryptXtea(block)), block);
}

} // namespace

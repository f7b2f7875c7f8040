/*
 * Checks the bytes the translator produces for client messages, from those that are a lone type
 * byte up to the login with its encrypted block. Envelopes go in through the fixture's write, or a
 * login straight through writeLogin, and the output is compared with literal bytes or by its size.
 * The login tests decrypt the RSA block with the test key, so that its plain text can be compared
 * too. Input that must be refused has to throw, and a refused login has to leave the buffer empty.
 */
#include <QtEndian>
#include "support/TLogCapture.h"
#include "support/TTestGameserverKey.h"
#include "TTranslatorFixture.h"

using namespace velmo::protobuf::protocol;
using velmo::protocol::test::envelopeOf;
using velmo::testsupport::TLogCapture;
using velmo::testsupport::TTestGameserverKey;

namespace {

/// An envelope of the given type whose payload of the same number is present and empty, as
/// it comes off the wire.
std::shared_ptr<GameclientMessage> emptyPayloadEnvelope(int code)
{
    // The protobuf wire format is built by hand: 0x08 is the tag of varint field 1, the type,
    // followed by the code, the tag of a length-delimited field with that number, and a zero
    // length. Code 15 gives 08 0F 7A 00.
    std::string bytes{'\x08'};
    for (quint32 value : {static_cast<quint32>(code), static_cast<quint32>(code) << 3 | 2}) {
        // Varints carry seven bits a byte, lowest first, with the high bit set on each byte but
        // the last: 232 becomes E8 01 and its tag 1858 becomes C2 0E.
        for (; value >= 0x80; value >>= 7) {
            bytes += static_cast<char>((value & 0x7F) | 0x80);
        }
        bytes += static_cast<char>(value);
    }
    bytes += '\0';
    auto message = std::make_shared<GameclientMessage>();
    EXPECT_TRUE(message->ParseFromString(bytes)) << code;
    return message;
}

using TClientMessageTranslatorTest = velmo::protocol::test::TTranslatorFixture;

TEST_F(TClientMessageTranslatorTest, theTypesWithoutFieldsShouldBeTheTypeByteAlone)
{
    const int codes[] = {15,  20,  29,  30,  101, 102, 103, 104, 105, 106, 107, 108, 109, 111, 112,
                         113, 114, 124, 127, 128, 151, 155, 158, 167, 170, 190, 210, 215, 240, 244};
    TLogCapture log;
    for (const int code : codes) {
        EXPECT_EQ(write(emptyPayloadEnvelope(code)), QByteArray(1, static_cast<char>(code))) << code;
    }
    // One capture spans the whole loop, so a warning from any of the types fails here.
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join('\n').toStdString();
}

TEST_F(TClientMessageTranslatorTest, aTypeWithoutWriterShouldBeItsTypeByteAfterAWarning)
{
    for (const int code : {31, 169, 232, 243}) {
        TLogCapture log;
        EXPECT_EQ(write(emptyPayloadEnvelope(code)), QByteArray(1, static_cast<char>(code))) << code;
        ASSERT_EQ(log.warnings().size(), 1) << code;
        EXPECT_TRUE(log.warnings().front().contains("no or unexpected extension")) << code;
    }
    TLogCapture log;
    // Here there is no payload at all, only the type field. The type byte still goes out, 150 as
    // 0x96, along with one warning.
    auto bare = std::make_shared<GameclientMessage>();
    bare->set_type(EGameclientMessageType_Talk);
    EXPECT_EQ(write(bare).toHex(), "96");
    EXPECT_EQ(log.warnings().size(), 1);
}

TEST_F(TClientMessageTranslatorTest, aPathLongerThan255StepsShouldBeCutSoThatCountAndStepsAgree)
{
    GameclientMessageGoPath path;
    for (int i = 0; i < 300; ++i) {
        // Steps past the 255th point south, so the final check tells which end was cut off. Uncut,
        // 300 would wrap to 44 in the one-byte count while 300 steps followed it.
        path.add_steps(i < 255 ? EPathStepDirection_North : EPathStepDirection_South);
    }
    const QByteArray written = write(envelopeOf(path));
    ASSERT_EQ(written.size(), 2 + 255);
    EXPECT_EQ(static_cast<quint8>(written[1]), 255);
    EXPECT_EQ(written.mid(2), QByteArray(255, static_cast<char>(EPathStepDirection_North)));
}

TEST_F(TClientMessageTranslatorTest, noMessageShouldBeRefused)
{
    EXPECT_THROW(m_Translator.writeGameclientMessage(nullptr), std::invalid_argument);
}

class TLoginMessageTest : public velmo::protocol::test::TTranslatorFixture
{
protected:
    static GameclientMessageLogin login(const std::string &sessionKey, const std::string &characterName)
    {
        GameclientMessageLogin login;
        login.set_client_os(EClientOperatingSystem_Linux);
        login.set_protocol_version(1110);
        login.set_client_version(1110);
        // The bytes of this value differ from one another, as do those of the challenge word
        // below, so a wrong byte order shows up in the comparison.
        login.set_login_request_value(0x0304);
        login.set_mode(ELoginMode_Normal);
        LoginRSAEncryptedBlock *block = login.mutable_rsa_block();
        block->set_xtea_key(QByteArray::fromHex("00112233445566778899aabbccddeeff").toStdString());
        block->set_session_key(sessionKey);
        block->set_character_name(characterName);
        block->set_challenge_word(0x0a0b0c0d);
        block->set_challenge_byte(0x5e);
        return login;
    }
};

TEST_F(TLoginMessageTest, shouldCarryTheHeaderAndAnRsaBlockThatDecryptsToTheCredentials)
{
    const QByteArray written = write(envelopeOf(login("SESSIONKEY0123456789", "Knight Bob")));
    // One type byte, 11 header bytes and a 128-byte RSA block. Numbers go out little-endian: 1110
    // is 0x0456 and is written as 56 04.
    ASSERT_EQ(written.size(), 140);
    EXPECT_EQ(written.left(12).toHex(), "0a"
                                        "0700"
                                        "5604"
                                        "56040000"
                                        "0403"
                                        "00");
    const QByteArray plain = TTestGameserverKey::decrypt(written.mid(12));
    const QByteArray expected = QByteArray::fromHex("00"
                                                    "00112233445566778899aabbccddeeff"
                                                    "00"
                                                    "1400") +
                                "SESSIONKEY0123456789" + QByteArray::fromHex("0a00") + "Knight Bob" +
                                QByteArray::fromHex("0d0c0b0a"
                                                    "5e");
    // 1 + 16 + 1 bytes up to the texts, 2 + 20 and 2 + 10 for the texts with their lengths, 4 + 1
    // for the challenge: 57. The remainder of the block is not compared.
    ASSERT_EQ(expected.size(), 57);
    EXPECT_EQ(plain.left(57).toHex(), expected.toHex());
}

TEST_F(TLoginMessageTest, writeLoginShouldWriteTheSameLayoutWithoutTheTypeByte)
{
    m_Translator.writeLogin(login("key", "name"));
    const QByteArray written = takeWritten();
    ASSERT_EQ(written.size(), 139);
    // Without the type byte the block starts at 11 instead of 12. Inside it the session key's
    // length stands at 18, behind the 1 + 16 + 1 bytes ahead of it.
    EXPECT_EQ(TTestGameserverKey::decrypt(written.mid(11)).mid(18, 5), QByteArray::fromHex("0300") + "key");
}

TEST_F(TLoginMessageTest, credentialsThatDoNotFitTheRsaBlockShouldFailTheLoginAndWriteNothing)
{
    // 27 bytes of block besides the two texts: 101 characters fill the 128 bytes exactly.
    const std::string sessionKey(60, 'k');
    // 27 + 60 + 41 is 128 and still fits; one more character makes 129 and must throw.
    EXPECT_EQ(write(envelopeOf(login(sessionKey, std::string(41, 'n')))).size(), 140);
    EXPECT_THROW(write(envelopeOf(login(sessionKey, std::string(42, 'n')))), std::invalid_argument);
    // The type byte and header come ahead of the block in the layout, so an empty buffer shows
    // that they do not stay behind when the block fails.
    EXPECT_EQ(m_pBuffer->size(), 0);
}

TEST_F(TLoginMessageTest, anXteaKeyOfAnotherLengthShouldFailTheLoginAndWriteNothing)
{
    // 15 and 17 lie on either side of the 16 bytes required, and 0 is the empty key.
    for (const int length : {0, 15, 17}) {
        GameclientMessageLogin wrongKey = login("key", "name");
        wrongKey.mutable_rsa_block()->set_xtea_key(std::string(static_cast<size_t>(length), 'k'));
        EXPECT_THROW(write(envelopeOf(wrongKey)), std::invalid_argument) << length;
        EXPECT_EQ(m_pBuffer->size(), 0);
    }
}

} // namespace

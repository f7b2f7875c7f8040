/*
 * Checks that a JSON script is turned into the same bytes as direct calls to the dump writer, and
 * that the result can be replayed. The error cases feed faulty scripts and look for the place of
 * the fault in the exception text. A last test covers the size limits of the writer itself.
 */
#include <stdexcept>
#include <string>
#include <gtest/gtest.h>
#include <QJsonDocument>
#include "SessiondumpTestSupport.h"
#include "sessiondump/TSessiondumpMetadata.h"
#include "sessiondump/TSessiondumpProcessor.h"
#include "sessiondumpwriter/SessiondumpScript.h"
#include "sessiondumpwriter/TSessiondumpWriter.h"

namespace velmo::sessiondumpwriter {
namespace {

QJsonDocument json(const char *text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(text), &error);
    // EXPECT is used because ASSERT cannot return from a function with a result. After a parse
    // error the caller goes on with a null document.
    EXPECT_EQ(error.error, QJsonParseError::NoError) << text;
    return document;
}

TEST(SessiondumpScriptTest, writesTheDumpTheScriptDescribes)
{
    // Spaces and letter case in the hex text do not matter. "8C020000 0032" is the bytes 8C, 02 00
    // 00 00, 32: type 140, creature 2 in little-endian order, 50 percent. The last packet has no
    // messages and repeats the timestamp 2500, which is allowed.
    const QByteArray dump = writeSessiondumpScript(json(R"({
        "metadata": { "value2": 2, "timestamp": 1614834367, "worldName": "Velmora", "text": "tutorial" },
        "packets": [
            { "timestamp": 0, "messages": [ { "server": "8c 01000000 64" }, { "client": "14" } ] },
            { "timestamp": 2500, "type": 2, "messages": [ { "server": "8C020000 0032" } ] },
            { "timestamp": 2500 }
        ] })"));

    TSessiondumpWriterMetadata metadata;
    metadata.m_Value2 = 2;
    metadata.m_Timestamp = 1614834367;
    metadata.m_WorldName = QByteArrayLiteral("Velmora");
    metadata.m_Text = QByteArrayLiteral("tutorial");
    TSessiondumpWriter expected(metadata);
    // The message calls chain onto the packet that was started last, so the order of calls is the
    // order in the dump.
    expected.packet(0).serverMessage(sessiondump::test::creatureHealth(1)).clientMessage(QByteArray(1, 0x14));
    expected.packet(2500, 2).serverMessage(sessiondump::test::creatureHealth(2, 50));
    expected.packet(2500);
    // Hex text makes a mismatch readable byte by byte in the test output.
    EXPECT_EQ(dump.toHex(' '), expected.data().toHex(' '));

    sessiondump::test::TReplayChain chain(dump);
    ASSERT_EQ(chain.playAll(), "");
    // Only the two server messages arrive; the client message of the first packet is not among the
    // recorded ones.
    EXPECT_EQ(chain.creatureIds(), (std::vector<quint32>{1, 2}));
    EXPECT_EQ(chain.processor().getMetadata().m_WorldName, QStringLiteral("Velmora"));
}

// One faulty script together with the label shown for it in the test output.
struct TScriptErrorCase
{
    const char *m_Label;
    const char *m_Script;
    /// What the error text must contain.
    const char *m_Error;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Without it the parameter would be printed as raw bytes.
void PrintTo(const TScriptErrorCase &c, std::ostream *os)
{
    *os << c.m_Label;
}

class SessiondumpScriptErrorTest : public ::testing::TestWithParam<TScriptErrorCase>
{
};

TEST_P(SessiondumpScriptErrorTest, namesThePlaceOfTheFault)
{
    try {
        writeSessiondumpScript(json(GetParam().m_Script));
        FAIL() << "no exception";
    } catch (const std::invalid_argument &error) {
        // A substring is enough, so a case may quote just the part of the message that matters.
        EXPECT_NE(std::string(error.what()).find(GetParam().m_Error), std::string::npos) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, SessiondumpScriptErrorTest,
    ::testing::Values(
        TScriptErrorCase{"not an object", R"([1, 2])", "script: expected an object"},
        TScriptErrorCase{"unknown key", R"({"packet": []})", "script: unknown key \"packet\""},
        TScriptErrorCase{"value out of range", R"({"metadata": {"value1": 65536}})",
                         "metadata: \"value1\" must be a whole number from 0 to 65535"},
        TScriptErrorCase{"fractional timestamp", R"({"packets": [{"timestamp": 1.5}]})",
                         "packet 1: \"timestamp\" must be a whole number"},
        TScriptErrorCase{"text beyond Latin-1", R"({"metadata": {"worldName": "Velmo\u0101"}})",
                         "metadata: \"worldName\" must be a Latin-1 text"},
        TScriptErrorCase{"packet type 3", R"({"packets": [{"type": 3}]})", "packet 1: \"type\" must be 1 or 2"},
        TScriptErrorCase{"odd number of digits", R"({"packets": [{"messages": [{"server": "8c0"}]}]})",
                         "packet 1, message 1: the bytes must be pairs of hexadecimal digits"},
        TScriptErrorCase{"not hexadecimal", R"({"packets": [{"messages": [{"client": "zz"}]}]})",
                         "packet 1, message 1: the bytes must be pairs"},
        TScriptErrorCase{"both kinds", R"({"packets": [{"messages": [{"server": "8c", "client": "14"}]}]})",
                         "packet 1, message 1: a message is either"},
        TScriptErrorCase{"earlier than the packet before",
                         R"({"packets": [{"timestamp": 10}, {"timestamp": 20}, {"timestamp": 15}]})",
                         "packet 3: its timestamp is earlier"}));

TEST(TSessiondumpWriterTest, rejectsSizesTheFormatCannotHold)
{
    TSessiondumpWriter writer;
    // 65536 is one more than 16 bits can hold, and the message call itself refuses it.
    EXPECT_THROW(writer.serverMessage(QByteArray(65536, 'x')), std::length_error);
    // Each message fits, but together they hold 80000 bytes, more than 65535. The sum is refused
    // only when data() is called.
    writer.packet(0).serverMessage(QByteArray(40000, 'x')).serverMessage(QByteArray(40000, 'x'));
    EXPECT_THROW(writer.data(), std::length_error);
    TSessiondumpWriterMetadata metadata;
    // 256 is one more than a single byte can count.
    metadata.m_WorldName = QByteArray(256, 'w');
    // The braces matter: with parentheses this statement would declare a new variable named
    // metadata and test the default constructor.
    EXPECT_THROW(TSessiondumpWriter{metadata}, std::length_error);
}

} // namespace
} // namespace velmo::sessiondumpwriter

/*
 * Checks how automap flag messages turn into minimap markers. A helper builds the message, the
 * handler receives it, and the result is read back from the marker storage that the handler and
 * the test share. A hand-set clock supplies the time the marker must carry, so it has to be set
 * before the message is handled. The last test builds markers directly, without a handler, to pin
 * down the 8-bit symbol and the default values.
 */
#include <memory>
#include <optional>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include "minimap/TMinimapMarkerStorage.h"
#include "minimap/TMinimapProtocolMessageHandler.h"
#include "support/TManualClock.h"

namespace velmo::minimap {
namespace {

using protobuf::protocol::GameserverMessageAutomapFlag;
using worldmap::TWorldMapCoordinate;

QDateTime utcAt(qint64 Milliseconds)
{
    return QDateTime::fromMSecsSinceEpoch(Milliseconds, Qt::UTC);
}

// An empty Position leaves the position of the message unset, which is not the same as sending a
// position of 0, 0, 0.
GameserverMessageAutomapFlag flag(std::optional<TWorldMapCoordinate> Position, quint32 Symbol,
                                  const std::string &Description)
{
    GameserverMessageAutomapFlag message;
    // Calling mutable_position() at all would create the submessage, so it has to stay inside this
    // check for the case without a position.
    if (Position) {
        message.mutable_position()->set_x(static_cast<quint32>(Position->getX()));
        message.mutable_position()->set_y(static_cast<quint32>(Position->getY()));
        message.mutable_position()->set_z(static_cast<quint32>(Position->getZ()));
    }
    message.set_mark_type(Symbol);
    message.set_description(Description);
    return message;
}

class TMinimapProtocolMessageHandlerTest : public ::testing::Test
{
protected:
    // Storage and clock must be declared before m_Handler: members are initialised in declaration
    // order, and the handler is built from both pointers.
    std::shared_ptr<TMinimapMarkerStorage> m_pStorage = std::make_shared<TMinimapMarkerStorage>();
    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    TMinimapProtocolMessageHandler m_Handler{m_pStorage, m_pClock};
};

struct TFlagCase
{
    // Becomes the suffix of the test name, where GoogleTest accepts only letters, digits and
    // underscores, and it has to be unique within the suite.
    const char *m_Name;
    std::optional<TWorldMapCoordinate> m_Position;
    quint32 m_Symbol;
    std::string m_Description;
    TWorldMapCoordinate m_StoredAt;
    quint8 m_StoredSymbol;
    QString m_StoredDescription;
};

class TMinimapAutomapFlagTest : public TMinimapProtocolMessageHandlerTest,
                                public ::testing::WithParamInterface<TFlagCase>
{
};

TEST_P(TMinimapAutomapFlagTest, aFlagShouldBecomeAMarkerWithTheClocksTime)
{
    const TFlagCase &flagCase = GetParam();
    m_pClock->m_DateTime = utcAt(1'700'000'000'000);
    // The spy records only signals sent after its construction, so it has to exist before the
    // message is handled.
    QSignalSpy changes(m_pStorage.get(), &TMinimapMarkerStorage::markersChanged);

    m_Handler.handleAutomapFlagMessage(flag(flagCase.m_Position, flagCase.m_Symbol, flagCase.m_Description));

    ASSERT_EQ(m_pStorage->markers().size(), 1u);
    const auto pMarker = m_pStorage->marker(flagCase.m_StoredAt);
    ASSERT_TRUE(pMarker);
    EXPECT_EQ(pMarker->m_Coordinate, flagCase.m_StoredAt);
    EXPECT_EQ(pMarker->m_SymbolId, flagCase.m_StoredSymbol);
    EXPECT_EQ(pMarker->m_Description, flagCase.m_StoredDescription);
    EXPECT_EQ(pMarker->m_LastModified, utcAt(1'700'000'000'000));
    EXPECT_EQ(changes.count(), 1);
}

// The stored symbol is the given one modulo 256: 260 - 256 gives 4, and 0xFFFFFFFF has its low 8
// bits all set, which gives 255. The case without a position lands on field 0, 0, 0.
INSTANTIATE_TEST_SUITE_P(
    Flags, TMinimapAutomapFlagTest,
    ::testing::Values(
        TFlagCase{"Plain", TWorldMapCoordinate(32000, 31000, 7), 3, "Temple", {32000, 31000, 7}, 3, "Temple"},
        // The description arrives as UTF-8.
        TFlagCase{"Utf8Text", TWorldMapCoordinate(10, 20, 0), 19, "H\xc3\xb6hle \xe2\x86\x92 N", {10, 20, 0}, 19,
                  QString::fromUtf8("H\xc3\xb6hle \xe2\x86\x92 N")},
        TFlagCase{"SymbolAbove255KeepsItsLow8Bits", TWorldMapCoordinate(1, 2, 3), 260, "", {1, 2, 3}, 4, ""},
        TFlagCase{"LargestSymbolNumber", TWorldMapCoordinate(1, 2, 3), 0xFFFFFFFFu, "x", {1, 2, 3}, 255, "x"},
        TFlagCase{"WithoutPositionTheDefaultField", std::nullopt, 1, "nowhere", {0, 0, 0}, 1, "nowhere"}),
    [](const auto &info) { return std::string(info.param.m_Name); });

TEST_F(TMinimapProtocolMessageHandlerTest, aFlagShouldReplaceTheMarkerOfItsFieldWholeAndTheSecondFlagShouldWin)
{
    const TWorldMapCoordinate field(500, 600, 7);
    m_pStorage->setMarker(TMinimapMarker(field, 12, QStringLiteral("my own"), utcAt(0)));

    m_pClock->m_DateTime = utcAt(5000);
    m_Handler.handleAutomapFlagMessage(flag(field, 2, "from the server"));
    auto pMarker = m_pStorage->marker(field);
    ASSERT_TRUE(pMarker);
    EXPECT_EQ(pMarker->m_SymbolId, 2);
    EXPECT_EQ(pMarker->m_Description, QStringLiteral("from the server"));
    EXPECT_EQ(pMarker->m_LastModified, utcAt(5000)) << "the clock's time, not the epoch of the player's marker";

    // The second flag repeats symbol and text, so only the later time can show that it was written
    // and not skipped as a duplicate.
    m_pClock->m_DateTime = utcAt(9000);
    m_Handler.handleAutomapFlagMessage(flag(field, 2, "from the server"));
    EXPECT_EQ(m_pStorage->markers().size(), 1u);
    pMarker = m_pStorage->marker(field);
    ASSERT_TRUE(pMarker);
    EXPECT_EQ(pMarker->m_LastModified, utcAt(9000));
}

TEST(TMinimapMarkerTest, aMarkerShouldKeepTheLow8BitsOfItsSymbolAndADefaultOneTheEpoch)
{
    // The symbol is given as int here, so values outside 0 to 255 wrap: 256 becomes 0, and -1,
    // with all bits set, becomes 255.
    const struct
    {
        int m_Given;
        quint8 m_Kept;
    } cases[] = {{0, 0}, {19, 19}, {255, 255}, {256, 0}, {260, 4}, {-1, 255}};
    for (const auto &symbolCase : cases) {
        EXPECT_EQ(TMinimapMarker({1, 2, 3}, symbolCase.m_Given, QString(), QDateTime()).m_SymbolId, symbolCase.m_Kept)
            << symbolCase.m_Given;
    }
    const TMinimapMarker made;
    EXPECT_EQ(made.m_LastModified.toMSecsSinceEpoch(), 0);
    EXPECT_EQ(made.m_Coordinate, TWorldMapCoordinate(0, 0, 0));
    EXPECT_TRUE(made.m_Description.isEmpty());
}

} // namespace
} // namespace velmo::minimap

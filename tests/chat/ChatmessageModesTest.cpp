/*
 * Checks the lookups from a chat message mode to its console colour, its map colour and its speech
 * volume, and the way back from a volume to a mode. Where a lookup has no result it must throw,
 * and the tests compare the full message, which names the number. Modes are mostly written as
 * numbers and cast, so that refused values can be passed as well.
 */
#include <stdexcept>
#include <gtest/gtest.h>
#include "chat/ChatmessageModes.h"

namespace velmo::chat {
namespace {

EChatmessageMode mode(int value)
{
    return static_cast<EChatmessageMode>(value);
}

// Returns the message of a std::runtime_error, or "no error" if the call returns normally. A
// missing exception thus shows up as a plain text difference; other exception types pass through.
template<typename TCall>
std::string errorOf(TCall call)
{
    try {
        call();
    } catch (const std::runtime_error &error) {
        return error.what();
    }
    return "no error";
}

struct TColourCase
{
    int m_Mode;
    QColor m_Console; ///< Invalid: the mode has none.
    QColor m_Map;
};

TEST(ChatmessageModesTest, ConsoleAndMapColoursFollowTheModeTable)
{
    // A default-constructed QColor is invalid, and the loop below takes that as the sign to expect
    // an exception.
    const QColor none;
    // The two columns are independent: mode 5 has only a console colour, mode 21 only a map
    // colour, mode 0 neither.
    const std::vector<TColourCase> cases{
        {1, QColor(240, 240, 0), QColor(240, 240, 0)},
        {4, QColor(96, 248, 248), QColor(96, 248, 248)},
        {5, QColor(160, 160, 255), none},
        {6, QColor(0, 240, 0), none},
        {8, QColor(240, 180, 0), none},
        {13, QColor(248, 96, 96), QColor(248, 96, 96)},
        {14, QColor(248, 96, 96), none},
        {19, QColor(240, 240, 240), QColor(240, 240, 240)},
        {21, none, QColor(240, 240, 240)},
        {27, QColor(240, 240, 240), none},
        {34, QColor(0, 240, 0), QColor(0, 240, 0)},
        {36, none, QColor(255, 102, 0)},
        {37, none, QColor(255, 102, 0)},
        {0, none, none},
        {40, none, none},
        {43, QColor(240, 240, 240), none},
        {44, none, none},
    };
    for (const TColourCase &row : cases) {
        // Adds the mode number to each failure in this round.
        SCOPED_TRACE(row.m_Mode);
        const QString number = QString::number(row.m_Mode);
        if (row.m_Console.isValid()) {
            EXPECT_EQ(chatChannelColorForChatmessageMode(mode(row.m_Mode)), row.m_Console);
        } else {
            EXPECT_EQ(errorOf([&] { chatChannelColorForChatmessageMode(mode(row.m_Mode)); }),
                      ("No chat channel color selected for EChatmessageMode " + number + "!").toStdString());
        }
        if (row.m_Map.isValid()) {
            EXPECT_EQ(textOverlayColorForChatmessageMode(mode(row.m_Mode)), row.m_Map);
        } else {
            EXPECT_EQ(errorOf([&] { textOverlayColorForChatmessageMode(mode(row.m_Mode)); }),
                      ("No text overlay color selected for EChatmessageMode " + number + "!").toStdString());
        }
    }
}

TEST(ChatmessageModesTest, OnlySpokenModesHaveAVolumeAndOnlyThreeVolumesGoBack)
{
    EXPECT_EQ(speechVolumeForChatmessageMode(EChatmessageMode::Say), ESpeechVolume::Say);
    EXPECT_EQ(speechVolumeForChatmessageMode(EChatmessageMode::Whisper), ESpeechVolume::Whisper);
    EXPECT_EQ(speechVolumeForChatmessageMode(EChatmessageMode::Yell), ESpeechVolume::Yell);
    EXPECT_EQ(speechVolumeForChatmessageMode(mode(9)), ESpeechVolume::Cast);
    // Modes 36 and 37 share one volume, so there is no single mode it could be turned back into.
    EXPECT_EQ(speechVolumeForChatmessageMode(mode(36)), ESpeechVolume::WithoutHeader);
    EXPECT_EQ(speechVolumeForChatmessageMode(mode(37)), ESpeechVolume::WithoutHeader);
    EXPECT_EQ(errorOf([] { speechVolumeForChatmessageMode(mode(7)); }), "EChatmessageMode 7 has no speech volume!");

    EXPECT_EQ(chatmessageModeForSpeechVolume(ESpeechVolume::Whisper), EChatmessageMode::Whisper);
    EXPECT_EQ(chatmessageModeForSpeechVolume(ESpeechVolume::Say), EChatmessageMode::Say);
    EXPECT_EQ(chatmessageModeForSpeechVolume(ESpeechVolume::Yell), EChatmessageMode::Yell);
    // The message has the number of the volume, 4 for Cast and 3 for WithoutHeader, not its name.
    EXPECT_EQ(errorOf([] { chatmessageModeForSpeechVolume(ESpeechVolume::Cast); }),
              "ESpeechVolume 4 should not be converted to EChatmessageMode!");
    EXPECT_EQ(errorOf([] { chatmessageModeForSpeechVolume(ESpeechVolume::WithoutHeader); }),
              "ESpeechVolume 3 should not be converted to EChatmessageMode!");
}

} // namespace
} // namespace velmo::chat

/*
 * Maps chat message modes to display colours and to speech volumes, and some volumes back to
 * modes. The functions are independent switches without shared state. A value that a switch has no
 * case for ends in fail, which throws std::runtime_error, so callers must pass a supported value
 * or catch.
 */
#include "ChatmessageModes.h"
#include <stdexcept>
#include <QString>
#include "velmoshared/ClientColors.h"

namespace velmo::chat {
namespace colors = shared::colors;
namespace {

int valueOf(EChatmessageMode mode)
{
    return static_cast<int>(mode);
}

// Mode 40, for example, has no chat colour and throws "No chat channel color selected for
// EChatmessageMode 40!". Being noreturn, it lets the switches end in default without a return
// value.
[[noreturn]] void fail(const char *format, int value)
{
    throw std::runtime_error(QString::fromLatin1(format).arg(value).toStdString());
}

} // namespace

// The cases are the enum's numeric values, so renumbering EChatmessageMode would change colours
// without a compile error.
QColor chatChannelColorForChatmessageMode(EChatmessageMode mode)
{
    switch (valueOf(mode)) {
    case 1: case 2: case 3: case 7: case 9:
        return colors::Yellow;
    case 4: case 10: case 11:
        return colors::LightBlue;
    case 5: case 12: case 16:
        return colors::ConsolePurple;
    case 6: case 22: case 31: case 32: case 34: case 39:
        return colors::Green;
    case 8:
        return colors::ConsoleOrange;
    case 13: case 14: case 15: case 18: case 20:
        return colors::ErrorText;
    case 17: case 19: case 23: case 24: case 25: case 26: case 27: case 28: case 29: case 30:
    case 33: case 35: case 38: case 43:
        return colors::DefaultText;
    default:
        fail("No chat channel color selected for EChatmessageMode %1!", valueOf(mode));
    }
}

// Modes accepted by both colour functions get the same colour in both, but the sets differ: 7, 8
// and 14 throw here, while 21, 36 and 37 throw in chatChannelColorForChatmessageMode.
QColor textOverlayColorForChatmessageMode(EChatmessageMode mode)
{
    switch (valueOf(mode)) {
    case 1: case 2: case 3: case 9:
        return colors::Yellow;
    case 4: case 10: case 11:
        return colors::LightBlue;
    case 13: case 15: case 18: case 20:
        return colors::ErrorText;
    case 17: case 19: case 21: case 30: case 38:
        return colors::DefaultText;
    case 22: case 31: case 32: case 34: case 39:
        return colors::Green;
    case 36: case 37:
        return colors::OnMapOrange;
    default:
        fail("No text overlay color selected for EChatmessageMode %1!", valueOf(mode));
    }
}

ESpeechVolume speechVolumeForChatmessageMode(EChatmessageMode mode)
{
    switch (mode) {
    case EChatmessageMode::Say:
        return ESpeechVolume::Say;
    case EChatmessageMode::Whisper:
        return ESpeechVolume::Whisper;
    case EChatmessageMode::Yell:
        return ESpeechVolume::Yell;
    case EChatmessageMode::Spell:
        return ESpeechVolume::Cast;
    case EChatmessageMode::MonsterSay:
    case EChatmessageMode::MonsterYell:
        return ESpeechVolume::WithoutHeader;
    default:
        fail("EChatmessageMode %1 has no speech volume!", valueOf(mode));
    }
}

// Say, Whisper and Yell convert in both directions. Cast and WithoutHeader throw here;
// WithoutHeader stands for two modes, so it has no single mode to return to.
EChatmessageMode chatmessageModeForSpeechVolume(ESpeechVolume volume)
{
    switch (volume) {
    case ESpeechVolume::Whisper:
        return EChatmessageMode::Whisper;
    case ESpeechVolume::Say:
        return EChatmessageMode::Say;
    case ESpeechVolume::Yell:
        return EChatmessageMode::Yell;
    default:
        fail("ESpeechVolume %1 should not be converted to EChatmessageMode!", static_cast<int>(volume));
    }
}

} // namespace velmo::chat

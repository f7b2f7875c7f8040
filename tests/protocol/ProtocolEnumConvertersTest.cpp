/*
 * Checks enum converters at the edges of the range they accept. Converters with different result
 * enums are wrapped as int to int functions, so that one table can hold them beside their limits,
 * shift and expected error. A single parameterized test then runs over the rows, trying both ends
 * and values outside them. The chat mode converter towards the server takes an enum instead of an
 * int, so it has a test of its own.
 */
#include <functional>
#include <stdexcept>
#include <gtest/gtest.h>
#include "protocol/ProtocolEnumConverters.h"

namespace velmo::protocol::test {
namespace {

/// A converter seen as int -> int, with what it must accept and how it must refuse.
struct TConverterCase
{
    const char *m_Label;
    std::function<int(int)> m_Convert;
    int m_First;
    int m_Last;
    // Added to the input to get the expected result: with -1, the tutorial hints 1 and 6 must
    // become 0 and 5.
    int m_Shift;
    bool m_ThrowsInvalidArgument;
    // A "%1" in the text stands for the refused value; text without it is compared as it is.
    std::string m_ErrorText;
};

// GoogleTest finds this by argument-dependent lookup and shows the label as the parameter instead
// of a dump of the object.
void PrintTo(const TConverterCase &converter, std::ostream *stream)
{
    *stream << converter.m_Label;
}

template <typename TResult>
std::function<int(int)> asInt(TResult (*convert)(int))
{
    // The cast is explicit, so scoped enums work as well.
    return [convert](int value) { return static_cast<int>(convert(value)); };
}

class TProtocolEnumConverterTest : public ::testing::TestWithParam<TConverterCase>
{
protected:
    /// The text the converter raises for value, with the exception type checked.
    std::string refusal(int value) const
    {
        const TConverterCase &converter = GetParam();
        try {
            converter.m_Convert(value);
        } catch (const std::invalid_argument &error) {
            // Neither exception type derives from the other, so the order of the handlers does not
            // matter. A wrong type is reported here, and the text is still returned for the caller
            // to compare.
            EXPECT_TRUE(converter.m_ThrowsInvalidArgument) << "std::invalid_argument for " << value;
            return error.what();
        } catch (const std::runtime_error &error) {
            EXPECT_FALSE(converter.m_ThrowsInvalidArgument) << "std::runtime_error for " << value;
            return error.what();
        }
        // Matches no expected error text, so a value that is wrongly converted fails the caller's
        // comparison.
        return "accepted";
    }
};

TEST_P(TProtocolEnumConverterTest, converterShouldMapItsRangeAndRefuseItsNeighbours)
{
    const TConverterCase &converter = GetParam();
    for (int value : {converter.m_First, converter.m_Last}) {
        EXPECT_EQ(converter.m_Convert(value), value + converter.m_Shift);
    }
    // For the range 1 to 13 this tries 0, 14 and -1000.
    for (int value : {converter.m_First - 1, converter.m_Last + 1, -1000}) {
        std::string expected = converter.m_ErrorText;
        // With value 44, "EChatmessageMode %1 couldn't be converted" becomes "EChatmessageMode 44
        // couldn't be converted". The 2 is the length of the placeholder.
        const auto placeholder = expected.find("%1");
        if (placeholder != std::string::npos) {
            expected.replace(placeholder, 2, std::to_string(value));
        }
        EXPECT_EQ(refusal(value), expected);
    }
}

const char *const Unhandled = "unhandled enum value";
const char *const Invalid = "Invalid enum value";

// The rows are grouped by how they refuse: a runtime_error that names the value, a runtime_error
// with fixed text, then an invalid_argument with fixed text.
INSTANTIATE_TEST_SUITE_P(
    Converters, TProtocolEnumConverterTest,
    ::testing::Values(
        TConverterCase{"chat mode from the server", asInt(&convertChatmessageModeFromProtobuf), 0, 43, 0, false,
                       "EChatmessageMode %1 couldn't be converted"},
        TConverterCase{"channel event", asInt(&convertChannelEventFromProtobuf), 0, 4, 0, false,
                       "EChannelEvent %1 couldn't be converted"},
        TConverterCase{"buddy status", asInt(&convertBuddyStatusFromProtobuf), 0, 2, 0, false,
                       "EBuddyStatus %1 couldn't be converted"},
        TConverterCase{"premium trigger", asInt(&convertPremiumTriggerFromProtobuf), 0, 15, 0, false,
                       "EPremiumTrigger %1 couldn't be converted"},
        TConverterCase{"inventory slot", asInt(&convertInventorySlotFromProtobuf), 1, 13, 0, false, Unhandled},
        TConverterCase{"market category", asInt(&convertItemCategoryFromProtobuf), 1, 23, 0, false, Unhandled},
        TConverterCase{"trade side", asInt(&convertTradeSideToProtobuf), 0, 1, 0, false, Unhandled},
        TConverterCase{"report reason", asInt(&convertReportReasonToProtobuf), 0, 20, 0, true, Invalid},
        TConverterCase{"store deep link", asInt(&convertStoreDeeplinkFromProtobuf), 0, 7, 0, true, Invalid},
        TConverterCase{"store category state", asInt(&convertStoreCategoryStateFromProtobuf), 0, 3, 0, true, Invalid},
        TConverterCase{"tutorial hint counts from 0", asInt(&convertTutorialHintFromProtobuf), 1, 6, -1, true,
                       Invalid},
        TConverterCase{"prey unlock option", asInt(&convertPreyUnlockOptionFromProtobuf), 0, 1, 0, true, Invalid}));

TEST(TChatmessageModeToProtobufTest, modeShouldGoToTheServerUnchangedUpTo43)
{
    EXPECT_EQ(convertChatmessageModeToProtobuf(static_cast<EChatmessageMode>(43)),
              protobuf::protocol::EMessageMode_43);
    try {
        convertChatmessageModeToProtobuf(static_cast<EChatmessageMode>(44));
        // Reached only when the call above does not throw.
        ADD_FAILURE() << "mode 44 converted";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "EChatmessageMode 44 couldn't be converted");
    }
}

} // namespace
} // namespace velmo::protocol::test

/*
 * Checks how a crash report's metadata file is parsed into a key-to-text map and written back as
 * JSON. The table rows feed raw file bytes to the constructor and compare the resulting map; the
 * separate test goes the other way, from a small object through toJson to the exact bytes.
 */
#include "shared/TCrashReportData.h"
#include <gmock/gmock.h>

namespace velmo::shared {
namespace {

struct TMetadataCase
{
    const char *m_Label;
    QByteArray m_File;
    // Empty when the bytes are not a complete JSON object. A member that is not text keeps its key
    // and gets an empty string.
    std::map<QString, QString> m_Expected;
};

void PrintTo(const TMetadataCase &c, std::ostream *os)
{
    *os << c.m_Label;
}

class TCrashReportDataTest : public ::testing::TestWithParam<TMetadataCase> {};

TEST_P(TCrashReportDataTest, constructorShouldReadEveryMemberAsText)
{
    EXPECT_EQ(TCrashReportData(GetParam().m_File).data(), GetParam().m_Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Files, TCrashReportDataTest,
    ::testing::Values(
        TMetadataCase{"crash data",
                      "{\"Version\": \"11.10.4445\", \"Character\": \"S\\u00e6ra\"}",
                      {{QStringLiteral("Character"), QStringLiteral("Særa")},
                       {QStringLiteral("Version"), QStringLiteral("11.10.4445")}}},
        TMetadataCase{"non-text members",
                      "{\"EngineID\": 3, \"Flag\": true, \"Nested\": {}}",
                      {{QStringLiteral("EngineID"), QString()},
                       {QStringLiteral("Flag"), QString()},
                       {QStringLiteral("Nested"), QString()}}},
        TMetadataCase{"missing file", QByteArray(), {}},
        TMetadataCase{"truncated JSON", "{\"Version\": \"11.1", {}},
        TMetadataCase{"array", "[\"Version\"]", {}}));

TEST(TCrashReportDataJsonTest, toJsonShouldGiveIndentedObjectInKeyOrder)
{
    // Version stands first in the input, so key order in the result cannot come from copying the
    // input order.
    const TCrashReportData data("{\"Version\": \"1\", \"Character\": \"x\"}");
    EXPECT_EQ(data.toJson(), QByteArray("{\n    \"Character\": \"x\",\n    \"Version\": \"1\"\n}\n"));
}

} // namespace
} // namespace velmo::shared

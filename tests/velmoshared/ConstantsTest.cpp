/*
 * Pins shared constants, version text, the URL character pattern and the built-in configuration to
 * literal values, so an accidental edit to any of them fails here.
 */
#include <gtest/gtest.h>
#include <QFile>
#include "velmoshared/DisplayTexts.h"
#include "velmoshared/HotkeySetNames.h"
#include "velmoshared/VersionConstants.h"

using namespace velmo::shared;

TEST(ConstantsTest, derivedConstantsShouldHoldTheirValues)
{
    EXPECT_EQ(hotkeysets::DefaultHotkeySetName, "Knight");
    EXPECT_EQ(version::versionText(), "11.10.4445");
    EXPECT_EQ(version::versionText("11.10", ""), "11.10");
    EXPECT_EQ(texts::LengthVariantSeparator.size(), 1);
    EXPECT_EQ(texts::LengthVariantSeparator.at(0).unicode(), 0x9C);
}

// The pattern finds illegal characters, so -1 means legal. Read as a range, "+" to "_" spans 0x2B
// to 0x5F: "0", "<", "@" and "[" fall inside, while "*" (0x2A) and "`" (0x60) lie just outside.
TEST(ConstantsTest, illegalUrlCharacterPatternShouldTreatPlusToUnderscoreAsARange)
{
    for (const char *legal : {"a", "Z", "0", ",", "<", "@", "[", "\\", "^", "_", "$", "&", "="}) {
        EXPECT_EQ(texts::IllegalUrlCharacter.indexIn(QString::fromLatin1(legal)), -1) << legal;
    }
    for (const QString &illegal : {QString(" "), QString("!"), QString("\""), QString("#"), QString("%"), QString("'"),
                                  QString("("), QString("*"), QString("`"), QString("{"), QString("|"), QString("~"),
                                  QString::fromUtf8("é")}) {
        EXPECT_EQ(texts::IllegalUrlCharacter.indexIn(illegal), 0) << illegal.toStdString();
    }
}

TEST(ConstantsTest, builtInConfigurationShouldBeReadableBeforeAnythingRegistersIt)
{
    // The ":/" prefix reads from Qt's resource system, and nothing in this test registers a
    // resource first.
    QFile file(":/conf/config.ini");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("[GRAPHICS]"));
}

#include <gtest/gtest.h>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include "client/TTranslationLoader.h"
#include "shared/TFileSystemHelper.h"
#include "support/TIdTextsTranslation.h"
#include "velmoshared/TVelmoFileSystemHelper.h"

using namespace velmo;

namespace {

/// Every id that a QML file or a C++ source asks for by a literal.
QStringList literalIdsIn(const QString &folder, const QStringList &patterns)
{
    static const QRegularExpression call(QStringLiteral(R"((?:qsTrId|qtTrId|QT_TRID_NOOP)\(\s*"([^"]+)\")"));
    QStringList ids;
    QDirIterator files(folder, patterns, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "cannot read " << file.fileName().toStdString();
            continue;
        }
        auto matches = call.globalMatch(QString::fromUtf8(file.readAll()));
        while (matches.hasNext()) {
            ids.append(matches.next().captured(1));
        }
    }
    ids.removeDuplicates();
    return ids;
}

TEST(TTranslationLoaderTest, theClientShouldInstallTheEnglishTextsFromItsFolder)
{
    QTemporaryDir base;
    auto helper =
        std::make_shared<shared::TVelmoFileSystemHelper>(base.path(), std::make_shared<shared::TFileSystemHelper>());
    {
        client::TTranslationLoader loader(helper);
        ASSERT_TRUE(loader.load());
        EXPECT_EQ(qtTrId("ok"), QStringLiteral("Ok"));
        EXPECT_EQ(qtTrId("time_hours_and_minutes_short").arg(2).arg(5), QStringLiteral("2h 5min"));
        ASSERT_TRUE(loader.load()); // a second load replaces the first, it does not stack
    }
    EXPECT_EQ(qtTrId("ok"), QStringLiteral("ok")); // gone with the loader
}

TEST(TTranslationLoaderTest, everyIdAViewOrControllerNamesShouldHaveAnEnglishText)
{
    QTranslator english;
    ASSERT_TRUE(english.load(testsupport::TIdTextsTranslation::englishTranslationFile()));
    QStringList ids =
        literalIdsIn(QStringLiteral(":/qml"), {QStringLiteral("*.qml")}) +
        literalIdsIn(QStringLiteral(":/qmlcomponents"), {QStringLiteral("*.qml")}) +
        literalIdsIn(QStringLiteral(VELMO_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")});
    EXPECT_GT(ids.size(), 50);
    for (const QString &id : ids) {
        EXPECT_FALSE(english.translate(nullptr, id.toUtf8().constData()).isEmpty()) << id.toStdString();
    }
}

TEST(TTranslationLoaderTest, theIdTextsShouldShowTheIdAndWhatWasFilledIn)
{
    testsupport::TIdTextsTranslation texts;
    EXPECT_EQ(qtTrId("latency_text").arg(QStringLiteral("low")).arg(12), QStringLiteral("latency_text low 12"));
    EXPECT_EQ(qtTrId("an_id_nobody_wrote"), QStringLiteral("an_id_nobody_wrote"));
}

} // namespace

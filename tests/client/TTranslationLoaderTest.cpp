#include <functional>
#include <vector>
#include <gtest/gtest.h>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include "client/TTranslationLoader.h"
#include "shared/TFileSystemHelper.h"
#include "support/TIdTextsTranslation.h"
#include "velmoshared/TVelmoFileSystemHelper.h"

using namespace velmo;

namespace {

/// Hands the code of every file under the folder that matches the patterns, with the file's name.
void readSources(const QString &folder, const QStringList &patterns,
                 const std::function<void(const QString &code, const QString &fileName)> &read)
{
    QDirIterator files(folder, patterns, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "cannot read " << file.fileName().toStdString();
            continue;
        }
        read(QString::fromUtf8(file.readAll()), QFileInfo(file.fileName()).fileName());
    }
}

/// Every id that a QML file or a C++ source asks for by a literal.
QStringList literalIdsIn(const QString &folder, const QStringList &patterns)
{
    static const QRegularExpression call(QStringLiteral(R"((?:qsTrId|qtTrId|QT_TRID_NOOP)\(\s*"([^"]+)\")"));
    QStringList ids;
    readSources(folder, patterns, [&ids](const QString &code, const QString &) {
        auto matches = call.globalMatch(code);
        while (matches.hasNext()) {
            ids.append(matches.next().captured(1));
        }
    });
    ids.removeDuplicates();
    return ids;
}

/// A text the code fills with values: its id, how many values, and where.
struct TFilledText
{
    QString m_Id;
    int m_Values = 0;
    QString m_Place;
};

/// The top-level arguments of the call whose opening parenthesis is at `open`; `end` is set past
/// its closing one. Brackets inside strings do not count.
QStringList callArguments(const QString &code, int open, int *end)
{
    QStringList arguments;
    QString current;
    int depth = 0;
    QChar quote;
    for (int i = open; i < code.size(); ++i) {
        const QChar c = code.at(i);
        if (!quote.isNull()) {
            if (c == QLatin1Char('\\') && i + 1 < code.size()) {
                current += c;
                current += code.at(++i);
                continue;
            }
            if (c == quote) {
                quote = QChar();
            }
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{')) {
            if (depth++ == 0) {
                continue;
            }
        } else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) {
            if (--depth == 0) {
                if (!current.trimmed().isEmpty()) {
                    arguments << current.trimmed();
                }
                *end = i + 1;
                return arguments;
            }
        } else if (c == QLatin1Char(',') && depth == 1) {
            arguments << current.trimmed();
            current.clear();
            continue;
        }
        current += c;
    }
    *end = static_cast<int>(code.size());
    return arguments;
}

/// How many values the chain of arg() calls that starts at `from` fills in: one per argument.
int valuesFilledFrom(const QString &code, int from)
{
    static const QRegularExpression arg(QStringLiteral(R"(\s*\.arg\()"));
    int values = 0;
    for (auto found = arg.match(code, from, QRegularExpression::NormalMatch, QRegularExpression::AnchoredMatchOption);
         found.hasMatch();
         found = arg.match(code, from, QRegularExpression::NormalMatch, QRegularExpression::AnchoredMatchOption)) {
        values += static_cast<int>(callArguments(code, found.capturedEnd() - 1, &from).size());
    }
    return values;
}

/// Every text the C++ sources and QML files fill with arg() where they name its id: an id read
/// and formatted at once, a choice of two ids formatted alike, and the wait text a wait dialog
/// fills with the remaining time.
std::vector<TFilledText> filledTextsIn(const QString &folder, const QStringList &patterns)
{
    static const QString Call = QStringLiteral(R"re((?:qsTrId|qtTrId)\(\s*"([^"]+)"\s*\))re");
    static const QRegularExpression call(Call);
    static const QRegularExpression choice(QStringLiteral(R"(%1\s*:\s*%2\s*\))").arg(Call, Call));
    static const QRegularExpression waitText(QStringLiteral(R"(^%1$)").arg(Call));
    static const QRegularExpression startWait(QStringLiteral(R"(\bstartWait\()"));
    std::vector<TFilledText> texts;
    readSources(folder, patterns, [&texts](const QString &code, const QString &place) {
        auto calls = call.globalMatch(code);
        while (calls.hasNext()) {
            const QRegularExpressionMatch found = calls.next();
            if (const int values = valuesFilledFrom(code, found.capturedEnd()); values > 0) {
                texts.push_back({found.captured(1), values, place});
            }
        }
        // (condition ? qtTrId("one") : qtTrId("other")).arg(...)
        auto choices = choice.globalMatch(code);
        while (choices.hasNext()) {
            const QRegularExpressionMatch found = choices.next();
            if (const int values = valuesFilledFrom(code, found.capturedEnd()); values > 0) {
                texts.push_back({found.captured(1), values, place});
                texts.push_back({found.captured(2), values, place});
            }
        }
        auto waits = startWait.globalMatch(code);
        while (waits.hasNext()) {
            int end = 0;
            const QStringList arguments = callArguments(code, waits.next().capturedEnd() - 1, &end);
            const QRegularExpressionMatch id = waitText.match(arguments.value(arguments.size() - 1));
            if (id.hasMatch()) {
                texts.push_back({id.captured(1), 1, place});
            }
        }
    });
    return texts;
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

// A placeholder too few leaves a value out, and Qt warns of it each time; one too many shows "%2"
// to the player.
TEST(TTranslationLoaderTest, everyEnglishTextTheCodeFillsShouldHoldOnePlaceholderPerValue)
{
    QTranslator english;
    ASSERT_TRUE(english.load(testsupport::TIdTextsTranslation::englishTranslationFile()));
    std::vector<TFilledText> texts =
        filledTextsIn(QStringLiteral(VELMO_SOURCE_DIR "/qml"), {QStringLiteral("*.qml"), QStringLiteral("*.js")});
    for (const auto &more :
         {filledTextsIn(QStringLiteral(VELMO_SOURCE_DIR "/qmlcomponents"), {QStringLiteral("*.qml"), QStringLiteral("*.js")}),
          filledTextsIn(QStringLiteral(VELMO_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")})}) {
        texts.insert(texts.end(), more.begin(), more.end());
    }
    EXPECT_GT(texts.size(), 100u);
    static const QRegularExpression placeholder(QStringLiteral("%L?(\\d\\d?)"));
    for (const TFilledText &filled : texts) {
        const QString text = english.translate(nullptr, filled.m_Id.toUtf8().constData());
        QSet<QString> numbers;
        auto found = placeholder.globalMatch(text);
        while (found.hasNext()) {
            numbers.insert(found.next().captured(1));
        }
        EXPECT_EQ(numbers.size(), filled.m_Values)
            << filled.m_Id.toStdString() << " in " << filled.m_Place.toStdString() << ": \"" << text.toStdString()
            << "\"";
    }
}

// The allowed players' list lets names through the ignore filters; it hides nobody who is not on
// it, so its switch must not read as a filter of its own.
TEST(TTranslationLoaderTest, theAllowedPlayersSwitchShouldSayThatItExemptsFromIgnoring)
{
    QTranslator english;
    ASSERT_TRUE(english.load(testsupport::TIdTextsTranslation::englishTranslationFile()));
    const QString text = english.translate(nullptr, "activate_whitelist_list");
    EXPECT_TRUE(text.contains(QLatin1String("ignore"), Qt::CaseInsensitive)) << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1String("only"), Qt::CaseInsensitive)) << text.toStdString();
}

TEST(TTranslationLoaderTest, theIdTextsShouldShowTheIdAndWhatWasFilledIn)
{
    testsupport::TIdTextsTranslation texts;
    EXPECT_EQ(qtTrId("latency_text").arg(QStringLiteral("low")).arg(12), QStringLiteral("latency_text low 12"));
    EXPECT_EQ(qtTrId("an_id_nobody_wrote"), QStringLiteral("an_id_nobody_wrote"));
}

} // namespace

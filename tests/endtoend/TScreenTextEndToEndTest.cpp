#include <iostream>
#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include "LocalWorldPlayer.h"
#include "TClientProcess.h"
#include "TScreenAnalysis.h"
#include "localworld/TLocalWorld.h"
#include "support/TEventLoop.h"
#include "support/THttpResponder.h"
#include "support/TTestGameServer.h"
#include "support/TWire.h"

using namespace velmo;
using endtoend::StartUpMs;
using endtoend::StepMs;
using endtoend::TScreenAnalysis;
using testsupport::TWire;
using testsupport::waitUntil;
using tools::TLocalWorld;

namespace {

/// The words of the English texts: a word of a picture's name that is one of them may show.
QSet<QString> englishWords(const QString &translations)
{
    QSet<QString> words;
    const QRegularExpression text(QStringLiteral("<translation[^>]*>([^<]*)</translation>"));
    const QRegularExpression word(QStringLiteral("[a-z]+"));
    auto texts = text.globalMatch(translations);
    while (texts.hasNext()) {
        auto found = word.globalMatch(texts.next().captured(1).toLower());
        while (found.hasNext()) {
            words.insert(found.next().captured());
        }
    }
    return words;
}

/// What must never show on the client's screens: the names of the graphics pack's pictures (a
/// picture with its name written on it) and the client's text ids (a text without its English).
/// A name is looked for whole, and by each of its words that is no word of the English texts
/// (OCR reads a name broken over lines as pieces); an id by itself.
QStringList forbiddenPatterns()
{
    QFile translationFile(QStringLiteral(VELMO_TRANSLATION_SOURCE_FILE));
    if (!translationFile.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    const QString translations = QString::fromUtf8(translationFile.readAll());
    const QSet<QString> english = englishWords(translations);
    QSet<QString> patterns;
    QFile manifest(QStringLiteral(VELMO_GRAPHICS_MANIFEST_FILE));
    if (manifest.open(QIODevice::ReadOnly | QIODevice::Text)) {
        for (const QByteArray &line : manifest.readAll().split('\n')) {
            if (!line.startsWith('/')) {
                continue;
            }
            const QString name = QFileInfo(QString::fromUtf8(line.split(' ').first())).completeBaseName().toLower();
            const QStringList words = name.split(QRegularExpression(QStringLiteral("[^a-z]+")), Qt::SkipEmptyParts);
            // OCR may read a hyphen as a space, or lose it.
            patterns.insert(words.join(QStringLiteral("[-_ ]?")));
            for (const QString &word : words) {
                // The logos' word mark is the one word a picture carries.
                if (word.size() >= 4 && !english.contains(word) && word != QLatin1String("velmo")) {
                    patterns.insert(word);
                }
            }
        }
    }
    const QRegularExpression id(QStringLiteral("<message id=\"([a-z0-9]+(_[a-z0-9]+)+)\""));
    auto ids = id.globalMatch(translations);
    while (ids.hasNext()) {
        patterns.insert(QRegularExpression::escape(ids.next().captured(1)));
    }
    return patterns.values();
}

/// The client's screens as a new player meets them, read back with OCR: no picture carries its
/// file name and no text shows its id, whatever the map looks like.
class TScreenTextEndToEndTest : public ::testing::Test
{
protected:
    void SetUp() override { m_World.setAmbientActivity(false); }

    void TearDown() override
    {
        if (HasFailure()) {
            m_Client.saveScreenshot(QStringLiteral("screen-text-failure"));
            std::cerr << "client output:\n" << m_Client.readLog().toStdString() << std::endl;
        }
    }

    /// The map pane with its frame, at any window size the test runs.
    static QRect mapPane(const QImage &screen) { return QRect(0, 0, screen.width() * 79 / 100, screen.height() * 77 / 100); }

    /// The screen without the map pane, where the world lives on (light, creatures' idle
    /// steps) while the views around it hold still.
    static QImage withoutMap(const QImage &screen)
    {
        QImage rest = screen;
        if (!rest.isNull()) {
            rest.fill(Qt::black);
            const QRect map = mapPane(screen);
            for (int y = 0; y < screen.height(); ++y) {
                for (int x = 0; x < screen.width(); ++x) {
                    if (!map.contains(x, y)) {
                        rest.setPixel(x, y, screen.pixel(x, y));
                    }
                }
            }
        }
        return rest;
    }

    /// The pixels in which two screens of one size differ; all of them when the sizes differ.
    static int differing(const QImage &first, const QImage &second)
    {
        if (first.size() != second.size()) {
            return first.width() * first.height();
        }
        int count = 0;
        for (int y = 0; y < first.height(); ++y) {
            for (int x = 0; x < first.width(); ++x) {
                count += first.pixel(x, y) != second.pixel(x, y) ? 1 : 0;
            }
        }
        return count;
    }

    /// Waits until the screen, the map pane left out once it is shown, differs from `before` in a
    /// view that came or went (not just a number that changed), and then holds still for a moment;
    /// the whole screen then.
    QImage settledAfter(const QImage &before, int timeoutMs = StartUpMs, bool mapShown = true)
    {
        const auto withoutMap = [mapShown](const QImage &screen) { return mapShown ? TScreenTextEndToEndTest::withoutMap(screen) : screen; };
        // A widget that opens at its smallest at the bottom of the sidebar is a view that came,
        // though at 800x600 it is less than 1% of the window: the share counts only the pixels
        // compared, not the map's.
        const auto compared = [mapShown](const QImage &screen) {
            const QRect map = mapShown ? mapPane(screen) : QRect();
            return screen.width() * screen.height() - map.width() * map.height();
        };
        const QImage beforeRest = withoutMap(before);
        QImage screen;
        const bool held = m_Client
                              .settled(
                                  [&](const QImage &current) -> std::optional<QImage> {
                                      screen = current;
                                      const QImage rest = withoutMap(current);
                                      if (differing(rest, beforeRest) <= compared(rest) / 100 ||
                                          TScreenAnalysis(current).distinctColours(current.rect()) <= 20) {
                                          return std::nullopt;
                                      }
                                      return rest;
                                  },
                                  timeoutMs)
                              .has_value();
        return held ? screen : QImage();
    }

    /// What tesseract reads on the screen, lower case; the screen is kept under the name.
    QString read(const QImage &screen, const QString &name)
    {
        m_Client.saveScreenshot(name);
        return TScreenAnalysis(screen).readText();
    }

    /// Every forbidden name found in the text.
    QStringList forbiddenIn(const QString &text) const
    {
        QStringList found;
        for (const QString &pattern : m_Forbidden) {
            const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("(^|[^a-z0-9])(") + pattern +
                                                                     QStringLiteral(")($|[^a-z0-9])"))
                                                      .match(text);
            if (match.hasMatch()) {
                found << match.captured(2);
            }
        }
        return found;
    }

    void expectNoNames(const QImage &screen, const QString &name)
    {
        ASSERT_FALSE(screen.isNull()) << "no " << name.toStdString();
        const QString text = read(screen, name);
        EXPECT_TRUE(forbiddenIn(text).isEmpty()) << name.toStdString() << " shows "
                                                 << forbiddenIn(text).join(QStringLiteral(", ")).toStdString()
                                                 << " in what OCR reads:\n" << text.toStdString();
        m_Texts << text;
    }

    /// Escape closes the dialog on the screen; the screen after it.
    void closeDialog(QImage &screen)
    {
        ASSERT_TRUE(m_Client.keyClick(QStringLiteral("Escape")));
        const QImage after = settledAfter(screen, StepMs);
        if (!after.isNull()) {
            screen = after;
        }
    }

    /// Messages the local world has no script for, sent through its server as a world would.
    void sendToClient(const QByteArray &messages)
    {
        const_cast<testsupport::TTestGameServer &>(m_World.gameServer()).sendMessages(messages);
    }

    TLocalWorld m_World;
    endtoend::TClientProcess m_Client;
    const QStringList m_Forbidden = forbiddenPatterns();
    QStringList m_Texts;
};

TEST_F(TScreenTextEndToEndTest, NoScreenShowsAPictureNameOrATextId)
{
    ASSERT_GT(m_Forbidden.size(), 500) << "the names to look for are missing";
    QElapsedTimer sinceStart;
    sinceStart.start();
    ASSERT_TRUE(m_Client.start(m_World.configIni()));
    ASSERT_TRUE(m_Client.waitForWindow(StartUpMs)) << "the client shows no window";
    ASSERT_TRUE(waitUntil([&] { return m_Client.windowTitle().startsWith(QStringLiteral("Velmo")); }, StartUpMs));

    // The start screen with the login form.
    QImage screen = settledAfter(QImage(), StartUpMs, false);
    std::cout << "[ benchmark ] program start to the settled start screen: " << sinceStart.elapsed() << " ms" << std::endl;
    expectNoNames(screen, QStringLiteral("text-start-screen"));

    // The character list. The box that asks to wait while the login service answers holds still
    // too, for as long as the answer takes on a loaded machine: the list itself is waited for.
    ASSERT_TRUE(endtoend::openCharacterList(m_Client)) << "no character list";
    screen = settledAfter(screen, StartUpMs, false);
    expectNoNames(screen, QStringLiteral("text-character-list"));
    EXPECT_TRUE(m_Texts.last().contains(QLatin1String("wanderer"))) << "OCR does not read the character's name: "
                                                                    << m_Texts.last().toStdString();

    // The game screen with the battle list, the VIP list and the skills open in the sidebar.
    ASSERT_TRUE(m_Client.keyClick(QStringLiteral("w")) && m_Client.keyClick(QStringLiteral("Return")));
    ASSERT_TRUE(waitUntil([&] { return m_Client.windowTitle() == QStringLiteral("Velmo - Wanderer"); }, StartUpMs));
    screen = settledAfter(screen);
    for (const char *key : {"ctrl+b", "ctrl+p", "alt+s"}) {
        ASSERT_TRUE(m_Client.keyClick(QString::fromLatin1(key)));
        screen = settledAfter(screen, StepMs);
        ASSERT_FALSE(screen.isNull()) << key << " opens nothing";
    }
    expectNoNames(screen, QStringLiteral("text-game-screen"));

    // The store: the server's balance, categories and the first category's offers.
    sendToClient(TWire{223, 1}.u32(500).u32(250).data() + TWire{251, 1}
                                                              .u32(500)
                                                              .u32(250)
                                                              .u16(2)
                                                              .str("Premium")
                                                              .str("Play more.")
                                                              .u8(0)
                                                              .u8(0)
                                                              .str("")
                                                              .str("Outfits")
                                                              .str("")
                                                              .u8(0)
                                                              .u8(0)
                                                              .str("")
                                                              .data());
    screen = settledAfter(screen, StepMs);
    ASSERT_FALSE(screen.isNull()) << "no store";
    sendToClient(TWire{252}.str("Premium").u16(1).u32(17).str("Premium Time").str("30 days.").u32(250).u8(0).u8(0).u8(0).u16(0));
    const QImage offers = settledAfter(screen, StepMs);
    screen = offers.isNull() ? screen : offers;
    expectNoNames(screen, QStringLiteral("text-store"));
    closeDialog(screen);

    // The market, entered at a depot with nothing on offer.
    sendToClient(TWire{246}.u64(0).u8(0).u16(0));
    screen = settledAfter(screen, StepMs);
    expectNoNames(screen, QStringLiteral("text-market"));
    closeDialog(screen);

    // The options dialog.
    ASSERT_TRUE(m_Client.keyClick(QStringLiteral("ctrl+k")));
    screen = settledAfter(screen, StepMs);
    expectNoNames(screen, QStringLiteral("text-options"));
}

} // namespace

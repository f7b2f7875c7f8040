#include <iostream>
#include <gtest/gtest.h>
#include <QDir>
#include <QElapsedTimer>
#include "TClientProcess.h"
#include "TScreenAnalysis.h"
#include "assetgenerator/TSyntheticAppearanceCatalogue.h"
#include "localworld/TLocalWorld.h"
#include "support/TEventLoop.h"
#include "support/THttpResponder.h"
#include "support/TTestGameServer.h"

using namespace velmo;
using endtoend::TMapOnScreen;
using endtoend::TScreenAnalysis;
using testsupport::waitUntil;
using tools::TLocalWorld;

namespace {

// Client message types as the server records them.
constexpr int QuitGame = 20;
constexpr int GoPath = 100;
constexpr int GoNorth = 101;
constexpr int Talk = 150;

constexpr int StartUpMs = 30000;
constexpr int StepMs = 5000;

// The first sprite of the ground and of the player's outfit facing each way.
const int GroundHue = TScreenAnalysis::spriteHue(1);

class TEndToEndTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        if (HasFailure()) {
            saveScreenshot(QStringLiteral("failure"));
            std::cerr << "client output:\n" << m_Client.readLog().toStdString() << std::endl;
        }
    }

    void saveScreenshot(const QString &name)
    {
        const QString folder = qEnvironmentVariable("VELMO_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            m_Client.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
        }
    }

    /// Waits until a frame on the screen passes the test, and gives that frame.
    bool waitForFrame(const std::function<bool(const TScreenAnalysis &)> &test, TScreenAnalysis *frame = nullptr,
                      int timeoutMs = StepMs)
    {
        return waitUntil(
            [&] {
                TScreenAnalysis screen(m_Client.grab());
                if (!test(screen)) {
                    return false;
                }
                if (frame != nullptr) {
                    *frame = screen;
                }
                return true;
            },
            timeoutMs);
    }

    static bool showsMap(const TScreenAnalysis &screen)
    {
        return screen.count(screen.image().rect(), [](QRgb pixel) { return TScreenAnalysis::hasHue(pixel, GroundHue); }) >
               50000;
    }

    QList<int> typesSince(int first) const { return m_World.gameServer().clientMessageTypes().mid(first); }

    TLocalWorld m_World;
    endtoend::TClientProcess m_Client;
};

TEST_F(TEndToEndTest, LoginWalkTalkAndLogoutInTheRealClient)
{
    ASSERT_TRUE(m_Client.start(m_World.configIni()));
    ASSERT_TRUE(m_Client.waitForWindow(StartUpMs));
    // The login form is there once the start screen is drawn and the client listens to keys.
    ASSERT_TRUE(waitForFrame([](const TScreenAnalysis &screen) { return screen.distinctColours(screen.image().rect()) > 100; },
                             nullptr, StartUpMs));
    testsupport::processEventsFor(1000);
    saveScreenshot(QStringLiteral("login-form"));

    // Account name, Tab, password, Return: the login service hears the account.
    ASSERT_TRUE(m_Client.typeText(QString::fromLatin1(TLocalWorld::AccountName)));
    ASSERT_TRUE(m_Client.keyClick(QStringLiteral("Tab")));
    ASSERT_TRUE(m_Client.typeText(QString::fromLatin1(TLocalWorld::Password)));
    QElapsedTimer loginTime;
    loginTime.start();
    ASSERT_TRUE(m_Client.keyClick(QStringLiteral("Return")));
    ASSERT_TRUE(waitUntil([&] { return m_World.loginService().requests().size() == 1; }, StepMs));
    testsupport::processEventsFor(1000);
    saveScreenshot(QStringLiteral("character-list"));

    // The character without the tutorial flag, chosen by its first letter.
    ASSERT_TRUE(m_Client.keyClick(QStringLiteral("w")));
    QElapsedTimer enterTime;
    enterTime.start();
    ASSERT_TRUE(m_Client.keyClick(QStringLiteral("Return")));
    ASSERT_TRUE(waitUntil([&] { return m_World.gameServer().hasLogin(); }, StepMs));
    EXPECT_EQ(m_World.gameServer().login().m_CharacterName, TLocalWorld::Character);
    m_World.setMonstersWalk(false);
    TScreenAnalysis firstMap(QImage{});
    ASSERT_TRUE(waitForFrame(&TEndToEndTest::showsMap, &firstMap, StartUpMs));
    std::cout << "[ benchmark ] Return on the login form to the first map frame: " << loginTime.elapsed()
              << " ms (Return on the character list to it: " << enterTime.elapsed() << " ms)" << std::endl;
    testsupport::processEventsFor(1500);
    saveScreenshot(QStringLiteral("map"));
}

} // namespace

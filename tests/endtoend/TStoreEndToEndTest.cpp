#include <iostream>
#include <gtest/gtest.h>
#include <optional>
#include <utility>
#include <QImage>
#include <QRegularExpression>
#include <QResource>
#include <QtEndian>
#include "LocalWorldPlayer.h"
#include "TClientProcess.h"
#include "TScreenAnalysis.h"
#include "localworld/TLocalWorld.h"
#include "localworld/TLocalWorldStore.h"
#include "support/TEventLoop.h"
#include "support/TTestGameServer.h"

using namespace velmo;
using endtoend::StartUpMs;
using endtoend::StepMs;
using endtoend::TScreenAnalysis;
using testsupport::waitUntil;

namespace {

constexpr quint8 OpenStore = 250;
// The offers of the local world's first store category as the list shows them, lower case as OCR
// gives them: the name, and the price after it on the same line.
const std::pair<QString, QString> FirstCategoryOffers[] = {{QStringLiteral("robe of the sage"), QStringLiteral("750")},
                                                           {QStringLiteral("pony"), QStringLiteral("500")}};
constexpr quint8 RequestStoreOffers = 251;

/// The category whose offers a client message asks for; empty for any other message.
QByteArray categoryAskedFor(const QByteArray &message)
{
    if (message.size() < 4 || static_cast<quint8>(message.at(0)) != RequestStoreOffers) {
        return {};
    }
    return message.mid(4, qFromLittleEndian<quint16>(message.constData() + 2));
}

/// A newcomer in the local world clicks the store button in the real client program.
class TStoreEndToEndTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QResource::registerResource(QStringLiteral(VELMO_GRAPHICS_PACK_FILE), PackRoot));
        m_World.setAmbientActivity(false);
    }
    void TearDown() override
    {
        if (HasFailure()) {
            m_Client.saveScreenshot(QStringLiteral("store-failure"));
            std::cerr << "client output:\n" << m_Client.readLog().toStdString() << std::endl;
        }
        QResource::unregisterResource(QStringLiteral(VELMO_GRAPHICS_PACK_FILE), PackRoot);
    }

    /// The store button as the graphics pack draws it, once it holds still on the screen.
    QRect settledStoreButton()
    {
        const QImage button(QStringLiteral(":") + PackRoot + QStringLiteral("/images/button-store-up.png"));
        EXPECT_FALSE(button.isNull()) << "the graphics pack has no store button";
        return m_Client
            .settled(
                [&](const QImage &window) -> std::optional<QRect> {
                    const QRect found = button.isNull() ? QRect() : TScreenAnalysis(window).find(button, window.rect());
                    return found.isValid() ? std::optional<QRect>(found) : std::nullopt;
                },
                StartUpMs)
            .value_or(QRect());
    }

    static inline const QString PackRoot = QStringLiteral("/storepack");
    tools::TLocalWorld m_World;
    endtoend::TClientProcess m_Client;
};

// The store's answer opens the dialog, and the dialog at once asks for the offers of the first
// category, which it lists; its transfer button answers.
TEST_F(TStoreEndToEndTest, TheStoreButtonOpensTheStoreWithTheOffersOfItsFirstCategory)
{
    ASSERT_TRUE(m_Client.start(m_World.configIni()));
    ASSERT_TRUE(m_Client.waitForWindow(StartUpMs)) << "the client shows no window";
    ASSERT_TRUE(endtoend::logInAsWanderer(m_Client, m_World));
    const QRect button = settledStoreButton();
    ASSERT_TRUE(button.isValid()) << "no store button on the game screen";
    m_Client.saveScreenshot(QStringLiteral("localworld-game"));

    const auto &messages = m_World.gameServer().clientMessages();
    const int before = messages.size();
    ASSERT_TRUE(m_Client.click(button.center()));
    ASSERT_TRUE(
        waitUntil([&] { return m_World.gameServer().clientMessageTypes().mid(before).contains(OpenStore); }, StepMs))
        << "the click sent no store request";
    const QByteArray first(tools::TLocalWorldStore::Categories[0]);
    EXPECT_TRUE(waitUntil(
        [&] {
            for (const QByteArray &message : messages.mid(before)) {
                if (categoryAskedFor(message) == first) {
                    return true;
                }
            }
            return false;
        },
        StepMs))
        << "the store dialog did not open on its first category";

    // The dialog stands in the middle of the window, over the map, and lists the offers of the
    // first category with their prices, and none of the other category's.
    const std::optional<QImage> settled = m_Client.settledScreen(StepMs);
    ASSERT_TRUE(settled.has_value()) << "the store dialog does not hold still";
    m_Client.saveScreenshot(QStringLiteral("store-localworld"));
    const TScreenAnalysis screen(*settled);
    const QRect middle(screen.image().width() / 2 - 100, screen.image().height() / 2 - 3, 200, 6);
    EXPECT_GT(screen.count(middle, &TScreenAnalysis::isDialogGround), middle.width() * middle.height() / 2)
        << "no dialog in the middle of the window";
    const QString text = screen.readText();
    for (const auto &[offer, price] : FirstCategoryOffers) {
        const bool listed = QRegularExpression(QStringLiteral("%1.*%2").arg(offer, price)).match(text).hasMatch();
        EXPECT_TRUE(listed) << "no " << offer.toStdString() << " for " << price.toStdString() << " in the store:\n"
            << text.toStdString();
    }
    EXPECT_FALSE(text.contains(QLatin1String("coil of rope"))) << "the offers of another category are listed:\n"
                                                               << text.toStdString();

    // The coins the world gives the player are enough to give some away: the transfer button
    // opens the dialog for it. The button cuts its picture to its own size: the middle is found.
    const QImage transferButton(QStringLiteral(":") + PackRoot +
                                QStringLiteral("/images/skin/classic/button-transfercoins-up.png"));
    const QRect inner = transferButton.rect().adjusted(transferButton.width() / 4, transferButton.height() / 4,
                                                        -transferButton.width() / 4, -transferButton.height() / 4);
    const QRect transfer = TScreenAnalysis(*settled).find(transferButton.copy(inner), settled->rect());
    ASSERT_TRUE(transfer.isValid()) << "no transfer button in the store";
    ASSERT_TRUE(m_Client.click(transfer.center()));
    QString shown;
    EXPECT_TRUE(waitUntil(
        [&] {
            // Read as it is: the blinking cursor in the name field never lets the dialog hold still.
            shown = TScreenAnalysis(m_Client.grab()).readText();
            return shown.contains(QLatin1String("give some of your transferable coins"));
        },
        StartUpMs)) // reading the screen takes seconds on a busy machine
        << "the transfer button opened no transfer dialog:\n"
        << shown.toStdString();
    m_Client.saveScreenshot(QStringLiteral("store-transfer"));
}

} // namespace

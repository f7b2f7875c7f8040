#include <algorithm>
#include <iostream>
#include <optional>
#include <gtest/gtest.h>
#include <QDir>
#include <QColor>
#include <QFile>
#include <QElapsedTimer>
#include <QResource>
#include "LocalWorldPlayer.h"
#include "TClientProcess.h"
#include "TScreenAnalysis.h"
#include "assetgenerator/TSyntheticAppearanceCatalogue.h"
#include "assetgenerator/TSyntheticSpriteArt.h"
#include "graphicspackwriter/Palette.h"
#include "localworld/TLocalWorld.h"
#include "shared/ColorHelpers.h"
#include "support/TEventLoop.h"
#include "support/THttpResponder.h"
#include "support/TTestGameServer.h"

using namespace velmo;
using endtoend::TMapOnScreen;
using endtoend::TScreenAnalysis;
using endtoend::StartUpMs;
using endtoend::StepMs;
using testsupport::waitUntil;
using tools::TLocalWorld;

namespace {

// Client message types as the server records them.
constexpr int QuitGame = 20;
constexpr int GoPath = 100;
constexpr int GoNorth = 101;
constexpr int Stop = 105;
constexpr int Talk = 150;

// One blink of a tutorial mark's frame, out and in.
constexpr int BlinkMs = 1000;
constexpr int FieldsAcross = 15;
constexpr int FieldsDown = 11;

// Hues of the synthetic sprites: the grass, the player's coat (a colour no other creature of the
// world wears), the faces, which show unless a figure faces north, and the rope of the recorded
// tutorial.
const int GroundHue = tools::TSyntheticSpriteArt::grassColour().hsvHue();
const int PlayerCoatHue = shared::creatures::outfitColorToQColor(TLocalWorld::PlayerColours.m_Torso).hsvHue();
const int SkinHue = tools::TSyntheticSpriteArt::skinColour().hsvHue();
const int RopeHue = tools::TSyntheticSpriteArt::ropeColour().hsvHue();
// The recorded tutorial's guide wears a coat of this colour; the rat's bare skin is pink.
const int GuideCoatHue = shared::creatures::outfitColorToQColor(110).hsvHue();
const int RatSkinHue = tools::TSyntheticSpriteArt::ratSkinColour().hsvHue();

class TEndToEndTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        if (HasFailure()) {
            m_Client.saveScreenshot(QStringLiteral("failure"));
            std::cerr << "client output:\n" << m_Client.readLog().toStdString() << std::endl;
        }
        const QString folder = qEnvironmentVariable("VELMO_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            QFile::remove(folder + QStringLiteral("/client-output.txt"));
            QFile::copy(m_Client.logFile(), folder + QStringLiteral("/client-output.txt"));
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

    /// Waits until the screen (or a part of it) is drawn and stays the same for a moment: the
    /// views are built and listen to keys. A part leaves out what moves on the map.
    bool waitForSettledFrame(QImage *frame = nullptr, int timeoutMs = StepMs,
                             const std::function<QRect(const QImage &)> &part = {})
    {
        const std::optional<QImage> settled = m_Client.settledScreen(timeoutMs, part);
        if (settled && frame != nullptr) {
            *frame = *settled;
        }
        return settled.has_value();
    }

    /// The map's side of the window, left of the sidebars and above the console.
    static QRect mapSide(const QImage &window) { return {0, 0, window.width() * 2 / 3, window.height() * 3 / 5}; }
    /// The sidebars' side of the window, right of the map.
    static QRect sidebarSide(const QImage &window)
    {
        return {window.width() * 3 / 4, 0, window.width() / 4, window.height()};
    }
    /// The console's side of the window, below the map.
    static QRect consoleSide(const QImage &window)
    {
        return {0, window.height() * 3 / 5, window.width() * 2 / 3, window.height() * 2 / 5};
    }

    /// Every whole mark in the part of the window, top to bottom: its frame blinks, and only a
    /// frame at its brightest shows whole, with its middle where the marked element is. The
    /// letters of a hint's caption beside it are groups too small to count.
    static QVector<QRect> marksIn(const TScreenAnalysis &screen, const QRect &part)
    {
        QVector<QRect> marks = screen.groups(part, &TScreenAnalysis::isTutorialMarkerGreen);
        marks.erase(std::remove_if(marks.begin(), marks.end(),
                                   [](const QRect &box) { return box.width() <= 20 || box.height() <= 20; }),
                    marks.end());
        return marks;
    }

    /// The largest whole mark in the part of the window.
    static QRect markIn(const TScreenAnalysis &screen, const QRect &part)
    {
        const QVector<QRect> marks = marksIn(screen, part);
        const auto largest = std::max_element(marks.begin(), marks.end(), [](const QRect &first, const QRect &second) {
            return first.width() * first.height() < second.width() * second.height();
        });
        return largest != marks.end() ? *largest : QRect();
    }

    QRect waitForMark(QRect (*part)(const QImage &), int timeoutMs)
    {
        QRect mark;
        waitUntil(
            [&] {
                const TScreenAnalysis screen(m_Client.grab());
                mark = markIn(screen, part(screen.image()));
                return mark.isValid();
            },
            timeoutMs);
        return mark;
    }

    /// Waits for a mark in the part of the window, keeps a screenshot of it under the name,
    /// checks the hint beside it and clicks its middle; the invalid rectangle when no mark shows
    /// or the click fails.
    QRect clickMark(QRect (*part)(const QImage &), const QString &screenshot, int timeoutMs = StartUpMs)
    {
        const QRect mark = waitForMark(part, timeoutMs);
        if (!mark.isValid()) {
            return {};
        }
        m_Client.saveScreenshot(screenshot);
        expectReadableHints(1, screenshot);
        return m_Client.click(mark.center()) ? mark : QRect();
    }

    /// The two-pixel grey frame of a hint's text box, and the tutorial's green that tints the
    /// box inside, over whatever lies below it.
    static bool isHintFrame(QRgb pixel) { return (pixel & 0xffffffU) == 0x808080U; }
    static bool isHintTint(QRgb pixel)
    {
        // Two thirds of the green over any ground: far greener than the grass, which has half as
        // much red in it as green or more.
        return qGreen(pixel) > 100 && qGreen(pixel) > 2 * qRed(pixel) && qGreen(pixel) > 2 * qBlue(pixel);
    }

    /// A hint box on the screen: its frame, and whether the frame shows on all four sides, so
    /// that the box lies wholly in the window.
    struct THintBox
    {
        QRect m_Frame;
        bool m_Whole = false;
    };

    /// The hint boxes on the screen, whole or cut off by the window's edge. Their frames' rounded
    /// corners part the four straight sides: a box is found by its top side, with the tint below
    /// it, and its other sides by where they meet the top's ends and lie under it.
    static QVector<THintBox> hintBoxes(const TScreenAnalysis &screen)
    {
        constexpr int Thin = 3;
        constexpr int CornerReach = 12;
        const QImage &image = screen.image();
        const QVector<QRect> sides = screen.groups(image.rect(), &TEndToEndTest::isHintFrame);
        const auto near = [](int a, int b) { return std::abs(a - b) <= CornerReach; };
        QVector<THintBox> boxes;
        for (const QRect &top : sides) {
            if (top.height() > Thin || top.width() < 30 || top.bottom() + 3 >= image.height() ||
                !isHintTint(image.pixel(top.center().x(), top.bottom() + 3))) {
                continue;
            }
            THintBox box{top};
            bool left = false;
            bool right = false;
            std::optional<QRect> bottom;
            for (const QRect &side : sides) {
                const bool upright = side.width() <= Thin && side.height() >= 10 && near(side.top(), top.bottom());
                if (upright && (near(side.right(), top.left()) || near(side.left(), top.right()))) {
                    left = left || near(side.right(), top.left());
                    right = right || near(side.left(), top.right());
                    box.m_Frame |= side;
                } else if (side.height() <= Thin && side.top() > top.bottom() && side.left() == top.left() &&
                           side.right() == top.right() && (!bottom || side.top() < bottom->top())) {
                    bottom = side;
                }
            }
            if (bottom) {
                box.m_Frame |= *bottom;
            }
            box.m_Whole = left && right && bottom.has_value();
            boxes << box;
        }
        return boxes;
    }

    /// Waits until the step's hint boxes show and checks that each is drawn whole inside the
    /// window and leaves free the player's name and health bar, above his figure.
    void expectReadableHints(int count, const QString &step)
    {
        TScreenAnalysis frame(QImage{});
        if (!waitForFrame([&](const TScreenAnalysis &screen) { return hintBoxes(screen).size() >= count; }, &frame,
                          StepMs)) {
            ADD_FAILURE() << step.toStdString() << ": no hint box beside the mark";
            return;
        }
        const TMapOnScreen map = mapOf(frame);
        for (const THintBox &box : hintBoxes(frame)) {
            EXPECT_TRUE(box.m_Whole) << step.toStdString() << ": the hint box at " << box.m_Frame.x() << ", "
                                     << box.m_Frame.y() << " is cut off by the window's edge";
            EXPECT_FALSE(map.isValid() && box.m_Frame.intersects(map.field(0, -1)))
                << step.toStdString() << ": a hint box covers the player's name";
        }
    }

    /// Pixels in the area in the knife's own outline colour.
    static int knifePixels(const TScreenAnalysis &screen, const QRect &area)
    {
        const QRgb outline = tools::TSyntheticSpriteArt::outlineColour(tools::TSyntheticSpriteArt::KnifeSprite).rgb();
        return screen.count(area, [outline](QRgb pixel) { return (pixel | 0xff000000U) == outline; });
    }

    /// A picture of the graphics pack, as the client draws it unscaled.
    static QImage packPicture(const QString &path)
    {
        const QString root = QStringLiteral("/endtoendtutorialpack");
        if (!QResource::registerResource(QStringLiteral(VELMO_GRAPHICS_PACK_FILE), root)) {
            return {};
        }
        const QImage picture = QImage(QStringLiteral(":") + root + path).convertToFormat(QImage::Format_ARGB32);
        QResource::unregisterResource(QStringLiteral(VELMO_GRAPHICS_PACK_FILE), root);
        return picture;
    }

    /// Whether the mark goes: it does not show where it was for longer than two blinks. The next
    /// step's mark may overlap that place, so only a mark of the same frame counts.
    bool markGoes(const QRect &mark)
    {
        const QRect where = mark.adjusted(-4, -4, 4, 4);
        const auto sameFrame = [&](const QRect &seen) {
            return seen.isValid() && (seen.topLeft() - mark.topLeft()).manhattanLength() <= 4 &&
                   (seen.bottomRight() - mark.bottomRight()).manhattanLength() <= 4;
        };
        QElapsedTimer sinceMarkSeen;
        sinceMarkSeen.start();
        return waitUntil(
            [&] {
                if (sameFrame(markIn(TScreenAnalysis(m_Client.grab()), where))) {
                    sinceMarkSeen.restart();
                }
                return sinceMarkSeen.elapsed() > 2500;
            },
            StartUpMs);
    }

    /// A band across the middle of the window, which a dialog there covers.
    static QRect middleBand(const QImage &window)
    {
        return {window.width() / 2 - 150, window.height() / 2 - 10, 300, 20};
    }

    /// A band across the upper middle of the window, which the login form and the character list
    /// cover.
    static QRect loginFormBand(const QImage &window) { return {window.width() / 2 - 100, window.height() / 3, 200, 6}; }
    /// A band lower down, which only the character list of the two covers.
    static QRect characterListBand(const QImage &window)
    {
        return {window.width() / 2 - 100, window.height() * 11 / 20, 200, 6};
    }

    static bool isDialogGrey(QRgb pixel) { return TScreenAnalysis::isDialogGround(pixel); }

    /// Waits until a dialog covers the band and the band stays the same for a moment: the dialog
    /// is built and takes keys. A screen still starting up or busy may hold still for a moment
    /// too, so the dialog is looked for, not just a frame that stays.
    bool waitForDialogOver(QRect (*band)(const QImage &), QImage *frame = nullptr, int timeoutMs = StartUpMs)
    {
        return waitForFrame(
                   [&](const TScreenAnalysis &screen) {
                       const QRect area = band(screen.image());
                       return screen.count(area, &TEndToEndTest::isDialogGrey) > area.width() * area.height() / 2;
                   },
                   nullptr, timeoutMs) &&
               waitForSettledFrame(frame, timeoutMs, band);
    }

    /// The map as the frame shows it; the split view may still move while the game screen builds.
    static TMapOnScreen mapOf(const TScreenAnalysis &screen)
    {
        return TMapOnScreen(screen, GroundHue, FieldsAcross, FieldsDown);
    }
    static bool showsMap(const TScreenAnalysis &screen) { return mapOf(screen).isValid(); }

    static int pixelsOfHue(const TScreenAnalysis &screen, const QRect &area, int hue)
    {
        return screen.count(area, [hue](QRgb pixel) { return TScreenAnalysis::hasHue(pixel, hue); });
    }

    /// The field and the ones around it, up to `up` fields higher, where a creature's name and
    /// speech are drawn.
    static QRect above(const TMapOnScreen &map, int dx, int dy, int up)
    {
        return map.field(dx, dy).united(map.field(dx - 2, dy - up)).united(map.field(dx + 2, dy - up));
    }

    static QRect consoleArea(const QImage &window)
    {
        return {0, window.height() * 3 / 4, window.width(), window.height() / 4};
    }

    static int yellowInConsole(const TScreenAnalysis &screen)
    {
        return screen.count(consoleArea(screen.image()), &TScreenAnalysis::isSayYellow);
    }

    bool serverHeard(int type, const QByteArray &content) const
    {
        for (const QByteArray &message : m_World.gameServer().clientMessages()) {
            if (!message.isEmpty() && static_cast<quint8>(message.at(0)) == type && message.contains(content)) {
                return true;
            }
        }
        return false;
    }

    QList<int> typesSince(int first) const { return m_World.gameServer().clientMessageTypes().mid(first); }

    /// Starts the client and logs the Wanderer into the world with its creatures standing still,
    /// up to the drawn game screen.
    void enterStillWorldAsWanderer()
    {
        m_World.setAmbientActivity(false);
        ASSERT_TRUE(m_Client.start(m_World.configIni()));
        ASSERT_TRUE(m_Client.waitForWindow(StartUpMs)) << "the client shows no window";
        ASSERT_TRUE(endtoend::logInAsWanderer(m_Client, m_World)) << "the character is not logged in";
        ASSERT_NO_FATAL_FAILURE(waitForGameScreen());
    }

    /// From the character list after a game that ended: the Wanderer enters again, up to the
    /// drawn game screen.
    void enterAgainAsWanderer()
    {
        ASSERT_TRUE(m_Client.keyClick(QStringLiteral("w")));
        ASSERT_TRUE(m_Client.keyClick(QStringLiteral("Return")));
        ASSERT_TRUE(waitUntil([&] { return m_World.gameServer().connectionCount() == 2; }, StepMs))
            << "the character does not enter again";
        ASSERT_TRUE(waitUntil([&] { return m_World.gameServer().hasLogin(); }, StepMs));
        ASSERT_NO_FATAL_FAILURE(waitForGameScreen());
    }

    void waitForGameScreen()
    {
        ASSERT_TRUE(waitForFrame(&TEndToEndTest::showsMap, nullptr, StartUpMs)) << "no map";
        ASSERT_TRUE(waitForSettledFrame(nullptr, StartUpMs, &TEndToEndTest::consoleArea));
    }

    /// The player's field and the ones around it, where the view's moving shows while the
    /// character walks; no torch of the world lies this near the fields the walks here end on.
    static QRect aroundThePlayer(const QImage &window)
    {
        const TMapOnScreen map = mapOf(TScreenAnalysis(window));
        return map.isValid() ? map.field(-1, -1).united(map.field(1, 1)) : QRect();
    }

    /// Waits until the character stands: the view no longer moves around it.
    bool waitForCharacterToStand() { return waitForSettledFrame(nullptr, StepMs, &TEndToEndTest::aroundThePlayer); }

    TLocalWorld m_World;
    endtoend::TClientProcess m_Client;
};

TEST_F(TEndToEndTest, LoginTalkWalkAndLogoutInTheRealClientProgram)
{
    using Point = shared::TCoordinate;
    m_World.setAmbientActivity(false);
    ASSERT_TRUE(m_Client.start(m_World.configIni()));
    ASSERT_TRUE(m_Client.waitForWindow(StartUpMs)) << "the client shows no window";
    QImage loginForm;
    ASSERT_TRUE(waitForDialogOver(&TEndToEndTest::loginFormBand, &loginForm)) << "no login form";
    m_Client.saveScreenshot(QStringLiteral("login-form"));
    // The start screen's backdrop, which the game screen covers.
    const QRgb startScreenCorner = loginForm.pixel(2, 2);

    // Account name, Tab, password and Return into the login form.
    ASSERT_TRUE(m_Client.typeText(QString::fromLatin1(TLocalWorld::AccountName)));
    ASSERT_TRUE(m_Client.keyClick(QStringLiteral("Tab")));
    ASSERT_TRUE(m_Client.typeText(QString::fromLatin1(TLocalWorld::Password)));
    QElapsedTimer sinceLogin;
    sinceLogin.start();
    ASSERT_TRUE(m_Client.keyClick(QStringLiteral("Return")));
    ASSERT_TRUE(waitUntil([&] { return m_World.loginService().requests().size() == 1; }, StartUpMs))
        << "the login service heard nothing";
    const QByteArray loginRequest = m_World.loginService().requests().first().m_Body;
    EXPECT_TRUE(loginRequest.contains("\"accountname\":\"demo\"") && loginRequest.contains("\"password\":\"demo\""))
        << loginRequest.toStdString();

    // In the character list the first letter goes to the character without the tutorial flag.
    ASSERT_TRUE(waitForDialogOver(&TEndToEndTest::characterListBand)) << "no character list";
    m_Client.saveScreenshot(QStringLiteral("character-list"));
    ASSERT_TRUE(m_Client.keyClick(QStringLiteral("w")));
    QElapsedTimer sinceCharacter;
    sinceCharacter.start();
    ASSERT_TRUE(m_Client.keyClick(QStringLiteral("Return")));
    ASSERT_TRUE(waitUntil([&] { return m_World.gameServer().hasLogin(); }, StepMs)) << "no login at the game server";
    EXPECT_EQ(m_World.gameServer().login().m_CharacterName, TLocalWorld::Character);
    EXPECT_TRUE(m_World.gameServer().violations().isEmpty())
        << m_World.gameServer().violations().join('\n').toStdString();
    ASSERT_TRUE(waitUntil([&] { return m_Client.windowTitle() == QStringLiteral("Velmo - Wanderer"); }, StepMs))
        << m_Client.windowTitle().toStdString();
    TScreenAnalysis firstMap(QImage{});
    ASSERT_TRUE(waitForFrame(&TEndToEndTest::showsMap, &firstMap, StartUpMs)) << "no map drawn";
    std::cout << "[ benchmark ] Return on the login form to the first map frame: " << sinceLogin.elapsed()
              << " ms; Return on the character list to it: " << sinceCharacter.elapsed() << " ms" << std::endl;
    ASSERT_TRUE(waitForSettledFrame(nullptr, StepMs, &TEndToEndTest::consoleArea)) << "the console is not drawn";
    m_Client.saveScreenshot(QStringLiteral("game-screen"));

    // The map pane draws the world around the player as the server described it.
    const TScreenAnalysis screen(m_Client.grab());
    const TMapOnScreen map = mapOf(screen);
    ASSERT_TRUE(map.isValid());
    EXPECT_GT(screen.distinctColours(map.area()), 100) << "the map is one colour";
    const int fieldPixels = map.field(0, 0).width() * map.field(0, 0).height();
    EXPECT_GT(pixelsOfHue(screen, map.field(0, 0), PlayerCoatHue), fieldPixels / 20) << "no player in the middle";
    EXPECT_GT(pixelsOfHue(screen, map.field(0, 0), SkinHue), fieldPixels / 100) << "the player does not face south";
    EXPECT_EQ(pixelsOfHue(screen, map.field(2, 0), PlayerCoatHue), 0);
    // The torch three fields east lights its surroundings; the same place west lies in the dim
    // ambient light.
    const double nearTorch = screen.meanBrightness(map.field(3, 1));
    const double awayFromTorch = screen.meanBrightness(map.field(-3, 1));
    EXPECT_GT(nearTorch, awayFromTorch * 1.15) << nearTorch << " at the torch, " << awayFromTorch << " away from it";
    EXPECT_GT(awayFromTorch, 20) << "the ambient light is missing";
    // Gorm, three fields west and two north, has his name above him in a healthy green.
    EXPECT_GT(screen.count(above(map, -3, -2, 1), &TScreenAnalysis::isHealthyGreen), 20) << "no name above Gorm";

    // A line typed into the chat input reaches the server as Talk; its echo comes into the
    // console and into a bubble above the player.
    const int yellowBefore = yellowInConsole(screen);
    ASSERT_EQ(screen.count(above(map, 0, 0, 2), &TScreenAnalysis::isSayYellow), 0);
    ASSERT_TRUE(m_Client.typeText(QStringLiteral("hello world")));
    ASSERT_TRUE(m_Client.keyClick(QStringLiteral("Return")));
    ASSERT_TRUE(waitUntil([&] { return serverHeard(Talk, "hello world"); }, StepMs)) << "no Talk message";
    int yellowAfterOwnLine = 0;
    ASSERT_TRUE(waitForFrame([&](const TScreenAnalysis &frame) {
        yellowAfterOwnLine = yellowInConsole(frame);
        return yellowAfterOwnLine > yellowBefore + 100;
    })) << "the line is not in the console";
    EXPECT_TRUE(waitForFrame([&](const TScreenAnalysis &frame) {
        return frame.count(above(mapOf(frame), 0, 0, 2), &TScreenAnalysis::isSayYellow) > 100;
    })) << "no bubble above the player";
    // Mirela, two fields east and four north, says a line: console and bubble above her.
    ASSERT_EQ(screen.count(above(map, 2, -4, 2), &TScreenAnalysis::isSayYellow), 0);
    m_World.say(TLocalWorld::NeighbourId, QStringLiteral("Good morning, Wanderer."));
    ASSERT_TRUE(waitForFrame([&](const TScreenAnalysis &frame) {
        return yellowInConsole(frame) > yellowAfterOwnLine + 100;
    })) << "the neighbour's line is not in the console";
    EXPECT_TRUE(waitForFrame([&](const TScreenAnalysis &frame) {
        return frame.count(above(mapOf(frame), 2, -4, 2), &TScreenAnalysis::isSayYellow) > 100;
    })) << "no bubble above the neighbour";
    m_Client.saveScreenshot(QStringLiteral("chat"));

    // The arrow key steps north; the server carries the step out.
    const int beforeStep = m_World.gameServer().clientMessages().size();
    ASSERT_TRUE(m_Client.keyClick(QStringLiteral("Up")));
    ASSERT_TRUE(waitUntil([&] { return typesSince(beforeStep).contains(GoNorth); }, StepMs))
        << "no step message after the arrow key";
    ASSERT_TRUE(waitUntil([&] { return m_World.player().m_Position == Point(100, 99, 7); }, StepMs));

    // Once the view has followed the step, a click three fields east and two south walks there
    // on a path of a few steps.
    ASSERT_TRUE(waitForFrame([&](const TScreenAnalysis &frame) {
        const QRect middle = mapOf(frame).field(0, 0);
        return pixelsOfHue(frame, middle, PlayerCoatHue) > middle.width() * middle.height() / 20 &&
               pixelsOfHue(frame, middle, SkinHue) == 0;
    })) << "the player does not face north in the middle after the step";
    const int beforeClick = m_World.gameServer().clientMessages().size();
    ASSERT_TRUE(m_Client.click(mapOf(TScreenAnalysis(m_Client.grab())).field(3, 2).center()));
    ASSERT_TRUE(waitUntil([&] { return typesSince(beforeClick).contains(GoPath); }, StepMs)) << "no path after the click";
    // On the way, in the middle of a step.
    ASSERT_TRUE(waitUntil([&] { return m_World.player().m_Position != Point(100, 99, 7); }, StepMs));
    m_Client.saveScreenshot(QStringLiteral("walking"));
    for (const QByteArray &message : m_World.gameServer().clientMessages().mid(beforeClick)) {
        if (static_cast<quint8>(message.at(0)) == GoPath) {
            const int steps = message.size() > 1 ? static_cast<quint8>(message.at(1)) : 0;
            EXPECT_TRUE(steps >= 3 && steps <= 10) << steps << " steps";
        }
    }
    ASSERT_TRUE(waitUntil([&] { return m_World.player().m_Position == Point(103, 101, 7); }, StepMs));
    m_Client.saveScreenshot(QStringLiteral("after-walk"));

    // Closing the window asks whether to log out; Return logs out, and once the server has
    // closed the connection the start screen shows the character list again.
    const int beforeLogout = m_World.gameServer().clientMessages().size();
    ASSERT_TRUE(m_Client.requestClose());
    ASSERT_TRUE(waitForDialogOver(&TEndToEndTest::middleBand)) << "no exit dialog";
    m_Client.saveScreenshot(QStringLiteral("exit-dialog"));
    QElapsedTimer sinceLogout;
    sinceLogout.start();
    ASSERT_TRUE(m_Client.keyClick(QStringLiteral("Return")));
    ASSERT_TRUE(waitUntil([&] { return typesSince(beforeLogout).contains(QuitGame); }, StepMs)) << "no QuitGame";
    ASSERT_TRUE(waitForFrame([&](const TScreenAnalysis &screen) { return screen.image().pixel(2, 2) == startScreenCorner; }))
        << "the start screen does not come back";
    std::cout << "[ benchmark ] Return in the exit dialog to the start screen: " << sinceLogout.elapsed() << " ms"
              << std::endl;
    ASSERT_TRUE(m_Client.isRunning()) << "logging out closed the client";
    ASSERT_TRUE(waitForDialogOver(&TEndToEndTest::characterListBand)) << "no character list";
    m_Client.saveScreenshot(QStringLiteral("character-list-after-logout"));
    // The character list has the keys: Return logs the same character in again.
    ASSERT_TRUE(m_Client.keyClick(QStringLiteral("Return")));
    ASSERT_TRUE(waitUntil([&] { return m_World.gameServer().connectionCount() == 2; }, StepMs))
        << "no character list after the logout";
    EXPECT_EQ(m_World.gameServer().login().m_CharacterName, TLocalWorld::Character);
    // Every message of the world was read and handled.
    const QString output = m_Client.readLog();
    EXPECT_FALSE(output.contains(QStringLiteral("Dropped")) || output.contains(QStringLiteral("abandon"), Qt::CaseInsensitive))
        << output.toStdString();
}

// The tutorial-flagged character plays the recorded tutorial before the world: its first hint
// page, then one marked element after another, where alone the window takes the mouse, each
// done as the player would (greet, say the keyword, walk, open, drag, use with, attack) taking
// the recording on; when it ends, the live world takes over. On the way every creature has its
// figure, every hint is read whole in the small window beside what it points at, the knife moves
// from the chest into the hand, and the free account is free again in the live world.
TEST_F(TEndToEndTest, TheNewcomerMeetsTheTutorialsPagesAndMarksInTheRealClientProgram)
{
    m_World.setAmbientActivity(false);
    ASSERT_TRUE(m_Client.start(m_World.configIni()));
    ASSERT_TRUE(m_Client.waitForWindow(StartUpMs)) << "the client shows no window";
    ASSERT_TRUE(waitForDialogOver(&TEndToEndTest::loginFormBand)) << "no login form";
    ASSERT_TRUE(m_Client.typeText(QString::fromLatin1(TLocalWorld::AccountName)));
    ASSERT_TRUE(m_Client.keyClick(QStringLiteral("Tab")));
    ASSERT_TRUE(m_Client.typeText(QString::fromLatin1(TLocalWorld::Password)));
    ASSERT_TRUE(m_Client.keyClick(QStringLiteral("Return")));
    ASSERT_TRUE(waitUntil([&] { return m_World.loginService().requests().size() == 1; }, StartUpMs));
    ASSERT_TRUE(waitForDialogOver(&TEndToEndTest::characterListBand)) << "no character list";
    ASSERT_TRUE(m_Client.keyClick(QStringLiteral("n")));
    ASSERT_TRUE(m_Client.keyClick(QStringLiteral("Return")));

    // The welcome page, drawn by the graphics pack on a vellum sheet, opens over the game screen;
    // with the pointer on it, Return closes it.
    const auto hintPage = [](const TScreenAnalysis &screen) {
        return screen.boundingBox(screen.image().rect(), [](QRgb pixel) {
            return (pixel | 0xff000000U) == tools::graphicspack::palette::Vellum;
        });
    };
    TScreenAnalysis page(QImage{});
    ASSERT_TRUE(waitForFrame([&](const TScreenAnalysis &screen) { return hintPage(screen).width() > 300; }, &page,
                             StartUpMs))
        << "no hint page";
    ASSERT_TRUE(waitForSettledFrame(nullptr, StartUpMs, &TEndToEndTest::middleBand));
    m_Client.saveScreenshot(QStringLiteral("tutorial-hint-page"));
    EXPECT_FALSE(m_World.gameServer().hasLogin()) << "the world comes only after the tutorial";
    ASSERT_TRUE(m_Client.click(hintPage(page).center()));
    ASSERT_TRUE(m_Client.keyClick(QStringLiteral("Return")));
    ASSERT_TRUE(
        waitForFrame([&](const TScreenAnalysis &screen) { return hintPage(screen).isEmpty(); }, nullptr, StartUpMs))
        << "Return leaves the hint page open";
    // The hints are read in the smallest window the program opens.
    ASSERT_EQ(m_Client.grab().size(), QSize(800, 600));

    // Every creature of the recording has its figure: the guide, two fields east and one north,
    // is a person in a coat of his colours; the rat, four fields east and two south, shows its
    // pink ears, feet and tail.
    EXPECT_TRUE(waitForFrame([](const TScreenAnalysis &screen) {
        const QRect guide = mapOf(screen).field(2, -1);
        return pixelsOfHue(screen, guide, GuideCoatHue) > guide.width() * guide.height() / 20;
    })) << "the guide wears no coat";
    EXPECT_TRUE(waitForFrame([](const TScreenAnalysis &screen) {
        const QRect rat = mapOf(screen).field(4, 2);
        return pixelsOfHue(screen, rat, RatSkinHue) > rat.width() * rat.height() / 50;
    })) << "no rat where the player is told to click it";

    // The guide on the map blinks in the marker's green (his row in the battle list would too,
    // but no battle list is open). A click on him reaches the map and greets him, which takes
    // the tutorial on to its next step: his mark goes.
    const QRect guide = clickMark(&TEndToEndTest::mapSide, QStringLiteral("tutorial-overlay"));
    ASSERT_TRUE(guide.isValid()) << "no mark on the guide";
    // A rope hangs two fields west of the player's place at the start.
    EXPECT_TRUE(waitForFrame([](const TScreenAnalysis &screen) {
        const QRect rope = mapOf(screen).field(-2, 0);
        return pixelsOfHue(screen, rope, RopeHue) > rope.width() * rope.height() / 20;
    })) << "no rope on the map";
    ASSERT_TRUE(markGoes(guide)) << "greeting the guide does not go on to the next step";
    m_Client.saveScreenshot(QStringLiteral("tutorial-after-greeting"));

    // The guide answers in the NPC channel with the keyword he wants to hear marked. His second
    // line makes the channel the console's current tab even when the greeting came so early that
    // the channel's opening stayed in the background; a click on the keyword says it to him and
    // the tutorial goes on.
    const QRect keyword = clickMark(&TEndToEndTest::consoleSide, QStringLiteral("tutorial-keyword"));
    ASSERT_TRUE(keyword.isValid()) << "no mark on the guide's keyword";
    ASSERT_TRUE(markGoes(keyword)) << "saying the keyword does not go on to the next step";

    // A click on the marked field walks there; then a click on the marked chest beside it opens
    // the chest, and the tutorial goes on to taking the knife out of it.
    const QRect field = clickMark(&TEndToEndTest::mapSide, QStringLiteral("tutorial-field"));
    ASSERT_TRUE(field.isValid()) << "no mark on the field to walk to";
    ASSERT_TRUE(markGoes(field)) << "walking to the field does not go on to the next step";
    const QRect chest = clickMark(&TEndToEndTest::mapSide, QStringLiteral("tutorial-chest"));
    ASSERT_TRUE(chest.isValid()) << "no mark on the chest";
    QVector<QRect> knifeAndHand;
    ASSERT_TRUE(waitForFrame(
        [&](const TScreenAnalysis &screen) {
            knifeAndHand = marksIn(screen, sidebarSide(screen.image()));
            return knifeAndHand.size() >= 2;
        },
        nullptr, StartUpMs))
        << "no marks on the knife in the opened chest and on the hand";
    m_Client.saveScreenshot(QStringLiteral("tutorial-chest-opened"));
    expectReadableHints(2, QStringLiteral("tutorial-chest-opened"));
    EXPECT_TRUE(markGoes(chest)) << "opening the chest leaves its mark";

    // The chest's widget lies below the inventory: the lower mark is the knife, the upper one the
    // hand. Dragging the knife into the hand takes the tutorial on to using it on the rope, and
    // the knife leaves the chest.
    const QRect knife = knifeAndHand.last();
    const QRect handSlot = knifeAndHand.first();
    ASSERT_GT(knifePixels(TScreenAnalysis(m_Client.grab()), knife), 0) << "no knife in the chest";
    ASSERT_TRUE(m_Client.drag(knife.center(), handSlot.center()));
    ASSERT_TRUE(markGoes(knife)) << "dragging the knife into the hand does not go on to the next step";
    m_Client.saveScreenshot(QStringLiteral("tutorial-knife-in-hand"));
    EXPECT_TRUE(waitForFrame([&](const TScreenAnalysis &screen) {
        return knifePixels(screen, knife) == 0 && knifePixels(screen, handSlot) > 0;
    })) << "the knife is not in the hand alone: it stays in the chest too";

    // The knife in the hand is marked. The tutorial plays with left smart clicks: a click on the
    // knife picks it for use with something else, and a click on the rope three fields west and
    // one north of the player, whose field the tutorial leaves free, uses it there.
    const QRect hand = clickMark(&TEndToEndTest::sidebarSide, QStringLiteral("tutorial-rope"));
    ASSERT_TRUE(hand.isValid()) << "no mark on the knife in the hand";
    const QRect rope = mapOf(TScreenAnalysis(m_Client.grab())).field(-3, -1);
    ASSERT_TRUE(m_Client.click(rope.center()));
    ASSERT_TRUE(markGoes(hand)) << "cutting the rope does not go on to the next step";
    EXPECT_TRUE(waitForFrame([](const TScreenAnalysis &screen) {
        return pixelsOfHue(screen, mapOf(screen).field(-3, -1), RopeHue) == 0;
    })) << "the cut rope stays on the map";

    // The rat three fields east and one south is marked next; a click on it attacks it. Only
    // the marked element takes clicks: the knife, no longer marked, is clicked first, and were
    // that click to reach it, the click on the rat would pick the knife's target instead of
    // attacking.
    ASSERT_TRUE(waitForMark(&TEndToEndTest::mapSide, StartUpMs).isValid()) << "no mark on the rat";
    ASSERT_TRUE(m_Client.click(hand.center()));
    const QRect rat = clickMark(&TEndToEndTest::mapSide, QStringLiteral("tutorial-rat"));
    ASSERT_TRUE(rat.isValid()) << "no mark on the rat";
    ASSERT_TRUE(markGoes(rat)) << "attacking the rat does not go on to the next step";

    // The recording plays to its end, and the live world takes over: the game server hears the
    // character's login, the map is drawn from what the server describes (Gorm stands three
    // fields west and two north, where the recording has nobody), and with the tutorial gone a
    // click on any field walks there.
    ASSERT_TRUE(waitUntil([&] { return m_World.gameServer().hasLogin(); }, StartUpMs))
        << "the live session does not follow the tutorial";
    EXPECT_EQ(m_World.gameServer().login().m_CharacterName, TLocalWorld::TutorialCharacter);
    ASSERT_TRUE(waitForFrame(
        [&](const TScreenAnalysis &screen) {
            const TMapOnScreen map = mapOf(screen);
            return map.isValid() && screen.count(above(map, -3, -2, 1), &TScreenAnalysis::isHealthyGreen) > 20;
        },
        nullptr, StartUpMs))
        << "the live world is not drawn";
    ASSERT_TRUE(waitForSettledFrame(nullptr, StartUpMs, &TEndToEndTest::consoleArea));
    m_Client.saveScreenshot(QStringLiteral("tutorial-live-world"));
    // The recording's premium account was another's: the free account has its premium panel.
    const QImage premiumMark = packPicture(QStringLiteral("/images/skin/classic/pic-premium.png"));
    ASSERT_FALSE(premiumMark.isNull()) << "the graphics pack has no premium mark";
    EXPECT_TRUE(waitForFrame([&](const TScreenAnalysis &screen) {
        return screen.find(premiumMark, sidebarSide(screen.image())).isValid();
    })) << "the free account shows as premium: no premium panel";
    EXPECT_FALSE(
        waitForFrame([](const TScreenAnalysis &screen) { return !marksIn(screen, screen.image().rect()).isEmpty(); },
                     nullptr, 2 * BlinkMs))
        << "tutorial marks stay";
    const int beforeClick = m_World.gameServer().clientMessages().size();
    ASSERT_TRUE(m_Client.click(mapOf(TScreenAnalysis(m_Client.grab())).field(3, 2).center()));
    ASSERT_TRUE(waitUntil([&] { return typesSince(beforeClick).contains(GoPath); }, StartUpMs))
        << "a click on the live map does not walk";
}

// The player changes their mind: a click six fields east, and while the character is on its way a
// click four fields below it. The character goes there; then an arrow key steps and a click walks.
// The world's answers stall from the first step on, as over a line that hangs for a moment, until
// the second click is made: the character waits a field from the start however long the machine
// takes to click, and the walk cannot end before.
TEST_F(TEndToEndTest, ASecondClickDuringAWalkLeadsThereAndKeysAndClicksWalkAfterwards)
{
    using Point = shared::TCoordinate;
    ASSERT_NO_FATAL_FAILURE(enterStillWorldAsWanderer());

    const Point start = m_World.player().m_Position;
    // The map keeps its place in the window; the view moves the fields through it.
    const TMapOnScreen map = mapOf(TScreenAnalysis(m_Client.grab()));
    ASSERT_TRUE(map.isValid());
    testsupport::TTestGameServer &server = m_World.gameServer();
    // Right after the world has taken the path and sent its first step.
    const QMetaObject::Connection stallAtThePath =
        QObject::connect(&server, &testsupport::TTestGameServer::clientMessageReceived, &server,
                         [&server](const QByteArray &message) {
                             if (!message.isEmpty() && static_cast<quint8>(message.at(0)) == GoPath) {
                                 server.stallAnswers(StartUpMs);
                             }
                         });
    ASSERT_TRUE(m_Client.click(map.field(6, 0).center()));
    // The world's second step comes a step's time after the path: the client has drawn the first
    // by then, and the view has followed it.
    const bool walking = waitUntil([&] { return m_World.player().m_Position.getX() >= start.getX() + 2; }, StepMs);
    QObject::disconnect(stallAtThePath);
    ASSERT_TRUE(walking) << "the first click does not walk";
    const int beforeSecondClick = server.clientMessages().size();
    const bool clicked = m_Client.click(map.field(0, 4).center());
    server.endStall();
    ASSERT_TRUE(clicked);
    m_Client.saveScreenshot(QStringLiteral("second-click"));
    // The field clicked lies four rows below the character, a few fields east of the start.
    ASSERT_TRUE(waitUntil([&] { return m_World.player().m_Position.getY() == start.getY() + 4; }, 2 * StepMs))
        << "the character does not turn to the second field";
    ASSERT_TRUE(waitForCharacterToStand()) << "the character does not stop on the second field";
    const Point second = m_World.player().m_Position;
    EXPECT_TRUE(second.getX() > start.getX() && second.getX() < start.getX() + 6) << "ended at x " << second.getX();
    EXPECT_EQ(second.getY(), start.getY() + 4);
    EXPECT_TRUE(typesSince(beforeSecondClick).contains(Stop));
    EXPECT_TRUE(typesSince(beforeSecondClick).contains(GoPath));
    m_Client.saveScreenshot(QStringLiteral("second-field"));

    ASSERT_TRUE(m_Client.keyClick(QStringLiteral("Up")));
    const Point north(second.getX(), second.getY() - 1, second.getZ());
    ASSERT_TRUE(waitUntil([&] { return m_World.player().m_Position == north; }, StepMs)) << "the arrow key does not step";
    ASSERT_TRUE(waitForCharacterToStand()) << "the character does not stop after the arrow key's step";

    ASSERT_TRUE(m_Client.click(map.field(-3, -2).center()));
    const Point third(north.getX() - 3, north.getY() - 2, north.getZ());
    ASSERT_TRUE(waitUntil([&] { return m_World.player().m_Position == third; }, StepMs)) << "the last click does not walk";
    ASSERT_TRUE(waitForCharacterToStand()) << "the character does not stop on the last field";
    m_Client.saveScreenshot(QStringLiteral("after-second-click-walks"));
}

// The world drops Wanderer in the middle of play: the box that tells so holds the keyboard over
// the start screen. What the player types there reaches no field of the hidden login form behind
// it (an account, Tab, a password and Return would log in), and Return answers the box: the
// character list opens. The character enters again, and the box of the ended game never shows
// over the new one.
TEST_F(TEndToEndTest, TheConnectionLostBoxTakesTheKeysAndReturnClosesIt)
{
    ASSERT_NO_FATAL_FAILURE(enterStillWorldAsWanderer());
    const int loginRequests = m_World.loginService().requests().size();

    m_World.dropPlayer();
    QImage lost;
    ASSERT_TRUE(waitForDialogOver(&TEndToEndTest::middleBand, &lost)) << "no box about the lost connection";
    m_Client.saveScreenshot(QStringLiteral("connection-lost"));
    // A strip of the box, which lies inside it; the game's ground may have the dialogs' grey too.
    const QImage box = lost.copy(middleBand(lost));
    const auto showsBox = [&box](const TScreenAnalysis &screen) {
        return screen.find(box, screen.image().rect()).isValid();
    };
    ASSERT_TRUE(m_Client.typeText(QString::fromLatin1(TLocalWorld::AccountName)));
    ASSERT_TRUE(m_Client.keyClick(QStringLiteral("Tab")));
    ASSERT_TRUE(m_Client.typeText(QString::fromLatin1(TLocalWorld::Password)));
    ASSERT_TRUE(m_Client.keyClick(QStringLiteral("Return")));
    ASSERT_TRUE(waitForFrame([&](const TScreenAnalysis &screen) { return !showsBox(screen); }))
        << "Return leaves the box open";
    ASSERT_TRUE(waitForDialogOver(&TEndToEndTest::loginFormBand)) << "Return leads to no character list";
    m_Client.saveScreenshot(QStringLiteral("connection-lost-answered"));
    EXPECT_EQ(m_World.loginService().requests().size(), loginRequests) << "the typed keys logged in";

    ASSERT_NO_FATAL_FAILURE(enterAgainAsWanderer());
    EXPECT_FALSE(waitForFrame(showsBox, nullptr, 2 * BlinkMs)) << "the box shows over the new game";
    m_Client.saveScreenshot(QStringLiteral("connection-lost-new-game"));
}

// The player closes the window and the exit warning asks whether to leave or log out; the game
// ends under it. The warning belonged to that game: once the box about the lost connection is
// answered and the character has entered again, it never shows, and the Return of the next chat
// line sends the line instead of logging the character out.
TEST_F(TEndToEndTest, TheExitWarningOfAnEndedGameNeverReturnsOverTheNextOne)
{
    ASSERT_NO_FATAL_FAILURE(enterStillWorldAsWanderer());
    ASSERT_TRUE(m_Client.requestClose());
    QImage warned;
    ASSERT_TRUE(waitForDialogOver(&TEndToEndTest::middleBand, &warned)) << "no exit warning";
    m_Client.saveScreenshot(QStringLiteral("exit-warning"));
    const QImage warning = warned.copy(middleBand(warned));
    const auto showsWarning = [&warning](const TScreenAnalysis &screen) {
        return screen.find(warning, screen.image().rect()).isValid();
    };

    m_World.dropPlayer();
    ASSERT_TRUE(waitForFrame([&](const TScreenAnalysis &screen) { return !showsWarning(screen); }, nullptr,
                             StartUpMs))
        << "no box about the lost connection over the warning";
    ASSERT_TRUE(waitForDialogOver(&TEndToEndTest::middleBand)) << "no box about the lost connection";
    ASSERT_TRUE(m_Client.keyClick(QStringLiteral("Return")));
    ASSERT_TRUE(waitForDialogOver(&TEndToEndTest::characterListBand)) << "Return leads to no character list";
    EXPECT_FALSE(showsWarning(TScreenAnalysis(m_Client.grab()))) << "the warning shows with the character list";
    ASSERT_NO_FATAL_FAILURE(enterAgainAsWanderer());
    EXPECT_FALSE(waitForFrame(showsWarning, nullptr, 2 * BlinkMs)) << "the warning shows over the new game";
    m_Client.saveScreenshot(QStringLiteral("exit-warning-new-game"));

    const int beforeChat = m_World.gameServer().clientMessages().size();
    ASSERT_TRUE(m_Client.typeText(QStringLiteral("still here")));
    ASSERT_TRUE(m_Client.keyClick(QStringLiteral("Return")));
    EXPECT_TRUE(waitUntil([&] { return serverHeard(Talk, "still here"); }, StepMs)) << "the chat line was not sent";
    EXPECT_FALSE(typesSince(beforeChat).contains(QuitGame)) << "Return logged the character out";
}

// At the window's first size only one sidebar fits, so the buttons that open and close one more
// are disabled. With the map pane dragged as tall as it goes, the map reaches under them: a click
// on either must not walk the character to the field beneath.
TEST_F(TEndToEndTest, AClickOnADisabledSidebarButtonDoesNotWalkToTheFieldBeneath)
{
    ASSERT_NO_FATAL_FAILURE(enterStillWorldAsWanderer());
    const TScreenAnalysis screen(m_Client.grab());
    ASSERT_EQ(screen.image().size(), QSize(800, 600));

    // The buttons stand at the top, left of the sidebars.
    const QRect top(0, 0, screen.image().width(), screen.image().height() / 4);
    const QImage add = packPicture(QStringLiteral("/images/button-sidebar-add-disabled.png"));
    const QImage remove = packPicture(QStringLiteral("/images/button-sidebar-remove-disabled.png"));
    ASSERT_FALSE(add.isNull() || remove.isNull()) << "the graphics pack has no disabled sidebar buttons";
    const QRect addButton = screen.find(add, top);
    ASSERT_TRUE(addButton.isValid()) << "no disabled add button";
    const QRect removeButton = screen.find(remove, top.adjusted(0, addButton.bottom() + 1, 0, 0));
    ASSERT_TRUE(removeButton.isValid()) << "no disabled remove button";

    // The split view's handle lies just below the map's frame; dragged to the bottom, the map
    // grows as wide as its pane.
    const QRect before = mapOf(screen).area();
    ASSERT_TRUE(m_Client.drag(QPoint(before.center().x(), before.bottom() + 6), QPoint(before.center().x(), 590)));
    QRect map;
    ASSERT_TRUE(waitForFrame(
        [&](const TScreenAnalysis &frame) {
            map = mapOf(frame).area();
            return map.right() > addButton.left() + 4;
        },
        nullptr, StepMs))
        << "the map does not reach under the buttons";
    ASSERT_TRUE(waitForSettledFrame(nullptr, StepMs, &TEndToEndTest::consoleArea));
    m_Client.saveScreenshot(QStringLiteral("disabled-sidebar-buttons"));

    const shared::TCoordinate start = m_World.player().m_Position;
    for (const QRect &button : {addButton, removeButton}) {
        const int beforeClick = m_World.gameServer().clientMessages().size();
        // On the part of the button that lies over the map.
        const QPoint where(std::min(button.center().x(), map.right() - 2), button.center().y());
        ASSERT_TRUE(m_Client.click(where));
        // A path would be on its way at once, its first step well within a step's time.
        testsupport::processEventsFor(2 * TLocalWorld::StepMs);
        EXPECT_FALSE(typesSince(beforeClick).contains(GoPath))
            << "the click at " << where.x() << "," << where.y() << " walks";
        EXPECT_TRUE(m_World.player().m_Position == start) << "the character stepped";
    }
}

} // namespace

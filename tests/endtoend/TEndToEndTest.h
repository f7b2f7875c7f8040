#pragma once
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <optional>
#include <gtest/gtest.h>
#include <QDir>
#include <QColor>
#include <QFile>
#include <QElapsedTimer>
#include <QResource>
#include <QTimer>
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

namespace velmo::endtoend {

using testsupport::waitUntil;
using tools::TLocalWorld;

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
inline const int GroundHue = tools::TSyntheticSpriteArt::grassColour().hsvHue();
inline const int PlayerCoatHue = shared::creatures::outfitColorToQColor(TLocalWorld::PlayerColours.m_Torso).hsvHue();
inline const int SkinHue = tools::TSyntheticSpriteArt::skinColour().hsvHue();
inline const int RopeHue = tools::TSyntheticSpriteArt::ropeColour().hsvHue();
// The recorded tutorial's guide wears a coat of this colour; the rat's bare skin is pink.
inline const int GuideCoatHue = shared::creatures::outfitColorToQColor(110).hsvHue();
inline const int RatSkinHue = tools::TSyntheticSpriteArt::ratSkinColour().hsvHue();

/// The real client program against the local world, as a player meets it, with what its
/// screens are read by.
class TEndToEndTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        m_Client.thaw(); // a test that failed while it held the client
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
    static QRect loginFormBand(const QImage &window) { return endtoend::loginFormBand(window); }
    /// A band lower down, which only the character list covers (not the box that asks to wait).
    static QRect characterListBand(const QImage &window) { return endtoend::characterListBand(window); }

    static bool isDialogGrey(QRgb pixel) { return TScreenAnalysis::isDialogGround(pixel); }

    /// Waits until a dialog covers the band and the band stays the same for a moment: the dialog
    /// is built and takes keys. A screen still starting up or busy may hold still for a moment
    /// too, so the dialog is looked for, not just a frame that stays.
    bool waitForDialogOver(QRect (*band)(const QImage &), QImage *frame = nullptr, int timeoutMs = StartUpMs)
    {
        return waitForDialogOver(band, QImage(), frame, timeoutMs);
    }

    /// The same for a dialog that comes over the game: the map's own ground may be as grey as a
    /// dialog under the band (the road through the middle of the world), and a client that has
    /// not yet drawn the dialog holds that still. The dialog is what covers most of the band
    /// the screen showed before it was asked for.
    bool waitForDialogOver(QRect (*band)(const QImage &), const QImage &before, QImage *frame = nullptr,
                           int timeoutMs = StartUpMs)
    {
        const auto covered = [&](const QImage &window) {
            const QRect area = band(window);
            const TScreenAnalysis screen(window);
            return screen.count(area, &TEndToEndTest::isDialogGrey) > area.width() * area.height() / 2 &&
                   (before.isNull() || changedPixels(window, before, area) > area.width() * area.height() / 2);
        };
        QImage settled;
        if (!waitForFrame([&](const TScreenAnalysis &screen) { return covered(screen.image()); }, nullptr,
                          timeoutMs) ||
            !waitForSettledFrame(&settled, timeoutMs, band) || !covered(settled)) {
            return false;
        }
        if (frame != nullptr) {
            *frame = settled;
        }
        return true;
    }

    /// Asks the client for a dialog while it is held where it is, as a machine too busy to give it
    /// a turn holds it, and lets it go while the test looks for the dialog: longer than a screen
    /// needs to count as settled, the dialog comes late.
    void askWhileHeld(const std::function<void()> &ask)
    {
        ASSERT_TRUE(m_Client.freeze());
        ask();
        QTimer::singleShot(3 * SettleMs, &m_HoldEnd, [this] { m_Client.thaw(); });
    }

    /// The pixels of the area that differ between two frames by more than a frame's noise.
    static int changedPixels(const QImage &window, const QImage &before, const QRect &area)
    {
        constexpr int ChannelTolerance = 6;
        const QRect clipped = area.intersected(window.rect()).intersected(before.rect());
        int changed = 0;
        for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
            for (int x = clipped.left(); x <= clipped.right(); ++x) {
                const QRgb now = window.pixel(x, y);
                const QRgb then = before.pixel(x, y);
                changed += std::abs(qRed(now) - qRed(then)) > ChannelTolerance ||
                           std::abs(qGreen(now) - qGreen(then)) > ChannelTolerance ||
                           std::abs(qBlue(now) - qBlue(then)) > ChannelTolerance;
            }
        }
        return changed;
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

    /// Waits until the character stands: the view no longer moves around it. A client starved of
    /// the processor draws its last steps late; only a view that never settles fails.
    bool waitForCharacterToStand() { return waitForSettledFrame(nullptr, StartUpMs, &TEndToEndTest::aroundThePlayer); }

    TLocalWorld m_World;
    endtoend::TClientProcess m_Client;
    /// Ends a hold of the client; a test that ends first takes the hold's end with it.
    QObject m_HoldEnd;
};

} // namespace velmo::endtoend

#include "TEndToEndTest.h"

namespace velmo::endtoend {
namespace {

// How often a held arrow asks for its step again once the keyboard's delay has passed, where the
// world has not walked the last.
constexpr int KeyRepeatMs = 50;

// The player changes their mind: a click six fields east, and while the character is on its way a
// click four fields below it. The walk east is cut and the character goes there; then an arrow
// key steps and a click walks. The world hangs from its first step on (it takes no step and its
// answers are held, as a server that stops for a moment) until the second click is made: however
// long the machine takes to click, the world is one field into the path, and the second click
// cuts a walk under way.
TEST_F(TEndToEndTest, ASecondClickDuringAWalkLeadsThereAndKeysAndClicksWalkAfterwards)
{
    using Point = shared::TCoordinate;
    ASSERT_NO_FATAL_FAILURE(enterStillWorldAsWanderer());

    const Point start = m_World.player().m_Position;
    const int firstStep = m_World.playerSteps().size();
    // The map keeps its place in the window; the view moves the fields through it.
    const TMapOnScreen map = mapOf(TScreenAnalysis(m_Client.grab()));
    ASSERT_TRUE(map.isValid());
    testsupport::TTestGameServer &server = m_World.gameServer();
    TLocalWorld &world = m_World;
    // Right after the world has taken the path and its first step.
    const QMetaObject::Connection stallAtThePath =
        QObject::connect(&server, &testsupport::TTestGameServer::clientMessageReceived, &server,
                         [&world](const QByteArray &message) {
                             if (!message.isEmpty() && static_cast<quint8>(message.at(0)) == GoPath) {
                                 world.stall(2 * StartUpMs);
                             }
                         });
    ASSERT_TRUE(m_Client.click(map.field(6, 0).center()));
    const bool walking = waitUntil([&] { return m_World.player().m_Position.getX() > start.getX(); }, StepMs);
    QObject::disconnect(stallAtThePath);
    ASSERT_TRUE(walking) << "the first click does not walk";
    // The client draws the world's first step, and the next one ahead of the world, and waits.
    ASSERT_TRUE(waitForCharacterToStand()) << "the character does not wait for the world";
    ASSERT_EQ(m_World.player().m_Position.getX(), start.getX() + 1) << "the world walks while it hangs";
    const int beforeSecondClick = server.clientMessages().size();
    const bool clicked = m_Client.click(map.field(0, 4).center());
    m_World.endStall();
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
    int furthestEast = start.getX();
    for (const tools::TLocalStep &step : m_World.playerSteps().mid(firstStep)) {
        furthestEast = std::max(furthestEast, step.m_To.getX());
    }
    EXPECT_LT(furthestEast, start.getX() + 6) << "the walk east was not cut";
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

// The player lets go of a held arrow while the machine gives the client no turn (a long frame, a
// busy core): when it runs again, the key's next step is due, the world's news of the step before
// is there to read, and so is the release. The release was first: no step leaves after it. Along
// the open ground about the start, and held toward the neighbour standing at 102,96, whom the
// world refuses to walk onto: the key asks again at the pace of its repeat.
TEST_F(TEndToEndTest, AnArrowLetGoWhileTheClientIsBusyWalksNoFurther)
{
    ASSERT_NO_FATAL_FAILURE(enterStillWorldAsWanderer());
    // The map keeps its place in the window; it is read here, at the start, where ground shows all
    // round. A few fields east the world's edge shows black at the map's right, which the reading
    // takes for the map's end: the fields it gives are too small, and a click meant below the
    // neighbour lands a field up and left of it.
    const TMapOnScreen map = mapOf(TScreenAnalysis(m_Client.grab()));
    ASSERT_TRUE(map.isValid());
    const auto isStep = [](int type) { return type == GoPath || (type >= GoNorth && type <= GoNorth + 8 && type != Stop); };
    const int stepMs = TLocalWorld::stepMsAt(TLocalWorld::PlayerBaseSpeed);
    // When the world last heard of a step, by its clock.
    qint64 lastStepHeardAt = 0;
    testsupport::TTestGameServer &server = m_World.gameServer();
    const QMetaObject::Connection hearing = QObject::connect(
        &server, &testsupport::TTestGameServer::clientMessageReceived, &server, [&](const QByteArray &message) {
            if (!message.isEmpty() && isStep(static_cast<quint8>(message.at(0)))) {
                lastStepHeardAt = m_World.clockMs();
            }
        });
    const auto letGoWhileFrozen = [&](const QString &key) {
        const QList<int> typesBefore = server.clientMessageTypes();
        const auto asksBefore = std::count_if(typesBefore.begin(), typesBefore.end(), isStep);
        ASSERT_TRUE(m_Client.keyDown(key));
        // Held past the keyboard's delay: the key asks for step after step.
        ASSERT_TRUE(waitUntil(
            [&] {
                const QList<int> types = server.clientMessageTypes();
                return std::count_if(types.begin(), types.end(), isStep) >= asksBefore + 4;
            },
            StepMs))
            << "holding " << key.toStdString() << " asks for no steps";
        ASSERT_TRUE(m_Client.freeze());
        const bool letGo = m_Client.keyUp(key);
        // The world walks what the client sent before it froze, and hears nothing for two of the
        // key's repeats: the key's next step is due.
        const bool walked = waitUntil(
            [&] {
                const qint64 lastStep = m_World.playerSteps().isEmpty() ? 0 : m_World.playerSteps().last().m_AtMs;
                return m_World.clockMs() >= std::max(lastStep + 2 * stepMs, lastStepHeardAt + 2 * KeyRepeatMs);
            },
            StepMs);
        const int sentBeforeThaw = server.clientMessages().size();
        ASSERT_TRUE(m_Client.thaw());
        ASSERT_TRUE(letGo && walked);
        ASSERT_TRUE(waitForCharacterToStand()) << "the character does not stand after " << key.toStdString();
        const QList<int> sent = typesSince(sentBeforeThaw);
        EXPECT_TRUE(std::none_of(sent.begin(), sent.end(), isStep))
            << "a step of " << key.toStdString() << " left after the key was let go";
    };
    for (const QString &key : {QStringLiteral("Right"), QStringLiteral("Left"), QStringLiteral("Right"),
                               QStringLiteral("Left")}) {
        ASSERT_NO_FATAL_FAILURE(letGoWhileFrozen(key));
    }
    const shared::TCoordinate belowTheNeighbour(102, 97, 7);
    // The arrows walked the character along its row as far as their repeats took it, which may
    // be further from the field below the neighbour than the map shows: it walks back along that
    // row by clicks within the map's reach first.
    constexpr int Reach = FieldsAcross / 2 - 1;
    for (int hop = 0; hop < 4 && std::abs(m_World.player().m_Position.getX() - belowTheNeighbour.getX()) > Reach;
         ++hop) {
        const shared::TCoordinate from = m_World.player().m_Position;
        const int dx = std::clamp(belowTheNeighbour.getX() - from.getX(), -Reach, Reach);
        const shared::TCoordinate along(from.getX() + dx, from.getY(), from.getZ());
        ASSERT_TRUE(m_Client.click(map.field(dx, 0).center()));
        ASSERT_TRUE(waitUntil([&] { return m_World.player().m_Position == along; }, StepMs))
            << "the click does not lead back along the row";
        ASSERT_TRUE(waitForCharacterToStand());
    }
    const shared::TCoordinate here = m_World.player().m_Position;
    ASSERT_TRUE(m_Client.click(map.field(belowTheNeighbour.getX() - here.getX(), belowTheNeighbour.getY() - here.getY())
                                   .center()));
    ASSERT_TRUE(waitUntil([&] { return m_World.player().m_Position == belowTheNeighbour; }, StepMs))
        << "the click does not lead below the neighbour";
    // A walk that passes the field on its way to another would end elsewhere.
    ASSERT_TRUE(waitForCharacterToStand());
    ASSERT_EQ(m_World.player().m_Position, belowTheNeighbour) << "the click led past the field below the neighbour";
    for (int release = 0; release < 3; ++release) {
        ASSERT_NO_FATAL_FAILURE(letGoWhileFrozen(QStringLiteral("Up")));
        EXPECT_EQ(m_World.player().m_Position, belowTheNeighbour) << "the world walked onto the neighbour";
    }
    QObject::disconnect(hearing);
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

// A newcomer told to open the clay pot on the road south-west of the start walks beside it by a
// click and clicks it, as the tutorial taught with its chest: the world is asked to open the pot,
// not to walk onto it, and its window shows the knife it holds among the sidebars.
TEST_F(TEndToEndTest, AClickOnTheClayPotBesideTheCharacterOpensIt)
{
    constexpr int UseObject = 130;
    ASSERT_NO_FATAL_FAILURE(enterStillWorldAsWanderer());
    // The pot lies three fields west and three south of the start; the road east of it is free.
    const shared::TCoordinate besideThePot(98, 103, 7);
    ASSERT_TRUE(m_Client.click(mapOf(TScreenAnalysis(m_Client.grab())).field(-2, 3).center()));
    ASSERT_TRUE(waitUntil([&] { return m_World.player().m_Position == besideThePot; }, StepMs))
        << "the click beside the pot does not walk there";
    ASSERT_TRUE(waitForCharacterToStand());

    const int beforeClick = m_World.gameServer().clientMessages().size();
    ASSERT_TRUE(m_Client.click(mapOf(TScreenAnalysis(m_Client.grab())).field(-1, 0).center()));
    const bool opened = waitUntil([&] { return typesSince(beforeClick).contains(UseObject); }, StepMs);
    const QList<int> sent = typesSince(beforeClick);
    ASSERT_TRUE(opened) << "the click on the pot does not open it; sent: "
                        << ::testing::PrintToString(std::vector<int>(sent.begin(), sent.end()));
    EXPECT_TRUE(waitForFrame(
        [](const TScreenAnalysis &screen) { return knifePixels(screen, sidebarSide(screen.image())) > 0; }))
        << "no window of the pot with its knife";
    m_Client.saveScreenshot(QStringLiteral("clay-pot-opened"));
    EXPECT_FALSE(sent.contains(GoPath)) << "the click on the pot walks";
    EXPECT_TRUE(m_World.player().m_Position == besideThePot) << "the character stepped";
}

// A player not sure the first click took clicks the character list's Ok three times, 120 ms
// apart, with the window large enough for the Ok to lie over the map of the game behind it. The
// world lets the character in at once, and the box that said "Connecting" goes before the burst
// ends: the game is entered, and the world hears no path from the clicks after the first. A click
// of its own there later walks.
TEST_F(TEndToEndTest, ABurstOfClicksOnTheCharacterListsOkEntersTheGameWithoutWalking)
{
    m_World.setAmbientActivity(false);
    ASSERT_TRUE(m_Client.start(m_World.configIni()));
    ASSERT_TRUE(m_Client.waitForWindow(StartUpMs)) << "the client shows no window";
    ASSERT_TRUE(m_Client.resize(QSize(1100, 850)));
    ASSERT_TRUE(endtoend::openCharacterList(m_Client)) << "no character list";
    ASSERT_TRUE(m_Client.keyClick(QStringLiteral("w")));

    // The list stands in the middle of the window, its Ok left of its Cancel at the right end of
    // its bottom row; both have the plain face of the dialogs' buttons.
    const auto isButtonFace = [](QRgb pixel) { return (pixel & 0xffffffU) == 0x57534dU; };
    QRect ok;
    ASSERT_TRUE(waitForFrame([&](const TScreenAnalysis &screen) {
        const QImage &window = screen.image();
        QVector<QRect> buttons =
            screen.groups({window.width() / 2, window.height() / 2, window.width() / 4, window.height() / 4},
                          isButtonFace);
        buttons.erase(std::remove_if(buttons.begin(), buttons.end(),
                                     [](const QRect &box) { return box.width() < 30 || box.height() < 14; }),
                      buttons.end());
        if (buttons.size() != 2 || buttons.first().top() != buttons.last().top()) {
            return false;
        }
        ok = buttons.first().left() < buttons.last().left() ? buttons.first() : buttons.last();
        return true;
    })) << "no Ok and Cancel on the character list";
    m_Client.saveScreenshot(QStringLiteral("character-list-ok"));

    const int before = m_World.gameServer().clientMessages().size();
    ASSERT_TRUE(m_Client.clickBurst(ok.center(), 3, 120));
    ASSERT_TRUE(waitUntil([&] { return m_World.gameServer().hasLogin(); }, StartUpMs)) << "the burst did not enter";
    ASSERT_NO_FATAL_FAILURE(waitForGameScreen());
    m_Client.saveScreenshot(QStringLiteral("character-list-burst"));
    ASSERT_TRUE(mapOf(TScreenAnalysis(m_Client.grab())).area().contains(ok.center()))
        << "the Ok does not lie over the map";

    // A line said now reaches the world after anything the burst sent.
    ASSERT_TRUE(m_Client.typeText(QStringLiteral("here")));
    ASSERT_TRUE(m_Client.keyClick(QStringLiteral("Return")));
    ASSERT_TRUE(waitUntil([&] { return serverHeard(Talk, "here"); }, StepMs)) << "the line did not reach the world";
    const QList<int> sent = typesSince(before);
    ASSERT_FALSE(sent.mid(0, sent.indexOf(Talk)).contains(GoPath)) << "a click of the burst walked";

    const int beforeClick = m_World.gameServer().clientMessages().size();
    ASSERT_TRUE(m_Client.click(ok.center()));
    EXPECT_TRUE(waitUntil([&] { return typesSince(beforeClick).contains(GoPath); }, StepMs))
        << "a click of its own on the map does not walk";
}

} // namespace
} // namespace velmo::endtoend

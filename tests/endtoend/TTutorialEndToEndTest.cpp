#include "TEndToEndTest.h"

namespace velmo::endtoend {
namespace {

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

} // namespace
} // namespace velmo::endtoend

/*
 * Follows the store's picture item from a key to the picture shown. Setting a key makes the item
 * ask its manager, which downloads and decodes; the item then shows the answer, the loading
 * picture once LoadingDelayMs has passed without one, or the error picture when there is nothing
 * to show. The tests steer this through the answer delays of a local server and by emptying the
 * manager's base URL, after which a new request fails at once. The last fixture puts the QML pager
 * with its two buttons on top of the same set-up.
 */
#include <vector>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QResource>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include "ShowQml.h"
#include "qmlcomponents/TDynamicallyLoadedImageQuickItem.h"
#include "shared/TDownloadPool.h"
#include "sprites/TSpritesheetDecompressorSynchronous.h"
#include "store/TDynamicallyLoadedImageManager.h"
#include "support/TEventLoop.h"
#include "support/TStoreImageServer.h"
#include "velmoshared/DisplayTexts.h"

using namespace velmo;
using qmlcomponents::TDynamicallyLoadedImageQuickItem;
using store::TDynamicallyLoadedImageManager;
using store::TImageRequest;
using testsupport::TStoreImageServer;
using testsupport::waitUntil;

namespace {

// Read on the first call, not before main(), and then kept. Comparing two QImages compares their
// contents, so an item's picture can be checked against this one even if it was loaded separately.
const QImage &loadingPicture()
{
    static const QImage picture(shared::texts::DynamicImageLoading);
    return picture;
}
const QImage &errorPicture()
{
    static const QImage picture(shared::texts::DynamicImageError);
    return picture;
}

// Samples the centre of the item's picture, not of the window, so it can be true before a frame is
// drawn. The null check comes first because a null image has no pixel to read.
bool shows(const TDynamicallyLoadedImageQuickItem &item, QColor color)
{
    const QImage &image = item.image();
    return !image.isNull() && image.pixelColor(image.width() / 2, image.height() / 2) == color;
}

/// A download pool that only notes what it is asked for: the test answers in its place.
class THeldDownloadPool : public shared::TDownloadPool
{
public:
    THeldDownloadPool() : TDownloadPool(1, nullptr) {}
    // Starts nothing, so no answer comes until the test emits success() itself.
    void download(const QUrl &url) override { m_Requested.push_back(url); }

    std::vector<QUrl> m_Requested;
};

/// A 64 x 64 image item on screen, loading through the client's kind of manager from the local
/// store image server.
class TDynamicallyLoadedImageQuickItemTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both pictures have to load and differ. Otherwise a check for one could pass with the
        // other, or with an item that has no picture at all.
        ASSERT_FALSE(loadingPicture().isNull());
        ASSERT_FALSE(errorPicture().isNull());
        ASSERT_NE(loadingPicture(), errorPicture());
        m_pManager = store::createDynamicallyLoadedImageManager();
        // Has to come before the first key, because without a base URL a request fails at once.
        m_pManager->setBaseUrl(m_Server.baseUrl());
        QString error;
        m_pContent = testsupport::showQml(m_View, R"(import QtQuick 2.5
            import com.dunmark.qmlcomponents 1.0
            DynamicallyLoadedImage { width: 64; height: 64 })",
                                          error);
        ASSERT_NE(m_pContent, nullptr) << error.toStdString();
        // The image item is itself the root of the QML text, so this points at the object
        // m_pContent owns.
        m_pItem = qobject_cast<TDynamicallyLoadedImageQuickItem *>(m_pContent.get());
        ASSERT_NE(m_pItem, nullptr);
        m_pItem->setDynamicallyLoadedImageManager(m_pManager.get());
    }

    /// Processes events until the item shows the colour; notes whether the loading picture
    /// showed on the way and how long it took.
    bool waitForColor(QColor color, bool *loadingShown = nullptr, qint64 *elapsedMs = nullptr, int timeoutMs = 5000)
    {
        QElapsedTimer clock;
        clock.start();
        const bool arrived = waitUntil(
            [&] {
                // Checked at each poll, ahead of the colour. The flag is set here but not cleared,
                // so the caller has to start it as false.
                if (loadingShown && m_pItem->image() == loadingPicture()) {
                    *loadingShown = true;
                }
                return shows(*m_pItem, color);
            },
            timeoutMs);
        if (elapsedMs) {
            *elapsedMs = clock.elapsed();
        }
        return arrived;
    }

    // Destroyed from the bottom up: the item and the view go before the manager, and the manager
    // before the server.
    TStoreImageServer m_Server;
    std::shared_ptr<TDynamicallyLoadedImageManager> m_pManager;
    QQuickView m_View;
    std::unique_ptr<QQuickItem> m_pContent;
    TDynamicallyLoadedImageQuickItem *m_pItem = nullptr;
};

TEST_F(TDynamicallyLoadedImageQuickItemTest, anAnswerBeforeTheDelayShouldNeverShowTheLoadingPicture)
{
    // The answer must come before the delay however busy the machine is: the download is held
    // and answered by the test before the event loop turns once.
    auto pPool = std::make_shared<THeldDownloadPool>();
    // Takes the place of the fixture's manager, whose downloads go to the server and would answer
    // in their own time.
    TDynamicallyLoadedImageManager manager(pPool, std::make_shared<sprites::TSpritesheetDecompressorSynchronous>());
    manager.setBaseUrl(m_Server.baseUrl());
    m_pItem->setDynamicallyLoadedImageManager(&manager);
    m_pItem->setImageKey("quick");
    // setImageKey() reaches the pool within the call, so the request is already noted here
    // although no event has been processed.
    ASSERT_EQ(pPool->m_Requested.size(), 1u);
    // The answer carries the very URL that was asked for, which ties it to the pending request.
    Q_EMIT pPool->success(pPool->m_Requested.front(), TStoreImageServer::png({64, 64}, Qt::green));
    bool loadingShown = false;
    ASSERT_TRUE(waitForColor(Qt::green, &loadingShown));
    EXPECT_FALSE(loadingShown);
    // Waits past the moment at which a loading timer left running would fire.
    testsupport::processEventsFor(TDynamicallyLoadedImageQuickItem::LoadingDelayMs + 100);
    EXPECT_TRUE(shows(*m_pItem, Qt::green)) << "the loading picture replaced the answer";
}

TEST_F(TDynamicallyLoadedImageQuickItemTest, aLateAnswerShouldShowTheLoadingPictureFromTheDelayOn)
{
    // The 400 ms have to stay above LoadingDelayMs, or blue would arrive before the loading
    // picture is due.
    m_Server.serve(64, "slow", {64, 64}, Qt::blue, 400);
    QElapsedTimer clock;
    // Started before the key is set, so the measured time cannot come out shorter than the item's
    // own delay.
    clock.start();
    m_pItem->setImageKey("slow");
    EXPECT_EQ(m_pItem->image(), errorPicture()); // nothing has been shown yet
    // -1 stands for not seen yet. Only the first sighting is recorded, while the polling goes on
    // until blue arrives.
    qint64 loadingFrom = -1;
    ASSERT_TRUE(waitUntil([&] {
        if (loadingFrom < 0 && m_pItem->image() == loadingPicture()) {
            loadingFrom = clock.elapsed();
        }
        return shows(*m_pItem, Qt::blue);
    }));
    ASSERT_GE(loadingFrom, 0) << "the loading picture never showed";
    EXPECT_GE(loadingFrom, TDynamicallyLoadedImageQuickItem::LoadingDelayMs);
}

// The old answer is due at 150 ms and the new one at 300 ms, so red arrives while the item still
// waits for blue and would show if any answer were taken. The count of two proves that the earlier
// request really reached the server.
TEST_F(TDynamicallyLoadedImageQuickItemTest, anAnswerForAnEarlierKeyShouldBeIgnored)
{
    m_Server.serve(64, "old", {64, 64}, Qt::red, 150);
    m_Server.serve(64, "new", {64, 64}, Qt::blue, 300);
    m_pItem->setImageKey("old");
    m_pItem->setImageKey("new");
    bool redShown = false;
    ASSERT_TRUE(waitUntil([&] {
        redShown = redShown || shows(*m_pItem, Qt::red);
        return shows(*m_pItem, Qt::blue);
    }));
    EXPECT_FALSE(redShown);
    EXPECT_EQ(m_Server.requestCount(), 2);
}

// No events are processed here. The signals are counted right after the calls, so the test depends
// on changes and failures being reported from within setImageKey().
TEST_F(TDynamicallyLoadedImageQuickItemTest, theSameKeyTwiceShouldChangeNothing)
{
    m_Server.serve(64, "k", {64, 64}, Qt::green, 300);
    QSignalSpy changed(m_pItem, &TDynamicallyLoadedImageQuickItem::propertyChanged);
    QSignalSpy failed(m_pManager.get(), &TDynamicallyLoadedImageManager::imageDownloadOrDecodingError);
    m_pItem->setImageKey("k");
    // A request sent again now would fail at once and show.
    m_pManager->setBaseUrl(QUrl());
    m_pItem->setImageKey("k");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(failed.count(), 0);
}

TEST_F(TDynamicallyLoadedImageQuickItemTest, hidingAndShowingWithAPendingRequestShouldSendNothingAgain)
{
    // 2000 ms outlast the hiding and showing, yet stay within the 5000 ms that waitForColor()
    // allows by default.
    m_Server.serve(64, "pending", {64, 64}, Qt::green, 2000);
    m_pItem->setImageKey("pending");
    // The first request has to reach the server before the base URL is emptied, so that only a
    // second one could fail.
    ASSERT_TRUE(waitUntil([&] { return m_Server.requestCount() == 1; }));
    QSignalSpy failed(m_pManager.get(), &TDynamicallyLoadedImageManager::imageDownloadOrDecodingError);
    m_pManager->setBaseUrl(QUrl()); // any request sent from now on fails at once
    m_pItem->setVisible(false);
    m_pItem->setVisible(true);
    EXPECT_EQ(failed.count(), 0);
    EXPECT_EQ(m_Server.requestCount(), 1);
    // The first request's answer still lands.
    EXPECT_TRUE(waitForColor(Qt::green));
}

TEST_F(TDynamicallyLoadedImageQuickItemTest, aShownPictureHiddenShouldTurnToLoadingAndBeAskedForAnewWhenShown)
{
    m_Server.serve(64, "k", {64, 64}, Qt::green);
    m_pItem->setImageKey("k");
    ASSERT_TRUE(waitForColor(Qt::green));
    // Hiding sends nothing by itself: the loading picture takes over after the usual delay while
    // the request count stays at 1.
    m_pItem->setVisible(false);
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(waitUntil([&] { return m_pItem->image() == loadingPicture(); }));
    EXPECT_GE(clock.elapsed(), TDynamicallyLoadedImageQuickItem::LoadingDelayMs);
    EXPECT_EQ(m_Server.requestCount(), 1);

    // The item holds the loading picture by now, so green can only come from a new answer.
    m_pItem->setVisible(true);
    EXPECT_TRUE(waitForColor(Qt::green));
    EXPECT_EQ(m_Server.requestCount(), 2);
}

// Fitting 100 x 80 to a width of 64 gives a height of 80 * 0.64 = 51.2, cut to 51. The 13 rows
// left over put the top at 13 / 2 = 6.5, cut to 6, and the last red row is 6 + 51 - 1 = 56.
TEST_F(TDynamicallyLoadedImageQuickItemTest, aLargerPictureShouldBeShrunkToFitAndCentred)
{
    m_Server.serve(64, "wide", {100, 80}, Qt::red);
    m_pItem->setImageKey("wide");
    ASSERT_TRUE(waitForColor(Qt::red));
    // Drawn 64 x 51 at (0, 6): red from row 6 to row 56, across the whole width.
    QImage grabbed;
    // The item can hold the picture before the window has drawn it, so the grab is repeated until
    // the centre turns red.
    ASSERT_TRUE(waitUntil([&] {
        grabbed = m_View.grabWindow();
        return grabbed.pixelColor(32, 32) == QColor(Qt::red);
    }));
    // (200, 200) lies outside the 64 x 64 item, so the test need not know the window's own colour.
    const QColor background = grabbed.pixelColor(200, 200);
    EXPECT_EQ(grabbed.pixelColor(32, 5), background);
    EXPECT_EQ(grabbed.pixelColor(32, 6), QColor(Qt::red));
    EXPECT_EQ(grabbed.pixelColor(32, 56), QColor(Qt::red));
    EXPECT_EQ(grabbed.pixelColor(32, 57), background);
    EXPECT_EQ(grabbed.pixelColor(0, 30), QColor(Qt::red));
    EXPECT_EQ(grabbed.pixelColor(63, 30), QColor(Qt::red));
    EXPECT_EQ(grabbed.pixelColor(64, 30), background);
}

TEST_F(TDynamicallyLoadedImageQuickItemTest, requestsThatCannotBeMadeShouldEndInTheirPictures)
{
    // m_Shown refers to the static pictures, which outlive the table. The 48 x 48 row counts one
    // request although the server sees none: it fails within the call, before anything is sent,
    // and the error signal is what gets counted.
    const struct
    {
        const char *m_Label;
        QString m_Key;
        QSizeF m_Size;
        bool m_WithManager;
        const QImage &m_Shown; ///< after the delay
        int m_Requests;        ///< sent to the manager
    } cases[] = {
        {"empty key", QString(), {64, 64}, true, errorPicture(), 0},
        {"no manager", QStringLiteral("k"), {64, 64}, false, loadingPicture(), 0},
        {"unserved size", QStringLiteral("k"), {48, 48}, true, errorPicture(), 1},
    };
    for (const auto &c : cases) {
        QQmlComponent component(m_View.engine());
        component.setData("import QtQuick 2.5\nimport com.dunmark.qmlcomponents 1.0\nDynamicallyLoadedImage {}",
                          QUrl());
        std::unique_ptr<QObject> created(component.create());
        auto *item = qobject_cast<TDynamicallyLoadedImageQuickItem *>(created.get());
        ASSERT_NE(item, nullptr);
        // The size goes in before the key, because the request that setImageKey() makes depends on
        // it.
        item->setSize(c.m_Size);
        item->setParentItem(m_View.contentItem());
        // A new spy each round starts from zero, though the rounds share one manager.
        QSignalSpy failed(m_pManager.get(), &TDynamicallyLoadedImageManager::imageDownloadOrDecodingError);
        if (c.m_WithManager) {
            item->setDynamicallyLoadedImageManager(m_pManager.get());
        }
        item->setImageKey(c.m_Key);
        EXPECT_EQ(failed.count(), c.m_Requests) << c.m_Label;
        testsupport::processEventsFor(TDynamicallyLoadedImageQuickItem::LoadingDelayMs + 100);
        EXPECT_EQ(item->image(), c.m_Shown) << c.m_Label;
    }
    EXPECT_EQ(m_Server.requestCount(), 0);
}

TEST_F(TDynamicallyLoadedImageQuickItemTest, anObjectOfAnotherClassShouldCountAsNoManager)
{
    QObject other;
    // Replaces the manager given in SetUp(). If the foreign object were merely ignored, the old
    // manager would stay and the first check would fail.
    m_pItem->setDynamicallyLoadedImageManager(&other);
    EXPECT_EQ(m_pItem->dynamicallyLoadedImageManager(), nullptr);
    m_pItem->setImageKey("k");
    testsupport::processEventsFor(50);
    EXPECT_EQ(m_Server.requestCount(), 0);
}

TEST(StorePicturesTest, picturesShouldBeInTheirResourcesAtTheirSizes)
{
    // The graphics pack once more under a root of its own, to tell its pictures from the program's.
    const QString pack = QDir(QCoreApplication::applicationDirPath()).filePath("graphics_resources.rcc");
    // Has to succeed, since without it no path exists under /packonly and the rows marked false
    // would prove nothing.
    ASSERT_TRUE(QResource::registerResource(pack, "/packonly"));
    const struct
    {
        const char *m_Path;
        QSize m_Size;
        bool m_InPack;
    } cases[] = {
        {"/images/dynamic/dynamic-image-loading.png", {32, 32}, false},
        {"/images/dynamic/dynamic-image-error.png", {32, 32}, false},
        {"/images/icon-goldcoin.png", {12, 12}, true},
        {"/images/icon-velmocoin.png", {12, 12}, true},
        {"/images/prey-bonus-rerolls-icon.png", {12, 12}, true},
        {"/images/skin/classic/button-storeimage-previous-up.png", {12, 20}, true},
        {"/images/skin/classic/button-storeimage-previous-down.png", {12, 20}, true},
        {"/images/skin/classic/button-storeimage-next-up.png", {12, 20}, true},
        {"/images/skin/classic/button-storeimage-next-down.png", {12, 20}, true},
    };
    for (const auto &c : cases) {
        const QString path = QString::fromLatin1(c.m_Path);
        // A missing or unreadable file gives a null QImage of size 0 x 0, so the size check covers
        // presence as well.
        EXPECT_EQ(QImage(":" + path).size(), c.m_Size) << c.m_Path;
        EXPECT_EQ(QFile::exists(":/packonly" + path), c.m_InPack) << c.m_Path;
    }
    // Needs the same file and root as the registration. Left in place, the second copy would stay
    // visible to later tests in the program.
    QResource::unregisterResource(pack, "/packonly");
}

/// The pager around the image item, as the store's views use it.
class DynamicallyLoadedMultiImageTest : public TDynamicallyLoadedImageQuickItemTest
{
protected:
    void SetUp() override
    {
        // Comes first because it supplies the view, its engine and the manager used below.
        TDynamicallyLoadedImageQuickItemTest::SetUp();
        QQmlComponent component(m_View.engine(),
                                QUrl(QStringLiteral("qrc:/qmlcomponents/DynamicallyLoadedMultiImage.qml")));
        m_pPager.reset(qobject_cast<QQuickItem *>(component.create()));
        ASSERT_NE(m_pPager, nullptr) << component.errorString().toStdString();
        m_pPager->setParentItem(m_View.contentItem());
        // Keeps the pager clear of the base fixture's own item, which covers 64 x 64 from the
        // origin.
        m_pPager->setPosition({100, 100});
        m_pPager->setSize({64, 64});
        // Passed as a plain QObject pointer, the type that the image item's own setter takes.
        m_pPager->setProperty("dynamicallyLoadedImageManager", QVariant::fromValue<QObject *>(m_pManager.get()));
        // Found by object name, like the two buttons below, so renaming any of them in the QML
        // breaks these tests.
        m_pImage = m_pPager->findChild<TDynamicallyLoadedImageQuickItem *>("dynamicallyLoadedImage");
        ASSERT_NE(m_pImage, nullptr);
    }
    bool buttonVisible(const char *name) const
    {
        // A button that is not found counts as not visible. isVisible() is also false when a
        // parent item is hidden.
        auto *button = m_pPager->findChild<QQuickItem *>(QString::fromLatin1(name));
        return button && button->isVisible();
    }
    void click(const char *name)
    {
        auto *button = m_pPager->findChild<QQuickItem *>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr);
        // Invokes clicked on the button directly, since the window is shown transparent for input
        // and no pointer is involved.
        QMetaObject::invokeMethod(button, "clicked");
    }

    // As a member of the derived fixture, the pager is destroyed before the view and the manager
    // it uses.
    std::unique_ptr<QQuickItem> m_pPager;
    TDynamicallyLoadedImageQuickItem *m_pImage = nullptr;
};

TEST_F(DynamicallyLoadedMultiImageTest, buttonsShouldPageThroughTheKeysAndANewListStartOver)
{
    EXPECT_EQ(m_pImage->dynamicallyLoadedImageManager(), m_pManager.get());
    m_pPager->setProperty("imageIdentifiers", QStringList{"a", "b", "c"});
    // Each step starts from the page the one before it left. A button is hidden when there is no
    // page on its side, so with three keys both show only on b.
    const struct
    {
        const char *m_Click; ///< before the check; null for none
        const char *m_Key;
        bool m_Previous;
        bool m_Next;
    } steps[] = {
        {nullptr, "a", false, true},
        {"nextImageButton", "b", true, true},
        {"nextImageButton", "c", true, false},
        {"previousImageButton", "b", true, true},
    };
    for (const auto &step : steps) {
        if (step.m_Click) {
            click(step.m_Click);
        }
        EXPECT_EQ(m_pImage->imageKey(), QString::fromLatin1(step.m_Key));
        EXPECT_EQ(buttonVisible("previousImageButton"), step.m_Previous) << step.m_Key;
        EXPECT_EQ(buttonVisible("nextImageButton"), step.m_Next) << step.m_Key;
    }
    // The steps end on b, index 1, which exists in the new list too. Showing x and not y therefore
    // proves that the index went back to 0.
    m_pPager->setProperty("imageIdentifiers", QStringList{"x", "y"});
    EXPECT_EQ(m_pPager->property("currentImageIndex").toInt(), 0);
    EXPECT_EQ(m_pImage->imageKey(), "x");
}

TEST_F(DynamicallyLoadedMultiImageTest, anEmptyListShouldShowTheErrorPictureAndNoButtons)
{
    // A filled list comes first, so the empty one has to clear a key and hide a button that was
    // visible.
    m_pPager->setProperty("imageIdentifiers", QStringList{"a", "b"});
    m_pPager->setProperty("imageIdentifiers", QStringList{});
    EXPECT_EQ(m_pImage->imageKey(), QString());
    EXPECT_FALSE(buttonVisible("previousImageButton"));
    EXPECT_FALSE(buttonVisible("nextImageButton"));
    // Waits out the delay to show that the loading picture does not take the error picture's
    // place.
    testsupport::processEventsFor(TDynamicallyLoadedImageQuickItem::LoadingDelayMs + 100);
    EXPECT_EQ(m_pImage->image(), errorPicture());
}

} // namespace

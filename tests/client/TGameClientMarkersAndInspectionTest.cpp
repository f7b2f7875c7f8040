#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QTest>
#include "TGameClientLoginTest.h"
#include "assetgenerator/TSyntheticSpriteArt.h"
#include "support/VisualDescendant.h"
#include "game/TGameActionRouter.h"
#include "game/TInternalGameActionRouter.h"
#include "gamewindow/dialogs/TEditMinimapMarkerDialogController.h"
#include "gamewindow/dialogs/TInspectObjectDialogController.h"
#include "input/actions/TGameActionInspectObject.h"
#include "input/actions/TGameActionShowDialogCreateMinimapMarker.h"
#include "minimap/TGameActionShowDialogEditMinimapMarker.h"
#include "input/actions/TLocationWorldMapCoordinateContext.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "qmlcomponents/TAppearanceInstanceSpriteViewerQuickItem.h"
#include "support/TWindowActivation.h"
#include "velmoprotobuf/minimapmarker.pb.h"

using namespace velmo;
using testsupport::waitUntil;

namespace {

namespace markerfile = protobuf::minimap;
constexpr int InspectObjectRequest = 205;

/// Markers and inspections in the client as it is wired for play, logged in to the test game
/// server.
class TGameClientMarkersAndInspectionTest : public clienttest::TGameClientLoginTest
{
protected:
    /// The marker file as the client last wrote it.
    markerfile::MinimapMarkerFileContent markerFile() const
    {
        markerfile::MinimapMarkerFileContent content;
        QFile file(m_Layout.path(QStringLiteral("minimap/minimapmarkers.bin")));
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.readAll();
            content.ParseFromArray(bytes.constData(), bytes.size());
        }
        return content;
    }
    /// True once the file holds exactly one marker, on that field, with that symbol and text.
    bool fileHoldsOnly(quint16 x, quint16 y, quint8 z, quint32 Symbol, const std::string &Text) const
    {
        return waitUntil([&] {
            const auto content = markerFile();
            if (content.markers_size() != 1) {
                return false;
            }
            const markerfile::MinimapMarker &marker = content.markers(0);
            return marker.position().x() == x && marker.position().y() == y && marker.position().z() == z &&
                   marker.symbol_id() == Symbol && marker.description() == Text;
        });
    }
    /// What the minimap panel's context menu publishes when the player picks one of its entries.
    void pickFromMinimapMenu(std::shared_ptr<input::IGameAction> pAction)
    {
        m_pClient->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(std::move(pAction));
    }
    void key(Qt::Key Key)
    {
        ASSERT_TRUE(testsupport::activateWindow(window()));
        QTest::keyClick(&window(), Key);
    }
    void type(const QString &Text)
    {
        for (const QChar character : Text) {
            ASSERT_TRUE(testsupport::activateWindow(window()));
            QTest::keyClick(&window(), character.toLatin1());
        }
    }
    /// A picture of the window for a person to look at, when a folder for them is given.
    void leaveScreenshot(const QString &Name)
    {
        if (const QString folder = qEnvironmentVariable("VELMO_SCREENSHOT_DIR"); !folder.isEmpty()) {
            window().grabWindow().save(folder + QLatin1Char('/') + Name + QStringLiteral(".png"));
        }
    }
    QQuickItem *markerDialogPart(const char *Name) const
    {
        QQuickItem *pView = m_pClient->getEditMinimapMarkerDialogController()->getDialogItem();
        return testsupport::visualDescendant(pView, QLatin1String(Name));
    }
    /// The marker dialog is up, its text field holding the text and having the focus.
    bool markerDialogShows(const QString &Text) const
    {
        return waitUntil([&] {
            QQuickItem *pField = markerDialogPart("enteredTextField");
            return isShown(m_pClient->getEditMinimapMarkerDialogController()) && pField &&
                   pField->property("text").toString() == Text && pField->hasActiveFocus();
        });
    }
};

TEST_F(TGameClientMarkersAndInspectionTest, AServersFlagAndThePlayersOwnMarkersLandInTheMarkerFile)
{
    ASSERT_NO_FATAL_FAILURE(enterWorldOnScreen());
    const qint64 beforeFlag = QDateTime::currentMSecsSinceEpoch();
    m_Server.sendMessages(testsupport::TWire{221}.coord(101, 99, 7).u8(7).str("Depot"));
    ASSERT_TRUE(fileHoldsOnly(101, 99, 7, 7, "Depot"));
    const qint64 flagTime = markerFile().markers(0).last_modified();
    EXPECT_GE(flagTime, beforeFlag) << "the server's flag carries the time it came";
    EXPECT_LE(flagTime, QDateTime::currentMSecsSinceEpoch());

    // The player's own marker on that field replaces the flag and carries the epoch.
    pickFromMinimapMenu(std::make_shared<input::TGameActionShowDialogCreateMinimapMarker>(shared::TCoordinate(101, 99, 7)));
    ASSERT_TRUE(markerDialogShows(QString()));
    type(QStringLiteral("Camp"));
    key(Qt::Key_Return);
    ASSERT_TRUE(fileHoldsOnly(101, 99, 7, 0, "Camp"));
    EXPECT_EQ(markerFile().markers(0).last_modified(), 0);
    EXPECT_FALSE(isShown(m_pClient->getEditMinimapMarkerDialogController()));

    // Editing opens with the stored text; Escape leaves the marker as it is, Return stores the
    // change on the same field.
    const auto stored = m_pClient->getMinimapMarkerStorage()->marker({101, 99, 7});
    ASSERT_NE(stored, nullptr);
    pickFromMinimapMenu(std::make_shared<minimap::TGameActionShowDialogEditMinimapMarker>(*stored));
    ASSERT_TRUE(markerDialogShows(QStringLiteral("Camp")));
    type(QStringLiteral("er"));
    key(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !isShown(m_pClient->getEditMinimapMarkerDialogController()); }));
    pickFromMinimapMenu(std::make_shared<minimap::TGameActionShowDialogEditMinimapMarker>(*stored));
    ASSERT_TRUE(markerDialogShows(QStringLiteral("Camp")));
    type(QStringLiteral(" 2"));
    QQuickItem *pSymbol = markerDialogPart("symbolButton12");
    ASSERT_NE(pSymbol, nullptr);
    ASSERT_TRUE(waitUntil([&] { return pSymbol->width() > 0; }));
    QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier,
                      pSymbol->mapToScene(QPointF(pSymbol->width() / 2, pSymbol->height() / 2)).toPoint());
    leaveScreenshot(QStringLiteral("client-edit-minimap-marker"));
    key(Qt::Key_Enter);
    EXPECT_TRUE(fileHoldsOnly(101, 99, 7, 12, "Camp 2"));
    EXPECT_FALSE(m_Server.clientMessageTypes().contains(221)) << "markers stay with the client";
    m_Server.closeClient();
}

TEST_F(TGameClientMarkersAndInspectionTest, AnInspectionTheServerAnswersShowsEveryObjectAtTwiceItsSize)
{
    using Catalogue = tools::TSyntheticAppearanceCatalogue;
    ASSERT_NO_FATAL_FAILURE(enterWorldOnScreen());
    const int before = m_Server.clientMessages().size();
    pickFromMinimapMenu(std::make_shared<input::TGameActionInspectObject>(
        std::make_shared<input::TLocationWorldMapCoordinateContext>(shared::TCoordinate(100, 100, 7))));
    ASSERT_TRUE(waitUntil([&] { return m_Server.clientMessageTypes().mid(before).contains(InspectObjectRequest); }));

    // A bag, then a rope with one imbuement and a detail.
    m_Server.sendMessages(testsupport::TWire{118}
                              .u8(0)
                              .u8(2)
                              .str("a bag")
                              .u16(Catalogue::ContainerObject)
                              .u8(0xFF)
                              .u8(0)
                              .u8(0)
                              .str("a rope")
                              .u16(Catalogue::MultiUseObject)
                              .u8(0xFF)
                              .u8(1)
                              .u16(3)
                              .u8(1)
                              .str("Weight")
                              .str("<b>1.5 oz</b>"));
    const auto pInspect = m_pClient->getInspectObjectDialogController();
    ASSERT_TRUE(waitUntil([&] { return isShown(pInspect); }));
    // The list's delegates are no QObject children of the dialog: they are found in the visual tree.
    std::vector<const qmlcomponents::TAppearanceInstanceSpriteViewerQuickItem *> pictures;
    ASSERT_TRUE(waitUntil([&] {
        pictures.clear();
        std::function<void(const QQuickItem *)> collect = [&](const QQuickItem *pItem) {
            for (const QQuickItem *pChild : pItem->childItems()) {
                const auto *pViewer = qobject_cast<const qmlcomponents::TAppearanceInstanceSpriteViewerQuickItem *>(pChild);
                if (pViewer && pViewer->objectName() == QLatin1String("inspectObjectSprite") && pViewer->isFilled()) {
                    pictures.push_back(pViewer);
                }
                collect(pChild);
            }
        };
        collect(pInspect->getDialogItem());
        return pictures.size() == 2;
    }));
    std::sort(pictures.begin(), pictures.end(), [](auto *a, auto *b) {
        return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
    });

    // Each synthetic object has an outline in a colour of its own: drawn twice its size, the
    // outline spans twice the box it has in the sprite, inside the picture's frame.
    const auto outlineOf = [](quint32 SpriteId) {
        const QImage sprite = tools::TSyntheticSpriteArt::draw(SpriteId, QSize(32, 32));
        const QRgb outline = tools::TSyntheticSpriteArt::outlineColour(SpriteId).rgb();
        QRect box;
        for (int y = 0; y < sprite.height(); ++y) {
            for (int x = 0; x < sprite.width(); ++x) {
                if (sprite.pixel(x, y) == outline) {
                    box |= QRect(x, y, 1, 1);
                }
            }
        }
        return std::make_pair(QColor(outline), box.size() * 2);
    };
    const std::pair<quint32, std::pair<QColor, QSize>> expected[] = {
        {Catalogue::ContainerObject, outlineOf(tools::TSyntheticSpriteArt::BagSprite)},
        {Catalogue::MultiUseObject, outlineOf(tools::TSyntheticSpriteArt::RopeSprite)}};
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        const auto *pViewer = pictures[index];
        EXPECT_EQ(pViewer->getFixedScaleFactor(), 2);
        // The dialog may still move while its lists settle: the picture is looked for where it is now.
        QRect area;
        QRect edge;
        ASSERT_TRUE(waitUntil([&] {
            area = pViewer->mapRectToScene(pViewer->boundingRect()).toRect();
            const QImage pixels = window().grabWindow().copy(area);
            edge = QRect();
            for (int y = 0; y < pixels.height(); ++y) {
                for (int x = 0; x < pixels.width(); ++x) {
                    if (pixels.pixelColor(x, y) == expected[index].second.first) {
                        edge |= QRect(x, y, 1, 1);
                    }
                }
            }
            return !edge.isEmpty() && edge.size() == expected[index].second.second;
        })) << "object " << expected[index].first << ": edge " << edge.width() << " x " << edge.height() << " in "
            << area.width() << " x " << area.height();
    }

    leaveScreenshot(QStringLiteral("client-inspect-object"));

    // The server's detail stays text: escaped in the table, as it came in the clipboard text.
    const QObject *pRope = pInspect->getInspectObjectList().value(1);
    ASSERT_NE(pRope, nullptr);
    EXPECT_TRUE(pRope->property("objectInformation").toString().contains(QStringLiteral("&lt;b&gt;1.5 oz&lt;/b&gt;")));
    EXPECT_TRUE(pRope->property("clipboardReadyText").toString().endsWith(QStringLiteral("Weight: <b>1.5 oz</b>\n")));

    key(Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return !isShown(pInspect); }));
    EXPECT_TRUE(pInspect->getInspectObjectList().isEmpty());
    EXPECT_TRUE(m_Server.violations().isEmpty()) << m_Server.violations().join(", ").toStdString();
    m_Server.closeClient();
}

} // namespace

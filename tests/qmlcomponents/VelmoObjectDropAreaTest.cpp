/*
 * Checks which drop area a game-object drag reaches and what that area does with it. The fixture
 * loads nested areas from QML whose handlers count their events. Tests first ask findDropAreaAt
 * for the area under a scene point, then send drag events straight to an area and read its
 * counters back as properties. Lookup and delivery are thus checked separately, and both have to
 * respect the mime format.
 */
#include <gtest/gtest.h>
#include <QMimeData>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include "ShowQml.h"
#include "qmlcomponents/ItemLookup.h"
using namespace velmo::qmlcomponents;

namespace {

const QString GameObjectFormat = QStringLiteral("application/x-move-velmo-object");

/// An outer drop area holding an inner one, a disabled and an invisible one, each counting the
/// drag events it receives, as the drag-and-drop controller would reach them.
class VelmoObjectDropAreaTest : public ::testing::Test
{
protected:
    // A failed ASSERT here keeps the test body from running, so the helpers below can use
    // m_pContent without a null check.
    void SetUp() override
    {
        QString error;
        // The inner area covers scene points from 100 to 200 on both axes, and the disabled and
        // invisible ones sit side by side along the top edge. All three are children of the outer
        // area, which lies under each of them. Both counting areas accept a drop in their handler,
        // so an accepted drop means that a handler ran.
        m_pContent = velmo::testsupport::showQml(m_View, R"(import QtQuick 2.5
            import "qrc:/qmlcomponents"
            Item {
                width: 400; height: 300
                VelmoObjectDropArea {
                    objectName: "outer"; width: 400; height: 300
                    property int entries: 0; property int drops: 0; property point dropPoint
                    onEntered: ++entries
                    onDropped: { ++drops; dropPoint = Qt.point(drop.x, drop.y); drop.accept() }
                    VelmoObjectDropArea {
                        objectName: "inner"; x: 100; y: 100; width: 100; height: 100
                        property int entries: 0; property int moves: 0; property int drops: 0
                        property point dropPoint
                        onEntered: ++entries
                        onPositionChanged: ++moves
                        onDropped: { ++drops; dropPoint = Qt.point(drop.x, drop.y); drop.accept() }
                    }
                    VelmoObjectDropArea {
                        objectName: "disabled"; x: 250; y: 0; width: 50; height: 50; enabled: false
                    }
                    VelmoObjectDropArea {
                        objectName: "invisible"; x: 300; y: 0; width: 50; height: 50; visible: false
                    }
                }
            })",
                                                   error);
        ASSERT_NE(m_pContent, nullptr) << error.toStdString();
    }

    QQuickItem *area(const char *name) const { return m_pContent->findChild<QQuickItem *>(QString::fromLatin1(name)); }
    // Searches from the window's content item for an area taking the game-object format; the
    // result is null when none fits.
    QQuickItem *areaAt(QPointF scenePoint) const
    {
        return findDropAreaAt(scenePoint, m_View.contentItem(), {GameObjectFormat});
    }
    /// Enter, move and drop at Point of Area, as the controller plays a game-object drag.
    bool dragAndDrop(QQuickItem *target, QPointF scenePoint, const QString &format)
    {
        // The payload stays empty, as only the name of the format matters to these tests.
        QMimeData data;
        data.setData(format, QByteArray());
        // Drag events carry positions in the receiver's own coordinates: scene point (150, 160)
        // becomes (50, 60) in the inner area, whose corner is at (100, 100).
        const QPoint local = target->mapFromScene(scenePoint).toPoint();
        QDragEnterEvent enter(local, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        // The answers to the enter and move events are not looked at. All three events are sent
        // whatever the area replies, so a refusing area also has to turn down the drop itself.
        QCoreApplication::sendEvent(target, &enter);
        QDragMoveEvent move(local, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &move);
        QDropEvent drop(local, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &drop);
        return drop.isAccepted();
    }

    // Declared before the content, so the content is destroyed first, while its view still exists.
    QQuickView m_View;
    std::unique_ptr<QQuickItem> m_pContent;
};

TEST_F(VelmoObjectDropAreaTest, NestedAreasDeliverToTheInnerOneOnly)
{
    QQuickItem *inner = areaAt({150, 160});
    ASSERT_EQ(inner, area("inner"));
    EXPECT_TRUE(dragAndDrop(inner, {150, 160}, GameObjectFormat));
    EXPECT_EQ(inner->property("entries").toInt(), 1);
    EXPECT_EQ(inner->property("moves").toInt(), 1);
    EXPECT_EQ(inner->property("drops").toInt(), 1);
    EXPECT_EQ(inner->property("dropPoint").toPointF(), QPointF(50, 60));
    // The outer area contains the same point, so zero here shows that the inner area's events were
    // not passed up to its parent.
    EXPECT_EQ(area("outer")->property("entries").toInt(), 0);
    EXPECT_EQ(area("outer")->property("drops").toInt(), 0);

    EXPECT_EQ(areaAt({20, 20}), area("outer"));
}

TEST_F(VelmoObjectDropAreaTest, DisabledAndInvisibleAreasAreSkipped)
{
    // The point lies within the disabled area (x 250 to 300), and the next one within the
    // invisible area (x 300 to 350). Skipping them does not end the search: the outer area beneath
    // is found instead of null.
    EXPECT_EQ(areaAt({260, 10}), area("outer"));
    EXPECT_EQ(areaAt({310, 10}), area("outer"));
}

TEST_F(VelmoObjectDropAreaTest, PlatformDragsWithoutTheGameObjectFormatAreRefused)
{
    QQuickItem *inner = area("inner");
    // Both the inner and the outer area cover this point, so null can only come from the format.
    EXPECT_EQ(findDropAreaAt({150, 150}, m_View.contentItem(), {QStringLiteral("text/uri-list")}), nullptr);
    // Goes round the lookup and sends the events directly, to show that the area refuses a foreign
    // format by itself and runs neither its entered nor its dropped handler.
    EXPECT_FALSE(dragAndDrop(inner, {150, 150}, QStringLiteral("text/uri-list")));
    EXPECT_EQ(inner->property("entries").toInt(), 0);
    EXPECT_EQ(inner->property("drops").toInt(), 0);
}

} // namespace

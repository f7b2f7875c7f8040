/*
 * Checks the lookups that walk a tree of Qt Quick items to find tutorial markers, target selection
 * areas and drop areas, and the creation of a marker from code. Marker order is tested on items
 * built in C++; the position lookups use scenes loaded from QML, so that z order, clipping,
 * visibility and drop keys act on real items. Each lookup has its own rules for what it skips: a
 * disabled marker is still collected, for example, while a disabled target area is passed over.
 */
#include <gtest/gtest.h>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include "qmlcomponents/ItemLookup.h"
#include "qmlcomponents/QmlComponentCreation.h"
#include "qmlcomponents/TTargetSelectionQuickItem.h"
#include "qmlcomponents/TTutorialMarkerQuickItem.h"
using namespace velmo::qmlcomponents;

namespace {

/// Deriving from the marker does not make an item a marker.
class TDerivedMarker : public TTutorialMarkerQuickItem
{
    Q_OBJECT
public:
    using TTutorialMarkerQuickItem::TTutorialMarkerQuickItem;
};

// The parent owns the new marker and is also its visual parent. A marker made with a null parent
// belongs to nobody.
TTutorialMarkerQuickItem *marker(QQuickItem *parent, int id, qreal z = 0)
{
    auto *item = new TTutorialMarkerQuickItem(parent);
    item->setMarkerID(id);
    item->setZ(z);
    return item;
}

// Keeps the order of the input, so comparing the result checks the sequence as well as the
// contents.
std::vector<int> ids(const std::vector<TTutorialMarkerQuickItem *> &markers)
{
    std::vector<int> result;
    for (const auto *item : markers) {
        result.push_back(item->markerID());
    }
    return result;
}

TEST(ItemLookupTest, MarkersAreCollectedTopMostFirstInnermostFirst)
{
    QQuickItem root;
    // A tree without markers and a null root both give an empty result.
    EXPECT_TRUE(findTutorialMarkerItems(&root).empty());
    EXPECT_TRUE(findTutorialMarkerItems(nullptr).empty());

    auto *low = marker(&root, 1, 1);
    auto *middle = marker(low, 2);
    marker(middle, 3);
    marker(&root, 4, 2);
    marker(&root, 5, 2); // equal z: the later child first
    auto *disabled = marker(&root, 6);
    disabled->setEnabled(false);
    auto *hidden = new QQuickItem(&root);
    hidden->setVisible(false);
    marker(hidden, 7, 5);
    auto *derived = new TDerivedMarker(&root);
    derived->setMarkerID(8);
    // Markers 5 and 4 lead with z 2. The branch with z 1 follows from the inside out as 3, 2, 1,
    // and the disabled marker 6 comes last with z 0. Marker 7 is left out despite its z of 5
    // because its parent is invisible, and 8 because its class is only derived.
    EXPECT_EQ(ids(findTutorialMarkerItems(&root)), (std::vector<int>{5, 4, 3, 2, 1, 6}));
    EXPECT_TRUE(findTutorialMarkerItems(marker(nullptr, 9)).empty()); // the root itself never counts
}

TEST(ItemLookupTest, MarkerIdChangesAreAnnouncedOnceAndViewsCanDeclareMarkers)
{
    TTutorialMarkerQuickItem item;
    QSignalSpy changed(&item, &TTutorialMarkerQuickItem::markerIDChanged);
    // The id starts at 0, so only the first change to 7 is announced; setting 0 or repeating 7 is
    // silent.
    item.setMarkerID(0);
    item.setMarkerID(7);
    item.setMarkerID(7);
    EXPECT_EQ(changed.count(), 1);
    // Without this flag the scene graph asks the item for no paint node, so a marker draws nothing
    // of its own.
    EXPECT_FALSE(item.flags().testFlag(QQuickItem::ItemHasContents));

    // Declared before the view so that the view is destroyed while its engine still exists.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.5\nimport com.dunmark.qmlcomponents 1.0\n"
                      "Item { Item { VelmoTutorialMarker { markerID: 12; width: 5; height: 5 } } }",
                      QUrl());
    std::unique_ptr<QObject> view(component.create());
    ASSERT_NE(view, nullptr) << component.errorString().toStdString();
    EXPECT_EQ(ids(findTutorialMarkerItems(qobject_cast<QQuickItem *>(view.get()))), std::vector<int>{12});
}

/// A scene of QML items, so that DropArea is the real one and geometry is laid out as in a view.
class TSceneTest : public ::testing::Test
{
protected:
    // The fixture owns the scene, and another load deletes the previous one, so pointers into it
    // must not be kept across calls. If the QML fails to load or its root is not an item, the test
    // is marked failed and nullptr is returned.
    QQuickItem *load(const char *qml)
    {
        QQmlComponent component(&m_Engine);
        component.setData(QByteArray("import QtQuick 2.5\nimport com.dunmark.qmlcomponents 1.0\n") + qml, QUrl());
        m_pScene.reset(qobject_cast<QQuickItem *>(component.create()));
        EXPECT_NE(m_pScene, nullptr) << component.errorString().toStdString();
        return m_pScene.get();
    }
    QString foundAt(qreal x, qreal y)
    {
        TTargetSelectionQuickItem *found = findTargetSelectionItemAt(QPointF(x, y), m_pScene.get());
        return found ? found->objectName() : QStringLiteral("none");
    }

    // Must stay ahead of the scene: members are destroyed in reverse, and the items have to go
    // before their engine.
    QQmlEngine m_Engine;
    std::unique_ptr<QQuickItem> m_pScene;
};

TEST_F(TSceneTest, TargetSelectionShouldFindTheTopMostVisibleEnabledArea)
{
    load(R"(Item {
        width: 400; height: 100
        VelmoTargetSelection { objectName: "high"; z: 2; width: 50; height: 50 }
        VelmoTargetSelection { objectName: "low"; z: 1; width: 50; height: 50 }
        VelmoTargetSelection { objectName: "first"; x: 100; width: 50; height: 50 }
        VelmoTargetSelection { objectName: "later"; x: 100; width: 50; height: 50 }
        Item {
            x: 200; width: 20; height: 20; clip: true
            VelmoTargetSelection { objectName: "clipped"; width: 80; height: 80 }
        }
        VelmoTargetSelection { objectName: "below"; x: 300; width: 50; height: 50 }
        VelmoTargetSelection { objectName: "disabled"; x: 300; width: 50; height: 50; enabled: false }
        Item {
            x: 300; y: 60; width: 50; height: 40; visible: false
            VelmoTargetSelection { objectName: "hidden"; width: 50; height: 40 }
        }
    })");
    // The clipping parent spans x 200 to 220 and its child 200 to 280, so 210 hits and 250 misses.
    // At 310 the later, disabled area is passed over for the one beneath. The last point, 60, lies
    // in the gap between the areas ending at 50 and starting at 100.
    const struct
    {
        qreal m_X;
        qreal m_Y;
        const char *m_Found;
    } cases[] = {
        {10, 10, "high"},                        // higher z wins
        {110, 10, "later"},                      // equal z: the later child
        {210, 10, "clipped"}, {250, 10, "none"}, // the child reaches here, its clipping parent does not
        {310, 10, "below"},   {310, 70, "none"}, {60, 10, "none"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(foundAt(c.m_X, c.m_Y), QString::fromLatin1(c.m_Found)) << c.m_X << "," << c.m_Y;
    }
    EXPECT_EQ(findTargetSelectionItemAt(QPointF(10, 10), nullptr), nullptr);
}

TEST_F(TSceneTest, DropAreaShouldBeTheTopMostOneThatAcceptsTheDragKeys)
{
    QQuickItem *scene = load(R"(Item {
        width: 200; height: 100
        DropArea { objectName: "a"; width: 50; height: 50; keys: ["a"] }
        DropArea { objectName: "b"; width: 50; height: 50; keys: ["b"] }
        DropArea { objectName: "none"; x: 100; width: 50; height: 50 }
        VelmoTargetSelection { objectName: "notADropArea"; x: 150; width: 50; height: 50 }
    })");
    // Areas "a" and "b" overlap with equal z, so "b" is on top and wins whenever the keys allow
    // it. One matching key is enough, as with "x" and "a". The area without keys is found only by
    // a drag without keys. An empty name means nothing was found, since "none" is the name of an
    // area here.
    const struct
    {
        qreal m_X;
        QStringList m_Keys;
        const char *m_Found;
    } cases[] = {
        {10, {"a"}, "a"},                                         // under "b", which does not take it
        {10, {"b"}, "b"}, {10, {"x", "a"}, "a"}, {10, {"A"}, ""}, // keys compare case-sensitively
        {10, {}, "b"},                                            // a drag without keys: any area
        {110, {"a"}, ""}, {110, {}, "none"},     {160, {}, ""},
    };
    for (const auto &c : cases) {
        QQuickItem *found = findDropAreaAt(QPointF(c.m_X, 10), scene, c.m_Keys);
        EXPECT_EQ(found ? found->objectName() : QString(), QString::fromLatin1(c.m_Found))
            << c.m_X << " " << c.m_Keys.join(',').toStdString();
    }
}

TEST_F(TSceneTest, CreatedMarkerShouldCarryItsIdAndAnnounceItOnlyWhenItDiffersFromTheDefault)
{
    // With id 7 the parent hears exactly one change, which requires the marker to be parented
    // before its id is set; in the reverse order the count would be 0. Id 0 equals the default and
    // stays silent.
    for (const int id : {7, 0}) {
        // The parent watches each child from the moment it arrives, as a view's binding would.
        QQuickItem *parent = load(R"(Item {
            property int announced: 0
            property var watched: null
            onChildrenChanged: if (children.length > 0 && watched !== children[0]) {
                watched = children[0]
                watched.markerIDChanged.connect(function() { announced++ })
            }
        })");
        // Released at the end of each round, before the next load deletes the parent it sits in.
        std::unique_ptr<TTutorialMarkerQuickItem> marker(createTutorialMarkerItem(id, &m_Engine, parent));
        EXPECT_EQ(marker->markerID(), id);
        EXPECT_EQ(marker->parentItem(), parent);
        EXPECT_EQ(marker->parent(), nullptr); // the caller owns it
        EXPECT_EQ(parent->property("announced").toInt(), id == 0 ? 0 : 1) << id;
        EXPECT_EQ(ids(findTutorialMarkerItems(parent)), std::vector<int>{id});
    }
}

} // namespace

#include "ItemLookupTest.moc"

/*
 * Checks the search that collects tutorial marker items from an item tree, and the marker item
 * itself. The first test builds a tree by hand and compares the ids in the order in which the
 * search returns them. The second loads a marker from QML and finds it with the same search. Two
 * helpers keep this short: one makes a marker under a parent, the other turns found markers into
 * ids.
 */
#include <gtest/gtest.h>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include "qmlcomponents/ItemLookup.h"
#include "qmlcomponents/QmlTypeRegistration.h"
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

TTutorialMarkerQuickItem *marker(QQuickItem *parent, int id, qreal z = 0)
{
    auto *item = new TTutorialMarkerQuickItem(parent);
    item->setMarkerID(id);
    item->setZ(z);
    return item;
}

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
    // Siblings go by falling z: 5 and 4 (z 2), then the branch of 1 (z 1), where the innermost 3
    // comes before 2 and 1, then 6 (z 0). Being disabled does not exclude 6; 7 is missing despite
    // its z of 5 because its parent is hidden.
    EXPECT_EQ(ids(findTutorialMarkerItems(&root)), (std::vector<int>{5, 4, 3, 2, 1, 6}));
    EXPECT_TRUE(findTutorialMarkerItems(marker(nullptr, 9)).empty()); // the root itself never counts
}

TEST(ItemLookupTest, MarkerIdChangesAreAnnouncedOnceAndViewsCanDeclareMarkers)
{
    TTutorialMarkerQuickItem item;
    QSignalSpy changed(&item, &TTutorialMarkerQuickItem::markerIDChanged);
    // The id is already 0, so this announces nothing; neither does the second 7.
    item.setMarkerID(0);
    item.setMarkerID(7);
    item.setMarkerID(7);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(item.flags().testFlag(QQuickItem::ItemHasContents));

    registerQmlTypes();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.5\nimport com.dunmark.qmlcomponents 1.0\n"
                      "Item { Item { VelmoTutorialMarker { markerID: 12; width: 5; height: 5 } } }",
                      QUrl());
    std::unique_ptr<QObject> view(component.create());
    ASSERT_NE(view, nullptr) << component.errorString().toStdString();
    // The marker sits below a plain item, so the search must descend through items that are no
    // markers.
    EXPECT_EQ(ids(findTutorialMarkerItems(qobject_cast<QQuickItem *>(view.get()))), std::vector<int>{12});
}

} // namespace

#include "ItemLookupTest.moc"

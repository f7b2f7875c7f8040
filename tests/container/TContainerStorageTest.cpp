/*
 * Checks how a container's page follows its absolute indexes, how the storage hands messages to
 * open containers, and what the renderer and the QML slot show of the result. Containers go into a
 * real storage and are changed through it or directly, while QSignalSpy objects count the
 * announcements. A spy has to exist before the step it observes, and its count runs on until it is
 * cleared. In a container, changes take absolute indexes but reads take places on the page, so the
 * expected numbers depend on the first index.
 */
#include <memory>
#include <vector>
#include <gtest/gtest.h>
#include <QSignalSpy>
#include "ContainerTestObjects.h"
#include "container/TContainer.h"
#include "container/TContainerRenderProvider.h"
#include "container/TContainerSlotQmlInformation.h"
#include "container/TContainerStorage.h"
#include "container/TInventoryContainer.h"

namespace velmo::container {
namespace {

using testobjects::plainObject;
using testobjects::stack;

// Calls plainObject() once per entry instead of filling the vector with copies of one pointer. The
// insertion test searches the page for one particular object and needs the entries to differ.
std::vector<TContainer::TObject> objects(std::size_t Count)
{
    std::vector<TContainer::TObject> result;
    for (std::size_t index = 0; index < Count; ++index) {
        result.push_back(plainObject());
    }
    return result;
}

// Total and OnPage are independent, so a test can describe a page that holds fewer objects than
// the container has. HasParent comes last here although the constructor takes it earlier, which
// matters when arguments are added.
std::shared_ptr<TContainer> container(TContainerID Id, quint32 Slots, quint32 Total, quint32 FirstIndex,
                                      std::size_t OnPage, bool Paginated = true, bool HasParent = false)
{
    return std::make_shared<TContainer>(Id, plainObject(testobjects::Catalogue::ContainerObject), "brown bag", Slots,
                                        HasParent, true, Paginated, Total, FirstIndex, objects(OnPage));
}

TEST(TContainerTest, pagesShouldFollowTheFirstIndexAndTheTotal)
{
    struct Case
    {
        quint32 slots, total, firstIndex;
        bool paginated;
        quint32 pages, current;
        bool first, last;
        quint32 next, previous;
    };
    // In the first row 45 objects in slots of 20 need 3 pages, and first index 20 gives page 20 /
    // 20 + 1 = 2 with neighbours at 40 and 0. On the last page the next index stays at the page's
    // own 40. An empty container still has one page, while an unpaginated one reports page 0 of 0
    // and counts as last but not as first.
    const Case cases[] = {
        {20, 45, 20, true, 3, 2, false, false, 40, 0},
        {20, 45, 40, true, 3, 3, false, true, 40, 20},
        {20, 0, 0, true, 1, 1, true, true, 0, 0},
        {20, 45, 0, false, 0, 0, false, true, 0, 0},
        // Without slots per page everything is one page, and nothing divides by zero.
        {0, 5, 0, true, 1, 1, true, true, 0, 0},
    };
    for (const Case &c : cases) {
        // The page is built without objects, which shows that the page numbers come from the
        // slots, the total and the first index alone.
        const auto pContainer = container(1, c.slots, c.total, c.firstIndex, 0, c.paginated);
        SCOPED_TRACE(::testing::PrintToString(std::vector<quint32>{c.slots, c.total, c.firstIndex}));
        EXPECT_EQ(pContainer->getNumberOfPages(), c.pages);
        EXPECT_EQ(pContainer->getCurrentPage(), c.current);
        EXPECT_EQ(pContainer->isFirstPage(), c.first);
        EXPECT_EQ(pContainer->isLastPage(), c.last);
        EXPECT_EQ(pContainer->getNextPageFirstIndex(), c.next);
        EXPECT_EQ(pContainer->getPreviousPageFirstIndex(), c.previous);
    }
    EXPECT_EQ(container(1, 20, 0, 0, 0)->getDisplayName(), "Brown Bag");
}

TEST(TContainerTest, insertingAndRemovingShouldKeepThePageAndTheTotalApart)
{
    // A full page of 20 on page 2: the 21st object drops off the page, the total grows.
    auto pContainer = container(1, 20, 45, 20, 20);
    // Reading uses the place on the page, so 19 is the last of the 20 objects, the one that the
    // insertion must push out.
    const auto pLast = pContainer->getObject(19);
    const auto pInserted = stack(7);
    // Absolute index 23 on a page starting at 20 is place 3, where the object is read back below.
    pContainer->insertObject(23, pInserted);
    EXPECT_EQ(pContainer->getNumberOfObjectsOnPage(), 20u);
    EXPECT_EQ(pContainer->getObject(3), pInserted);
    EXPECT_EQ(pContainer->getTotalNumberOfObjects(), 46u);
    const auto page = pContainer->getObjects();
    EXPECT_EQ(std::count(page.begin(), page.end(), pLast), 0);

    // An absolute index outside the shown page removes nothing from it.
    pContainer->removeObject(3);
    EXPECT_EQ(pContainer->getObject(3), pInserted);
    // Index 3 lies before this page, yet the object is gone from the container, so the total falls
    // from 46 to 45 while the page stays full.
    EXPECT_EQ(pContainer->getTotalNumberOfObjects(), 45u);
    // This time the index is on the page: 23 - 20 = 3. Nothing refills the end, so 19 objects
    // remain.
    pContainer->removeObject(23);
    EXPECT_NE(pContainer->getObject(3), pInserted);
    EXPECT_EQ(pContainer->getNumberOfObjectsOnPage(), 19u);

    // The server's indexes are not trusted: a change beyond the page's objects is ignored, an
    // insertion beyond them appends, and the total never wraps below 0.
    auto pSmall = container(2, 8, 1, 0, 1, false);
    pSmall->setObject(5, stack(3));
    EXPECT_EQ(pSmall->getNumberOfObjectsOnPage(), 1u);
    const auto pAppended = stack(4);
    // Index 6 is past the single object, so the new one lands directly behind it at place 1 and
    // leaves no gap.
    pSmall->insertObject(6, pAppended);
    EXPECT_EQ(pSmall->getObject(1), pAppended);
    // The page holds two objects, so the last two of the four removals meet an empty container. An
    // unsigned total lowered further would turn into a huge number.
    for (int i = 0; i < 4; ++i) {
        pSmall->removeObject(0);
    }
    EXPECT_EQ(pSmall->getTotalNumberOfObjects(), 0u);
    EXPECT_EQ(pSmall->getNumberOfObjectsOnPage(), 0u);
}

TEST(TContainerStorageTest, messagesShouldReachOnlyOpenContainersAndAnnounceThem)
{
    TContainerStorage storage;
    QSignalSpy updated(&storage, &TContainerStorage::containerUpdated);
    QSignalSpy removed(&storage, &TContainerStorage::containerRemoved);
    storage.addContainer(container(3, 20, 20, 0, 20));
    // Opening id 3 again is announced like a first opening: the second signal also carries true as
    // its second argument, whereas changes to the contents carry false.
    storage.addContainer(container(3, 20, 20, 0, 20));
    ASSERT_EQ(updated.count(), 2);
    EXPECT_EQ(updated.at(1).at(1).toBool(), true);

    // Creating without an object only raises the total: the new object lies on another page.
    storage.createObjectInContainer(3, 25, nullptr);
    EXPECT_EQ(storage.getContainer(3)->getTotalNumberOfObjects(), 21u);
    EXPECT_EQ(storage.getContainer(3)->getNumberOfObjectsOnPage(), 20u);
    const auto pNext = stack(9);
    // Removing place 0 moves the others up by one, and the object sent along fills the freed last
    // place 19. The page therefore stays full although its first object has gone.
    storage.deleteObjectFromContainer(3, 0, pNext);
    EXPECT_EQ(storage.getContainer(3)->getObject(19), pNext);
    // Two openings, one creation and one deletion make four announcements, the creation included
    // although it changed just the total.
    EXPECT_EQ(updated.count(), 4);
    EXPECT_FALSE(updated.at(3).at(1).toBool());

    // Container 7 was never opened. Changes to it and its removal must pass silently, and asking
    // for its next page gives 0.
    updated.clear();
    storage.changeObjectInContainer(7, 0, stack(2));
    storage.deleteObjectFromContainer(7, 0, nullptr);
    storage.createObjectInContainer(7, 0, stack(2));
    storage.removeContainer(7);
    EXPECT_EQ(updated.count(), 0);
    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(storage.getNextPageFirstIndex(7), 0u);
    storage.removeContainer(3);
    EXPECT_EQ(removed.count(), 1);
}

// With 0, 1 and 3 taken the gap at 2 is found before 4. Once no id is free the answer is 31, an id
// already in use, so opening a container under it replaces the one there.
TEST(TContainerStorageTest, theFreeIdShouldBeTheLowestUnusedOrTheHighest)
{
    TContainerStorage storage;
    for (const TContainerID id : {0, 1, 3}) {
        storage.addContainer(container(id, 4, 0, 0, 0));
    }
    EXPECT_EQ(storage.getFreeContainerID(), 2);
    // Ids 0, 1 and 3 are added a second time here, which is harmless because an id holds one
    // container. Afterwards no id up to HighestContainerID is free.
    for (unsigned id = 0; id <= HighestContainerID; ++id) {
        storage.addContainer(container(static_cast<TContainerID>(id), 4, 0, 0, 0));
    }
    EXPECT_EQ(storage.getFreeContainerID(), 31);
}

TEST(TContainerStorageTest, tutorialMarkersShouldLandOnTheirSlotsAndGoTogether)
{
    // The render provider below takes the storage as a shared pointer, so it cannot live directly
    // on the stack as in the other tests.
    const auto pStorage = std::make_shared<TContainerStorage>();
    TContainerStorage &storage = *pStorage;
    storage.addContainer(container(4, 8, 3, 0, 3));
    QSignalSpy updated(&storage, &TContainerStorage::containerUpdated);
    QSignalSpy inventoryChanged(storage.getInventoryContainer().get(), &TInventoryContainer::inventoryChanged);
    // The marker id comes first, then the container, then the slot. Slot number 255 ends up on
    // slot 0, while 2 is used as it is.
    storage.setContainerTutorialMarker(11, 4, 255);
    storage.setContainerTutorialMarker(12, 4, 2);
    storage.setInventoryTutorialMarker(13, 6);
    EXPECT_EQ(storage.getContainer(4)->getTutorialMarker(0), 11);
    EXPECT_EQ(storage.getContainer(4)->getTutorialMarker(2), 12);
    EXPECT_EQ(storage.getInventoryContainer()->getTutorialMarker(6), 13);
    EXPECT_EQ(updated.count(), 2);

    const TContainerRenderInfo info = TContainerRenderProvider(pStorage).getContainerRenderInfo(4, false);
    // The renderer gives an entry per slot, not per object: 8 entries for 3 objects.
    ASSERT_EQ(info.m_SlotRenderInfos.size(), 8u);
    EXPECT_EQ(info.m_SlotRenderInfos[0].m_TutorialMarkerID, 11);
    EXPECT_EQ(info.m_SlotRenderInfos[2].m_TutorialMarkerID, 12);

    storage.removeAllTutorialMarkers();
    EXPECT_EQ(storage.getContainer(4)->getTutorialMarker(0), 0);
    EXPECT_EQ(storage.getInventoryContainer()->getTutorialMarker(6), 0);
    // One change came from setting the inventory marker and one from removing it. Container 4 had
    // two markers but is announced once for their removal, which takes its count from 2 to 3.
    EXPECT_EQ(inventoryChanged.count(), 2);
    EXPECT_EQ(updated.count(), 3);
}

TEST(TInventoryContainerTest, onlyARealChangeOfAKeptSlotShouldBeAnnounced)
{
    TInventoryContainer inventory;
    QSignalSpy changed(&inventory, &TInventoryContainer::inventoryChanged);
    const auto pHelmet = plainObject();
    inventory.setObject(1, pHelmet);
    inventory.setObject(1, pHelmet);
    EXPECT_EQ(changed.count(), 1);
    // Slots 12, 13 and 0 lie outside the kept ones, so the objects are dropped without a signal
    // and reading slot 12 gives null.
    inventory.setObject(12, plainObject());
    inventory.setObject(13, plainObject());
    inventory.setObject(0, plainObject());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(inventory.getObject(12), nullptr);
    // Emptying a filled slot is a real change. Emptying it again is not, so the count stops at 2.
    inventory.setObject(1, nullptr);
    inventory.setObject(1, nullptr);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(inventory.getObject(1), nullptr);
}

TEST(TInventoryContainerTest, countingShouldAddStacksAndStopAt255)
{
    TInventoryContainer inventory;
    inventory.setObject(5, stack(100));
    inventory.setObject(6, stack(100));
    inventory.setObject(10, plainObject());
    EXPECT_EQ(inventory.countObjectsOfType(testobjects::Catalogue::StackableObject), 200);
    EXPECT_EQ(inventory.countObjectsOfType(testobjects::Catalogue::GroundObject), 1);
    // Three stacks of 100 make 300, which is held at 255. Cut down to a byte it would come out as
    // 300 - 256 = 44.
    inventory.setObject(11, stack(100));
    EXPECT_EQ(inventory.countObjectsOfType(testobjects::Catalogue::StackableObject), 255);
}

TEST(TContainerRenderProviderTest, slotsShouldShowObjectsTheirAmountsAndEmptyPlaces)
{
    auto pStorage = std::make_shared<TContainerStorage>();
    std::vector<TContainer::TObject> page{stack(1), stack(2), plainObject()};
    // With 4 slots, 7 objects and first index 4 this is page 2 of 2, holding the remaining 3
    // objects. The fourth slot stays empty, which the loop below relies on.
    pStorage->addContainer(std::make_shared<TContainer>(5, plainObject(testobjects::Catalogue::ContainerObject), "bag", 4,
                                                        true, false, true, 7, 4, page));
    pStorage->getInventoryContainer()->setObject(2, stack(30));
    TContainerRenderProvider provider(pStorage);

    const TContainerRenderInfo info = provider.getContainerRenderInfo(5, true);
    EXPECT_EQ(info.m_Caption, "Bag");
    EXPECT_EQ(info.m_NumberOfPages, 2u);
    EXPECT_EQ(info.m_CurrentPage, 2u);
    EXPECT_EQ(info.m_NumberOfFilledContainerSlots, 3u);
    EXPECT_TRUE(info.m_LevelUpButtonVisible);
    EXPECT_TRUE(info.m_IsNewContainer);
    EXPECT_NE(info.m_pIconSpriteInfo, nullptr);
    ASSERT_EQ(info.m_SlotRenderInfos.size(), 4u);
    // The amount appears from 2 upwards: a stack of one and an object that does not stack both get
    // an empty text.
    const QString texts[] = {"", "2", "", ""};
    for (std::size_t i = 0; i < 4; ++i) {
        const TContainerSlotRenderInfo &slot = info.m_SlotRenderInfos[i];
        // Slot ids are absolute, so this page shows 4 to 7. The empty slot 7 takes no drop, unlike
        // the empty inventory slot 3 further down.
        EXPECT_EQ(slot.m_SlotID, 4 + i);
        EXPECT_EQ(slot.m_Text, texts[i]);
        EXPECT_EQ(slot.m_HasObject, i < 3);
        EXPECT_EQ(slot.m_AcceptsDrop, i < 3);
        EXPECT_EQ(slot.m_pSpriteInfo != nullptr, i < 3);
        EXPECT_FALSE(slot.m_IsUpdatable);
    }

    const auto inventory = provider.getRenderInfo();
    ASSERT_EQ(inventory.size(), 11u);
    // Inventory entries are looked up by slot number: the stack put into slot 2 is found at 2.
    EXPECT_EQ(inventory.at(2).m_Text, "30");
    EXPECT_TRUE(inventory.at(2).m_HasObject);
    EXPECT_FALSE(inventory.at(3).m_HasObject);
    EXPECT_TRUE(inventory.at(3).m_AcceptsDrop);
}

} // namespace
} // namespace velmo::container

namespace velmo::container {
namespace {

TEST(TContainerSlotQmlInformationTest, onlyChangedValuesShouldBeAnnounced)
{
    TContainerSlotQmlInformation slot;
    QSignalSpy text(&slot, &TContainerSlotQmlInformation::textChanged);
    QSignalSpy sprite(&slot, &TContainerSlotQmlInformation::appearanceInstanceSpriteInfoWrapperChanged);
    QSignalSpy id(&slot, &TContainerSlotQmlInformation::slotIDChanged);
    QSignalSpy marker(&slot, &TContainerSlotQmlInformation::tutorialMarkerIDChanged);
    EXPECT_FALSE(slot.getAppearanceInstanceSpriteInfo().isValid());
    EXPECT_TRUE(slot.getBackgroundImage().isNull());

    const auto pObject = testobjects::stack(5);
    TContainerSlotRenderInfo info;
    info.m_SlotID = 4;
    info.m_pSpriteInfo = pObject->getCurrentSpriteInfo();
    info.m_Text = "5";
    info.m_HasObject = true;
    slot.setSlotRenderInfo(info);
    EXPECT_EQ(text.count(), 1);
    EXPECT_EQ(sprite.count(), 1);
    EXPECT_EQ(id.count(), 1);
    EXPECT_TRUE(slot.getAppearanceInstanceSpriteInfo().isValid());

    // The same picture again, or only another has-object flag, announces nothing.
    info.m_pSpriteInfo = pObject->getCurrentSpriteInfo();
    info.m_HasObject = false;
    slot.setSlotRenderInfo(info);
    // Changing the marker alone must raise its own signal and leave the text and sprite counts at
    // 1.
    info.m_TutorialMarkerID = 3;
    slot.setSlotRenderInfo(info);
    EXPECT_EQ(text.count(), 1);
    EXPECT_EQ(sprite.count(), 1);
    EXPECT_EQ(marker.count(), 1);
    // Losing the picture counts as a change too, and the wrapper becomes invalid again as it was
    // before the first update.
    info.m_pSpriteInfo.reset();
    slot.setSlotRenderInfo(info);
    EXPECT_EQ(sprite.count(), 2);
    EXPECT_FALSE(slot.getAppearanceInstanceSpriteInfo().isValid());
}

TEST(TContainerStorageTest, animatedObjectsShouldAdvanceWithTheFrame)
{
    TContainerStorage storage;
    // The container gets a copy of this vector, but the pointers in it lead to the same objects.
    // That is why page.front() shows the advance at the end.
    std::vector<TContainer::TObject> page{testobjects::plainObject(testobjects::Catalogue::AnimatedObject)};
    storage.addContainer(std::make_shared<TContainer>(1, nullptr, "bag", 4, false, true, false, 1, 0, page));
    storage.addContainer(container(2, 4, 1, 0, 1));
    storage.getInventoryContainer()->setObject(8, testobjects::plainObject(testobjects::Catalogue::AnimatedObject));
    // The spies start after the setup, so they count just the frame step. Container 2 holds
    // nothing animated and must stay quiet.
    QSignalSpy updated(&storage, &TContainerStorage::containerUpdated);
    QSignalSpy sprites(storage.getInventoryContainer().get(), &TInventoryContainer::inventorySpritesChanged);
    // Taken before the step and compared by content afterwards, since the object moves on to
    // another picture.
    const auto before = page.front()->getCurrentSpriteInfo();
    storage.updateForNextFrame(shared::TMilliseconds(5000));
    ASSERT_EQ(updated.count(), 1);
    EXPECT_EQ(updated.at(0).at(0).value<TContainerID>(), 1);
    EXPECT_FALSE(updated.at(0).at(1).toBool());
    EXPECT_EQ(sprites.count(), 1);
    EXPECT_FALSE(appearances::spriteInfosEqual(before, page.front()->getCurrentSpriteInfo()));
}

} // namespace
} // namespace velmo::container

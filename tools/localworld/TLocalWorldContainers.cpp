/*
 * Keeps the server's side of the clay pot, the equipment slots and the container windows, and
 * answers the client messages about them. handle picks the method by message type; use, browse and
 * up show a window through open, which also remembers what it showed. move looks up its source
 * with find and its target with destination, changes state through take and put once both are
 * accepted, and lets refresh send each window the difference. The pot is one list shared by its
 * windows, while objects on fields live in the map.
 */
#include "TLocalWorldContainers.h"
#include "TLocalWorldMap.h"
#include "TLocalWorldMessageReader.h"
#include "TLocalWorldTextMessage.h"
#include "assetgenerator/TSyntheticAppearanceCatalogue.h"
#include "support/TWire.h"

namespace velmo::tools {
namespace {

using Catalogue = TSyntheticAppearanceCatalogue;
using shared::TCoordinate;
using testsupport::TWire;

// Server message types.
constexpr int Container = 110;
constexpr int CloseContainer = 111;
constexpr int CreateInContainer = 112;
constexpr int DeleteInContainer = 114;
// The client's MoveObject has the same number; the direction of a message tells the two apart.
constexpr int SetInventory = 120;
constexpr int DeleteInventory = 121;

// Client message types.
constexpr quint8 MoveObject = 120;
constexpr quint8 UseObject = 130;
constexpr quint8 ClientCloseContainer = 135;
constexpr quint8 UpContainer = 136;
constexpr quint8 BrowseField = 203;

/// The x of a position that is no map field; its y then names an equipment slot, or with this
/// bit a container window.
constexpr int NotOnMap = 0xFFFF;
// A y of 5 names equipment slot 5, while 0x43 names window 3: the bit is tested first, then masked
// off to get the id.
constexpr int ContainerBit = 0x40;
constexpr int HighestContainerId = 31;

/// Objects a player picks up and puts down.
bool isLoose(quint16 typeId)
{
    // The pot is left out, so move refuses to carry it off although a browsing window lists it.
    return typeId == Catalogue::TutorialKnifeObject || typeId == Catalogue::WritableObject ||
           typeId == Catalogue::LiquidContainerObject;
}

// Takes an int so that the client's y can be checked before it is narrowed: 259 cut to a quint8
// would pass for the back slot, 3.
bool takesLooseObjects(int slot)
{
    return slot == TLocalWorldContainers::BackSlot || slot == TLocalWorldContainers::RightHandSlot ||
           slot == TLocalWorldContainers::LeftHandSlot;
}

/// Objects a browsing window shows: the loose ones and the pot.
bool isListed(quint16 typeId)
{
    return isLoose(typeId) || typeId == Catalogue::ContainerObject;
}

} // namespace

QVector<quint16> TLocalWorldContainers::startingPotContents()
{
    return {Catalogue::TutorialKnifeObject, Catalogue::WritableObject, Catalogue::LiquidContainerObject};
}

TLocalWorldContainers::TLocalWorldContainers(TLocalWorldMap &map, TSend send, TFieldChanged fieldChanged)
    : m_Map(map), m_Send(std::move(send)), m_FieldChanged(std::move(fieldChanged))
{
}

QByteArray TLocalWorldContainers::enter()
{
    // Windows end with the old login, whereas the pot and the equipment keep what they held.
    m_Windows.clear();
    TWire equipment;
    for (auto slot = m_Equipment.cbegin(); slot != m_Equipment.cend(); ++slot) {
        equipment.u8(SetInventory).u8(slot.key());
        TLocalWorldMap::writeObject(equipment, slot.value());
    }
    return equipment.data();
}

// The message must hold at least its type byte. True means that the type belongs here, even if the
// request was then refused or ignored.
bool TLocalWorldContainers::handle(const QByteArray &message)
{
    TLocalWorldMessageReader reader(message);
    switch (static_cast<quint8>(message.at(0))) {
    case UseObject:
        use(reader);
        return true;
    case MoveObject:
        move(reader);
        return true;
    case ClientCloseContainer:
        close(reader.u8());
        return true;
    case UpContainer:
        up(reader.u8());
        return true;
    case BrowseField: {
        const TCoordinate field = reader.coordinate();
        if (reader.isGood()) {
            browse(field);
        }
        return true;
    }
    default:
        return false;
    }
}

void TLocalWorldContainers::use(TLocalWorldMessageReader &reader)
{
    const TCoordinate position = reader.coordinate();
    const quint16 typeId = reader.u16();
    const quint8 index = reader.u8();
    const quint8 windowId = reader.u8();
    // The fields are read in message order and isGood is asked once after the last, so a message
    // cut short counts as no place and is refused.
    const std::optional<TPlace> place = reader.isGood() ? find(position, typeId, index) : std::nullopt;
    if (!place || typeId != Catalogue::ContainerObject) {
        refuse("You cannot use this object.");
        return;
    }
    if (windowId > HighestContainerId) {
        return;
    }
    // A second use of the pot from the map closes the window that shows it, as a server does.
    if (!place->m_FromWindow && m_Windows.contains(windowId) && m_Windows.value(windowId).m_ShowsPot) {
        close(windowId);
        return;
    }
    TWindow window;
    window.m_ShowsPot = true;
    window.m_Field = place->m_Field;
    // A pot used from within a browsing window gets a parent, so that up can turn the window back
    // into a view of that field.
    window.m_HasParent = place->m_FromWindow;
    open(windowId, window);
}

void TLocalWorldContainers::move(TLocalWorldMessageReader &reader)
{
    const TCoordinate position = reader.coordinate();
    const quint16 typeId = reader.u16();
    const quint8 index = reader.u8();
    const TCoordinate target = reader.coordinate();
    reader.u8(); // the count: every loose object is a single piece
    const std::optional<TPlace> from = reader.isGood() ? find(position, typeId, index) : std::nullopt;
    if (!from || !isLoose(typeId)) {
        refuse("You cannot move this object.");
        return;
    }
    const std::optional<TPlace> to = destination(target);
    // TPlace's comparison leaves out m_Index, so a move within the pot or within one field changes
    // nothing. This comes before the checks for room: an object dropped on the hand that already
    // holds it would otherwise be refused because the slot is filled.
    if (!to || *to == *from) {
        return; // refused, or it lies there already
    }
    if (to->m_Slot != 0 && m_Equipment.contains(to->m_Slot)) {
        refuse("There is not enough room.");
        return;
    }
    if (to->m_InPot && m_Pot.size() >= PotSlots) {
        refuse("You cannot put more objects in this container.");
        return;
    }
    // Nothing has changed up to here, so a refusal leaves the object where it was. refresh waits
    // for both steps, so that windows are compared with the final state and not with one in which
    // the object is nowhere.
    take(*from);
    put(*to, typeId);
    refresh();
}

std::optional<TLocalWorldContainers::TPlace> TLocalWorldContainers::destination(const TCoordinate &target)
{
    // Into an equipment slot, into the pot (its window, or the field it stands on), or onto a
    // field (a browsing window's, or one of the map).
    TPlace to;
    if (target.getX() == NotOnMap && (target.getY() & ContainerBit) == 0) {
        if (!takesLooseObjects(target.getY())) {
            refuse("You cannot put the object there.");
            return std::nullopt;
        }
        to.m_Slot = static_cast<quint8>(target.getY());
    } else if (target.getX() == NotOnMap) {
        const int windowId = target.getY() & ~ContainerBit;
        // The range is tested before the lookup because m_Windows has quint8 keys: a y of 0x143
        // gives 259, which would be narrowed to window 3.
        if (windowId > HighestContainerId || !m_Windows.contains(windowId)) {
            refuse("You cannot put the object there.");
            return std::nullopt;
        }
        const TWindow &window = m_Windows[windowId];
        to.m_InPot = window.m_ShowsPot;
        to.m_Field = window.m_Field;
    } else {
        const QVector<quint16> objects = m_Map.objectsOn(target);
        to.m_InPot = objects.contains(static_cast<quint16>(Catalogue::ContainerObject));
        to.m_Field = target;
        if (!to.m_InPot && (objects.isEmpty() || objects.contains(static_cast<quint16>(Catalogue::WallObject)))) {
            refuse("There is not enough room.");
            return std::nullopt;
        }
    }
    return to;
}

// The place must come fresh from find, since m_Index is a position in the pot or the field's stack
// and goes stale when either changes. Taking from the pot sends nothing here; refresh tells its
// windows.
void TLocalWorldContainers::take(const TPlace &from)
{
    if (from.m_Slot != 0) {
        m_Equipment.remove(from.m_Slot);
        m_Send(TWire{DeleteInventory}.u8(from.m_Slot));
    } else if (from.m_InPot) {
        m_Pot.remove(from.m_Index);
    } else {
        QVector<quint16> objects = m_Map.objectsOn(from.m_Field);
        objects.remove(from.m_Index);
        // Stored before m_FieldChanged is called, so that a callback reading the map finds the new
        // stack.
        m_Map.setObjects(from.m_Field, objects);
        m_FieldChanged(from.m_Field);
    }
}

void TLocalWorldContainers::put(const TPlace &to, quint16 typeId)
{
    // The field comes last because a place in the pot has m_Field filled in too; testing it
    // earlier would drop the object beside the pot.
    if (to.m_Slot != 0) {
        m_Equipment.insert(to.m_Slot, typeId);
        TWire set{SetInventory};
        set.u8(to.m_Slot);
        TLocalWorldMap::writeObject(set, typeId);
        m_Send(set);
    } else if (to.m_InPot) {
        m_Pot.prepend(typeId); // a container takes new objects in front
    } else {
        m_Map.addObject(to.m_Field, typeId);
        m_FieldChanged(to.m_Field);
    }
}

void TLocalWorldContainers::browse(const TCoordinate &field)
{
    if (m_Map.objectsOn(field).isEmpty()) {
        refuse("You cannot browse this field.");
        return;
    }
    // The window that browses the field already, else the first free one.
    quint8 id = 0;
    // Stops at the first id that is free or browses this field: with 0 showing the pot and 1
    // another field, a free 2 is taken. If 0 to 30 are in use for other views, the loop ends at 31
    // and open replaces what that window showed.
    while (id < HighestContainerId && m_Windows.contains(id) &&
           (m_Windows.value(id).m_ShowsPot || !(m_Windows.value(id).m_Field == field))) {
        ++id;
    }
    TWindow window;
    window.m_Field = field;
    open(id, window);
}

void TLocalWorldContainers::close(quint8 id)
{
    // The client waits for the server's close even for a window the server does not know.
    m_Windows.remove(id);
    m_Send(TWire{CloseContainer}.u8(id));
}

void TLocalWorldContainers::up(quint8 id)
{
    if (!m_Windows.contains(id) || !m_Windows.value(id).m_HasParent) {
        return;
    }
    // The parent is not remembered but built anew from the field: with both flags left false, the
    // same id becomes a plain browsing window.
    TWindow parent;
    parent.m_Field = m_Windows.value(id).m_Field;
    open(id, parent);
}

std::optional<TLocalWorldContainers::TPlace> TLocalWorldContainers::find(const TCoordinate &position, quint16 typeId,
                                                                         quint8 index) const
{
    TPlace place;
    if (position.getX() == NotOnMap && (position.getY() & ContainerBit) == 0) {
        place.m_Slot = static_cast<quint8>(position.getY());
        const bool lies = takesLooseObjects(position.getY()) && m_Equipment.contains(place.m_Slot) &&
                          m_Equipment.value(place.m_Slot) == typeId;
        return lies ? std::optional<TPlace>(place) : std::nullopt;
    }
    if (position.getX() != NotOnMap) {
        // The client counts the stack its own way; the topmost object of the type is the one meant.
        place.m_Field = position;
        place.m_Index = m_Map.objectsOn(position).lastIndexOf(typeId);
        // Index 0 is the ground and -1 means that the type is absent; neither can be used or
        // moved. In a stack of grass, knife, book, knife, a knife is found at 3.
        return place.m_Index > 0 && isListed(typeId) ? std::optional<TPlace>(place) : std::nullopt;
    }
    const int windowId = position.getY() & ~ContainerBit;
    if (windowId > HighestContainerId || !m_Windows.contains(windowId)) {
        return std::nullopt;
    }
    const TWindow &window = m_Windows[windowId];
    const int slot = position.getZ();
    Q_UNUSED(index) // without pages the slot says it all
    const QVector<quint16> shown = contents(window);
    // The type is compared as well as the slot, because the window's contents may have changed
    // after the client sent its message, leaving another object in that slot.
    if (slot >= shown.size() || shown.at(slot) != typeId) {
        return std::nullopt;
    }
    place.m_InPot = window.m_ShowsPot;
    place.m_Field = window.m_Field;
    // A browsing window's slot counts listed objects from the top, not stack positions. On grass,
    // pot, torch, knife the listed indices are 3 and 1, as the torch is skipped, so slot 1 is the
    // pot at index 1.
    place.m_Index = window.m_ShowsPot ? slot : listedOn(window.m_Field).at(slot);
    place.m_FromWindow = true;
    return place;
}

void TLocalWorldContainers::open(quint8 id, TWindow window)
{
    // Filled before the message is built, since containerMessage writes m_Shown, and kept as the
    // state refresh compares with.
    window.m_Shown = contents(window);
    m_Send(containerMessage(id, window));
    m_Windows.insert(id, window);
}

QVector<quint16> TLocalWorldContainers::contents(const TWindow &window) const
{
    if (window.m_ShowsPot) {
        return m_Pot;
    }
    const QVector<quint16> objects = m_Map.objectsOn(window.m_Field);
    QVector<quint16> listed;
    for (const int index : listedOn(window.m_Field)) {
        listed.append(objects.at(index));
    }
    return listed;
}

QVector<int> TLocalWorldContainers::listedOn(const TCoordinate &field) const
{
    const QVector<quint16> objects = m_Map.objectsOn(field);
    QVector<int> indices;
    // Topmost first, as the field's objects are looked at; at most one window full.
    for (int index = objects.size() - 1; index > 0 && indices.size() < PotSlots; --index) {
        if (isListed(objects.at(index))) {
            indices.append(index);
        }
    }
    return indices;
}

QByteArray TLocalWorldContainers::containerMessage(quint8 id, const TWindow &window) const
{
    TWire message{Container};
    message.u8(id);
    const QVector<quint16> ground = m_Map.objectsOn(window.m_Field);
    TLocalWorldMap::writeObject(message, window.m_ShowsPot || ground.isEmpty() ? Catalogue::ContainerObject : ground.first());
    message.str(window.m_ShowsPot ? "clay pot" : "browse field").u8(PotSlots);
    message.u8(window.m_HasParent ? 1 : 0).u8(1).u8(0); // updatable, without pages
    message.u16(window.m_Shown.size()).u16(0).u8(window.m_Shown.size());
    for (const quint16 typeId : window.m_Shown) {
        TLocalWorldMap::writeObject(message, typeId);
    }
    return message;
}

void TLocalWorldContainers::refresh()
{
    for (auto window = m_Windows.begin(); window != m_Windows.end(); ++window) {
        // A reference into the window, so m_Shown may be overwritten only after the comparisons
        // below.
        const QVector<quint16> &before = window->m_Shown;
        const QVector<quint16> after = contents(*window);
        int first = 0;
        while (first < before.size() && first < after.size() && before.at(first) == after.at(first)) {
            ++first;
        }
        // With knife, book, flask before and knife, flask after, first is 1 and the rest agrees
        // once the book is skipped, so slot 1 is deleted. An object put in front gives first 0 and
        // is created at slot 0.
        if (after.size() == before.size() - 1 && before.mid(first + 1) == after.mid(first)) {
            m_Send(TWire{DeleteInContainer}.u8(window.key()).u16(first).u16(0)); // nothing moves up
        } else if (after.size() == before.size() + 1 && after.mid(first + 1) == before.mid(first)) {
            TWire create{CreateInContainer};
            create.u8(window.key()).u16(first);
            TLocalWorldMap::writeObject(create, after.at(first));
            m_Send(create);
        } else if (after != before) {
            // Reached when one removal or insertion does not explain the change: a full browsing
            // window that loses an object while a ninth moves up still has eight. It is sent
            // whole, and m_Shown must be set first because containerMessage reads it.
            window->m_Shown = after;
            m_Send(containerMessage(window.key(), *window));
        }
        window->m_Shown = after;
    }
}

void TLocalWorldContainers::refuse(const char *text)
{
    m_Send(TLocalWorldTextMessage::message(TLocalWorldTextMessage::StatusSmall, text));
}

} // namespace velmo::tools

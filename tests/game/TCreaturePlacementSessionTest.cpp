/*
 * Checks that a creature stands exactly once on the map, in the right place of the right stack,
 * after the server has placed it again. Each case starts a new session, feeds it a small full map
 * and then one message that creates, changes or describes creature C. Fields are read back as
 * strings of names from bottom to top and compared with the stacks the server would have. A final
 * delete by stack position then tests whether client and server still count alike. Messages go
 * straight into the session's queue and their effect is checked right after, without waiting.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>
#include "CreateOnMapMessage.h"
#include "TGameSessionBaseTest.h"
#include "worldmap/WorldMapTestDoubles.h"
#include "appearances/TAppearanceType.h"
#include "appearances/TWorldMapAppearanceInstance.h"
#include "worldmap/TWorldMapField.h"

namespace velmo::game {
namespace {

using namespace sessiontest;
using namespace protobuf::protocol;
using worldmap::TWorldMapCoordinate;
using worldmap::testdoubles::setProtobufCoordinate;

// The first two fields of a full map around (100, 100, 7): creatures C and D stand on C's field,
// creature E on the field south of it, each field with a coin on top.
const TWorldMapCoordinate CreaturesField(92, 94, 7);
// The second field of the map data lies one step further south than the first, so the data runs
// along y before x.
const TWorldMapCoordinate SouthField(92, 95, 7);
// Together with the two described fields this accounts for 2016 fields of the map area.
constexpr quint32 FieldsAfterTheTwo = 2014;
constexpr quint32 GroundType = 100;
constexpr quint32 CoinType = 3031;
// Used in both directions: addObject turns a name into a creature id, and nameOf turns a creature
// of the session back into its name.
const std::vector<std::pair<quint32, std::string>> CreatureNames = {{30, "C"}, {31, "D"}, {32, "E"}};

/// An object of a map message, by the names the expected stacks use. A creature the session
/// does not know yet is introduced; one it knows is described as known.
void addObject(AppearanceInstance &Object, const std::string &Name, bool Known)
{
    for (const auto &[id, name] : CreatureNames) {
        if (name == Name) {
            Object.set_type_id(99);
            auto &creature = *Object.MutableExtension(CreatureData::creature_data);
            creature.set_creature_id(id);
            // A previous id equal to the creature's own refers to the creature the session already
            // has; 0 introduces it as new, although C may be known under the same id.
            creature.set_previous_creature_id(Known ? id : 0);
            creature.set_creature_type(ECreatureType_1);
            return;
        }
    }
    // Any name that is neither a creature nor "ground" becomes the coin, a misspelt one included.
    Object.set_type_id(Name == "ground" ? GroundType : CoinType);
}

// The names run from the bottom of the stack to the top, so the first one gets stack position 0.
// Known applies to all creatures of the stack.
void addField(MapArea &Area, std::initializer_list<std::string> Stack, bool Known)
{
    MapField &field = *Area.add_fields();
    for (const std::string &name : Stack)
        addObject(*field.add_objects(), name, Known);
}

std::shared_ptr<GameserverMessage> fullMapOf(std::initializer_list<std::string> CreaturesStack,
                                             std::initializer_list<std::string> SouthStack, bool Known)
{
    return envelope<GameserverMessageFullMap>([&](GameserverMessageFullMap &map) {
        setProtobufCoordinate(*map.mutable_position(), {100, 100, 7});
        addField(*map.mutable_map_area(), CreaturesStack, Known);
        addField(*map.mutable_map_area(), SouthStack, Known);
        // The skip count belongs to the last described field, index 1, so it can be set only after
        // both fields have been added.
        map.mutable_map_area()->mutable_fields(1)->set_skip_count(FieldsAfterTheTwo);
    });
}

// Known is captured by reference, which works because createOnMapMessage calls the function before
// it returns.
std::shared_ptr<GameserverMessage> createC(const TWorldMapCoordinate &Field, quint32 StackPosition, bool Known = true)
{
    return createOnMapMessage(Field, StackPosition, [&](AppearanceInstance &Object) { addObject(Object, "C", Known); });
}

// Puts C in the place of the object at StackPosition. That may be another object, such as the
// coin, or C itself.
std::shared_ptr<GameserverMessage> changeToC(const TWorldMapCoordinate &Field, quint32 StackPosition, bool Known = true)
{
    return envelope<GameserverMessageChangeOnMap>([&](GameserverMessageChangeOnMap &change) {
        setProtobufCoordinate(*change.mutable_position(), Field);
        change.set_stack_position(StackPosition);
        addObject(*change.mutable_object(), "C", Known);
    });
}

std::shared_ptr<GameserverMessage> fieldData(const TWorldMapCoordinate &Field, std::initializer_list<std::string> Stack)
{
    return envelope<GameserverMessageFieldData>([&](GameserverMessageFieldData &data) {
        setProtobufCoordinate(*data.mutable_position(), Field);
        // The creatures are described as known, because the full map at the start of each case has
        // introduced all three.
        addField(*data.mutable_map_area(), Stack, true);
    });
}

// Names the object by its field and stack position alone, so what gets removed depends on the
// client's stack matching the server's.
std::shared_ptr<GameserverMessage> deleteAt(const TWorldMapCoordinate &Field, quint32 StackPosition)
{
    return envelope<GameserverMessageDeleteOnMap>([&](GameserverMessageDeleteOnMap &remove) {
        setProtobufCoordinate(*remove.mutable_object_position()->mutable_position(), Field);
        remove.mutable_object_position()->set_stack_position(StackPosition);
    });
}

/// The server places creature C, whom the client knows, by one of its map messages. The
/// expected stacks are the server's, so that its later stack positions hit the same objects.
struct TPlacementCase
{
    const char *m_Name;
    // A function rather than a finished message, so that each case builds its message only when it
    // is about to be sent.
    std::function<std::shared_ptr<GameserverMessage>()> m_Message;
    // Written the way namesAt prints a stack: bottom to top, separated by single spaces.
    std::string m_CreaturesFieldAfter;
    std::string m_SouthFieldAfter;
};

class TCreaturePlacementSessionTest : public TGameSessionBaseTest
{
protected:
    /// A new session that has just received the map.
    void enterTheMap()
    {
        // A new session per case keeps figures and creatures of the previous case out; that is
        // also why the map introduces its creatures as unknown.
        m_pSession = makeInitializedSession();
        m_pSession->getProtocolMessageQueue()->enqueueGameserverMessage(
            fullMapOf({"ground", "C", "D", "coin"}, {"ground", "E", "coin"}, false));
        // A failing ASSERT leaves only this function, so the caller has to wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_EQ(namesAt(CreaturesField), "ground C D coin");
        ASSERT_EQ(namesAt(SouthField), "ground E coin");
    }
    void send(std::shared_ptr<GameserverMessage> pMessage)
    {
        m_pSession->getProtocolMessageQueue()->enqueueGameserverMessage(std::move(pMessage));
    }
    // Recognises a creature by the address of its figure, not by its id: the instance on the field
    // has to be the very one that the stored creature holds.
    std::string nameOf(const worldmap::IWorldMapAppearanceInstance &Instance) const
    {
        for (const auto &[id, name] : CreatureNames) {
            const auto pCreature = m_pSession->getCreatureStorage()->getCreature(id);
            if (pCreature && pCreature->getPlaceholderInstance().get() == &Instance)
                return name;
        }
        // A creature figure that belongs to none of the stored creatures was left behind on the
        // map. The name occurs in no expected stack, so the comparison fails and shows it.
        if (Instance.isCreatureInstance())
            return "stale-figure";
        const auto id = Instance.asAppearanceInstance()->getAppearanceType()->getId();
        return id == GroundType ? "ground" : id == CoinType ? "coin" : std::to_string(id);
    }
    std::string namesAt(const TWorldMapCoordinate &Coordinate) const
    {
        const auto pField = m_pSession->getWorldMapStorage()->getField(Coordinate);
        // Keeps a field that is not stored apart from a stored one without objects, which gives an
        // empty string.
        if (!pField)
            return "no field";
        std::string names;
        for (const auto &pInstance : pField->getAppearanceInstances())
            names += (names.empty() ? "" : " ") + nameOf(*pInstance);
        return names;
    }
    /// How often C's figure stands anywhere on the map.
    int figuresOfC() const
    {
        const auto pStorage = m_pSession->getWorldMapStorage();
        const auto pC = m_pSession->getCreatureStorage()->getCreature(30);
        int figures = 0;
        // Goes through the whole stored volume, so a second figure of C is also found outside the
        // two fields that are compared by name. C has to be in the creature storage, as its
        // pointer is used without a check.
        for (const auto &[coordinate, pField] : pStorage->getFieldsInVolume(pStorage->getStoredVolume())) {
            for (const auto &pInstance : pField->getAppearanceInstances())
                figures += pInstance == pC->getPlaceholderInstance() ? 1 : 0;
        }
        return figures;
    }

    std::shared_ptr<TTestSession> m_pSession;
};

// Cuts at the last space: "ground D C coin" becomes "ground D C". A stack of one object has no
// space and is returned whole.
std::string withoutTopObject(const std::string &Stack)
{
    return Stack.substr(0, Stack.rfind(' '));
}

// The added spaces let one search find C at either end of the stack too, as in "ground D C", and
// match it only as a whole name.
bool holdsC(const std::string &Stack)
{
    return (' ' + Stack + ' ').find(" C ") != std::string::npos;
}

// The start is "ground C D coin". To create C at position 2, the server counts ground 0, D 1, coin
// 2 without C, so C goes below the coin: "ground D C coin". Counting C where it stood would put it
// in front of D again. Changing the coin at position 2 follows the same count and gives "ground D
// C", whereas a change at position 1 meets C itself and leaves the order alone.
TEST_F(TCreaturePlacementSessionTest, aKnownCreatureShouldStandOnceWhereTheServerPlacesItAndTheStackCountAsTheServers)
{
    // The server counts a stack without the creature it creates or changes an object into;
    // where the server changes the creature itself, the creature is counted where it stands.
    const TPlacementCase cases[] = {
        {"created on its own field at its own place", [] { return createC(CreaturesField, 1); },
         "ground C D coin", "ground E coin"},
        {"created on its own field behind D", [] { return createC(CreaturesField, 2); },
         "ground D C coin", "ground E coin"},
        {"created on its own field by the stacking rule", [] { return createC(CreaturesField, 255); },
         "ground D C coin", "ground E coin"},
        {"created on the field south", [] { return createC(SouthField, 1); },
         "ground D coin", "ground C E coin"},
        {"introduced anew on its own field", [] { return createC(CreaturesField, 2, false); },
         "ground D C coin", "ground E coin"},
        {"introduced anew on the field south", [] { return createC(SouthField, 1, false); },
         "ground D coin", "ground C E coin"},
        {"changed in its own place", [] { return changeToC(CreaturesField, 1); },
         "ground C D coin", "ground E coin"},
        {"introduced anew in its own place", [] { return changeToC(CreaturesField, 1, false); },
         "ground C D coin", "ground E coin"},
        {"changed from the coin of its own field", [] { return changeToC(CreaturesField, 2); },
         "ground D C", "ground E coin"},
        {"changed from the coin of the field south", [] { return changeToC(SouthField, 2); },
         "ground D coin", "ground E C"},
        {"described in the data of its own field", [] { return fieldData(CreaturesField, {"ground", "D", "C", "coin"}); },
         "ground D C coin", "ground E coin"},
        {"described in the data of the field south", [] { return fieldData(SouthField, {"ground", "C", "E"}); },
         "ground D coin", "ground C E"},
        {"described on its own field in a full map",
         [] { return fullMapOf({"ground", "D", "C"}, {"ground", "E", "coin"}, true); },
         "ground D C", "ground E coin"},
        {"described on the field south in a full map",
         [] { return fullMapOf({"ground", "D", "coin"}, {"ground", "E", "C", "coin"}, true); },
         "ground D coin", "ground E C coin"},
    };
    for (const TPlacementCase &placement : cases) {
        SCOPED_TRACE(placement.m_Name);
        ASSERT_NO_FATAL_FAILURE(enterTheMap());
        send(placement.m_Message());

        EXPECT_EQ(namesAt(CreaturesField), placement.m_CreaturesFieldAfter);
        EXPECT_EQ(namesAt(SouthField), placement.m_SouthFieldAfter);
        // Catches a figure that stayed on the old field when C was placed on a new one.
        EXPECT_EQ(figuresOfC(), 1);
        const bool onItsOwnField = holdsC(placement.m_CreaturesFieldAfter);
        const TWorldMapCoordinate placedOn = onItsOwnField ? CreaturesField : SouthField;
        // The position kept by the creature has to agree with the field on which its figure
        // stands.
        EXPECT_EQ(m_pSession->getCreatureStorage()->getCreature(30)->getPosition(), placedOn);

        // The server removes the top object of the field it has C on, by its stack position.
        const std::string expected = onItsOwnField ? placement.m_CreaturesFieldAfter : placement.m_SouthFieldAfter;
        // The number of spaces is the index of the last name: "ground D C coin" has 3, and the
        // coin is at position 3. It is taken from the expected stack, since the server counts its
        // own stack and not the client's.
        const auto topPosition = static_cast<quint32>(std::count(expected.begin(), expected.end(), ' '));
        send(deleteAt(placedOn, topPosition));
        // If the client's stack had one object more or less, or another order, the delete would
        // hit the wrong object or none. In "ground D C" the top object is C itself, so "ground D"
        // remains.
        EXPECT_EQ(namesAt(placedOn), withoutTopObject(expected));
    }
}

} // namespace
} // namespace velmo::game

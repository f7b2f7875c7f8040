#pragma once
#include <vector>
#include <gtest/gtest.h>
#include <QtGlobal>
#include "support/TWire.h"
#include "velmoprotobuf/server-messages.pb.h"
#include "assetgenerator/TSyntheticAppearanceCatalogue.h"
namespace velmo::testsupport {

/// A field-data message whose objects carry the extra byte of the generated catalogue's special
/// types: a stack of 7 coins, a flask of liquid 5 and a torch in phase 2, then an ordinary
/// ground. Read without the catalogue's sets, the extra bytes shift every later field. Header
/// only, for the test programs that link the asset generator.
struct TSpecialObjectsOnWire
{
    static constexpr quint32 Count = 7;
    static constexpr quint32 LiquidType = 5;
    static constexpr quint32 AnimationPhase = 2;

    static QByteArray fieldData(quint16 x, quint16 y, quint8 z)
    {
        using Catalogue = tools::TSyntheticAppearanceCatalogue;
        constexpr quint8 NoExtraByte = 0xFF;
        TWire wire{105};
        wire.coord(x, y, z).u16(0);
        wire.u16(Catalogue::StackableObject).u8(NoExtraByte).u8(Count);
        wire.u16(Catalogue::LiquidContainerObject).u8(NoExtraByte).u8(LiquidType);
        wire.u16(Catalogue::AnimatedObject).u8(NoExtraByte).u8(AnimationPhase);
        wire.u16(Catalogue::GroundObject).u8(NoExtraByte);
        return wire.u16(0xFF00);
    }

    /// The objects of the field-data message in a translated message, in wire order.
    static std::vector<protobuf::protocol::AppearanceInstance>
    objectsOf(const protobuf::protocol::GameserverMessage &message)
    {
        std::vector<protobuf::protocol::AppearanceInstance> objects;
        if (message.HasExtension(protobuf::protocol::GameserverMessageFieldData::payload)) {
            const auto &area = message.GetExtension(protobuf::protocol::GameserverMessageFieldData::payload).map_area();
            for (const auto &field : area.fields()) {
                objects.insert(objects.end(), field.objects().begin(), field.objects().end());
            }
        }
        return objects;
    }

    /// The four objects, each with its own extra byte and nothing more.
    static void expectRead(const std::vector<protobuf::protocol::AppearanceInstance> &objects)
    {
        namespace proto = protobuf::protocol;
        using Catalogue = tools::TSyntheticAppearanceCatalogue;
        ASSERT_EQ(objects.size(), 4u);
        EXPECT_EQ(objects[0].type_id(), Catalogue::StackableObject);
        EXPECT_EQ(objects[0].GetExtension(proto::CumulativeObject::cumulative_object).count(), Count);
        EXPECT_EQ(objects[1].type_id(), Catalogue::LiquidContainerObject);
        EXPECT_EQ(objects[1].GetExtension(proto::LiquidObject::liquid_object).liquid_type(), LiquidType);
        EXPECT_EQ(objects[2].type_id(), Catalogue::AnimatedObject);
        EXPECT_EQ(objects[2].GetExtension(proto::AnimatedObject::animated_object).animation_phase(), AnimationPhase);
        EXPECT_EQ(objects[3].type_id(), Catalogue::GroundObject);
        EXPECT_FALSE(objects[3].HasExtension(proto::CumulativeObject::cumulative_object));
    }
};

} // namespace velmo::testsupport

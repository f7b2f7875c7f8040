/*
 * Builds protobuf appearances in memory and loads them into a real manager for the tests.
 * spriteInfo supplies the data that addFrameGroup stores, simpleAppearance combines the two, and
 * loadedManager serialises a finished catalogue before running both loading calls in order.
 */
#include "AppearanceTestSupport.h"
#include "appearances/TAppearancesManager.h"
#include <vector>

namespace velmo::appearances::test {

std::shared_ptr<sprites::TSpritesheetsMetadataManager> sampleSheets()
{
    auto pSheets = std::make_shared<sprites::TSpritesheetsMetadataManager>();
    // Both ends of a range count, so the sheets hold 144, 72 and 36 ids: half as many each time
    // the sprite area doubles.
    pSheets->addSpritesheet(QStringLiteral("a"), 1, 144, 0);
    pSheets->addSpritesheet(QStringLiteral("b"), 200, 271, 2);
    pSheets->addSpritesheet(QStringLiteral("c"), 300, 335, 3);
    return pSheets;
}

proto::SpriteInfo spriteInfo(std::initializer_list<quint32> pattern, std::initializer_list<quint32> spriteIds)
{
    // An initializer_list cannot be indexed, hence the copy. at() throws when fewer than four
    // sizes are given.
    const std::vector<quint32> sizes(pattern);
    proto::SpriteInfo info;
    info.set_pattern_width(sizes.at(0));
    info.set_pattern_height(sizes.at(1));
    info.set_pattern_depth(sizes.at(2));
    info.set_layers(sizes.at(3));
    // The number of ids is not checked against the product of the pattern sizes; the caller must
    // make them match.
    for (const quint32 id : spriteIds) {
        info.add_sprite_id(id);
    }
    return info;
}

void addFrameGroup(proto::Appearance &appearance, proto::FIXED_FRAME_GROUP role, const proto::SpriteInfo &info)
{
    proto::FrameGroup *pGroup = appearance.add_frame_group();
    pGroup->set_fixed_frame_group(role);
    *pGroup->mutable_sprite_info() = info;
}

proto::Appearance simpleAppearance(quint32 id, quint32 spriteId)
{
    proto::Appearance appearance;
    appearance.set_id(id);
    addFrameGroup(appearance, proto::FIXED_FRAME_GROUP_OBJECT_INITIAL, spriteInfo({1, 1, 1, 1}, {spriteId}));
    return appearance;
}

std::shared_ptr<TAppearancesManager> loadedManager(proto::Appearances catalogue)
{
    // Searching first keeps a test's own effect 13 and avoids a second entry with that id.
    bool hasEffect13 = false;
    for (const auto &effect : catalogue.effect())
        hasEffect13 = hasEffect13 || effect.id() == 13;
    if (!hasEffect13) {
        proto::Appearance effect = simpleAppearance(13, 1);
        *catalogue.add_effect() = effect;
    }
    auto pManager = std::make_shared<TAppearancesManager>();
    const std::string bytes = catalogue.SerializeAsString();
    pManager->loadAppearances(QByteArray(bytes.data(), static_cast<int>(bytes.size())), sampleSheets());
    pManager->completeLoading(sampleSheets().get());
    return pManager;
}

} // namespace velmo::appearances::test

#include "TAppearancesManager.h"
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <QException>
#include <QtConcurrent>
#include "velmoprotobuf/appearances.pb.h"
#include "velmoshared/GameTables.h"
#include "sprites/TSpritesheetsMetadataManager.h"
#include "appearances/AppearanceTypeConversion.h"

namespace velmo::appearances {
namespace {

namespace proto = protobuf::appearances;
using TTypesById = std::map<TAppearanceType::ID, TAppearanceType>;

constexpr TAppearanceType::ID SyntheticOutfitEffectId = 13;
constexpr qint32 SyntheticOutfitShift = 8;

/// Carries a conversion's text across the thread pool: the future would replace any exception
/// that is no QException by a QUnhandledException without text.
class TConversionError : public QException
{
public:
    explicit TConversionError(std::string text) : m_Text(std::move(text)) {}
    const char *what() const noexcept override { return m_Text.c_str(); }
    void raise() const override { throw *this; }
    TConversionError *clone() const override { return new TConversionError(*this); }

private:
    std::string m_Text;
};

TTypesById convertCategory(EAppearanceCategory category,
    const google::protobuf::RepeatedPtrField<proto::Appearance> &appearances,
    const sprites::TSpritesheetsMetadataManager &metadata)
{
    // A std::function: Qt 5's mapped() learns the result type from its result_type.
    const std::function<TAppearanceType(const proto::Appearance &)> convert = [category, &metadata](
                                                                               const proto::Appearance &appearance) {
        try {
            return convertAppearanceTypeFromProtobuf(category, appearance, metadata);
        } catch (const std::exception &error) {
            throw TConversionError("appearance " + std::to_string(appearance.id()) + ": " + error.what());
        }
    };
    TTypesById types;
    if (metadata.isThreadSafe()) {
        // The GUI thread waits here by design: nothing may use the types before they exist. A
        // conversion's exception comes back out of waitForFinished.
        QFuture<TAppearanceType> future = QtConcurrent::mapped(appearances.begin(), appearances.end(), convert);
        future.waitForFinished();
        // Results by index keep catalogue order, so a later duplicate id replaces an earlier one.
        for (int i = 0; i < future.resultCount(); ++i) {
            TAppearanceType type = future.resultAt(i);
            types[type.getId()] = std::move(type);
        }
    } else {
        for (const proto::Appearance &appearance : appearances) {
            TAppearanceType type = convert(appearance);
            types[type.getId()] = std::move(type);
        }
    }
    return types;
}

} // namespace

TAppearancesManager::TAppearancesManager()
    : m_pSpritesheetMapping(std::make_shared<TAppearanceTypeSpritesheetMapping>())
{
    for (const auto category : CategoriesInCreationOrder) {
        m_Types[category];
    }
}

void TAppearancesManager::loadAppearances(const QByteArray &data,
    std::shared_ptr<sprites::TSpritesheetsMetadataManager> pMetadata)
{
    proto::Appearances catalogue;
    // A torn or foreign file must not pass for a catalogue with fewer appearances.
    if (!catalogue.ParseFromArray(data.constData(), data.size())) {
        throw std::runtime_error("Failed to parse appearance catalogue");
    }
    const sprites::TSpritesheetsMetadataManager &metadata = *pMetadata;
    // All four first, so a conversion that fails leaves every category as it was.
    TTypesById effects = convertCategory(EAppearanceCategory::Effect, catalogue.effect(), metadata);
    TTypesById missiles = convertCategory(EAppearanceCategory::Missile, catalogue.missile(), metadata);
    TTypesById objects = convertCategory(EAppearanceCategory::Object, catalogue.object(), metadata);
    TTypesById outfits = convertCategory(EAppearanceCategory::Outfit, catalogue.outfit(), metadata);
    m_Types[EAppearanceCategory::Effect] = std::move(effects);
    m_Types[EAppearanceCategory::Missile] = std::move(missiles);
    m_Types[EAppearanceCategory::Object] = std::move(objects);
    m_Types[EAppearanceCategory::Outfit] = std::move(outfits);
    buildSpecialSets();
}

void TAppearancesManager::buildSpecialSets()
{
    QSet<TAppearanceType::ID> multiUse;
    multiUse.reserve(1200);
    QSet<TAppearanceType::ID> cumulative;
    cumulative.reserve(1000);
    QSet<TAppearanceType::ID> liquid;
    liquid.reserve(50);
    QSet<TAppearanceType::ID> animated;
    animated.reserve(2500);
    m_pMarketAppearances = std::make_shared<std::vector<TAppearanceType>>();
    m_pMarketAppearances->reserve(3000);
    for (const auto &[id, type] : m_Types[EAppearanceCategory::Object]) {
        if (type.marketProperties()) {
            m_pMarketAppearances->push_back(type);
        }
        if (type.isCumulative()) {
            cumulative.insert(id);
        }
        if (type.isLiquid()) {
            liquid.insert(id);
        }
        if (type.isAnimated()) {
            animated.insert(id);
        }
        if (type.isMultiUse()) {
            multiUse.insert(id);
        }
    }
    m_pSpecialAppearances = std::make_shared<TSpecialAppearancesForProtocolParsing>(cumulative, liquid, animated);
    m_pUseableAppearances = std::make_shared<TUseableAppearances>(multiUse);
}

void TAppearancesManager::completeLoading(sprites::TSpritesheetsMetadataManager *pMetadata)
{
    TAppearanceTypeSpritesInfo frames =
        getAppearanceType(EAppearanceCategory::Effect, SyntheticOutfitEffectId).spritesInfo(EFrameGroup::ObjectInitial);
    animation::TAnimationStaticData animation = frames.animationData();
    animation.setLoopKind(animation::EAnimationLoopKind::Infinite);
    animation.setSynchronised(true);
    frames.setAnimationData(animation);

    TAppearanceType builder;
    builder.setCategory(EAppearanceCategory::Outfit);
    builder.setShift(SyntheticOutfitShift, SyntheticOutfitShift);
    builder.setSpritesInfo(EFrameGroup::OutfitIdle, frames);
    TAppearanceType outfit;
    builder.finalize(outfit);
    m_Types[EAppearanceCategory::Outfit][0] = outfit;

    forEachAppearanceType(
        [this, pMetadata](const TAppearanceType &type) { m_pSpritesheetMapping->add(pMetadata, type); });
}

const TAppearanceType &TAppearancesManager::getAppearanceType(EAppearanceCategory category,
                                                              TAppearanceType::ID id) const
{
    const TTypesById &types = m_Types.at(category);
    const auto found = types.find(id);
    if (found == types.end()) {
        throw std::invalid_argument(QStringLiteral("The TAppearanceType::ID %1 does not exist in %2!")
                                        .arg(id)
                                        .arg(shared::tables::AppearanceCategoryNames.at(static_cast<int>(category)))
                                        .toStdString());
    }
    return found->second;
}

TSpecialAppearancesForProtocolParsing TAppearancesManager::getSpecialAppearancesForProtocolParsing() const
{
    return m_pSpecialAppearances ? *m_pSpecialAppearances : TSpecialAppearancesForProtocolParsing();
}

TUseableAppearances TAppearancesManager::getUseableAppearances() const
{
    return m_pUseableAppearances ? *m_pUseableAppearances : TUseableAppearances();
}

std::vector<TAppearanceType> TAppearancesManager::getMarketAppearances() const
{
    return m_pMarketAppearances ? *m_pMarketAppearances : std::vector<TAppearanceType>();
}

void TAppearancesManager::forEachAppearanceType(const std::function<void(const TAppearanceType &)> &function) const
{
    for (const auto &category : m_Types) {
        for (const auto &entry : category.second) {
            function(entry.second);
        }
    }
}

std::shared_ptr<TAppearanceTypeSpritesheetMapping> TAppearancesManager::getSpritesheetMapping() const
{
    return m_pSpritesheetMapping;
}

} // namespace velmo::appearances

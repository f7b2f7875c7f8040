/*
 * Turns the hints document into two outfits and one list of hints kept in time order. The
 * constructor checks each level of the JSON before reading it and throws on a mismatch, so no
 * half-read object comes into being. Playback then works on the list alone: the first hint not yet
 * triggered is the next to run, and skipping marks hints as triggered instead of removing them.
 * The hint objects are shared with the callers, so a hint triggered elsewhere counts as done here
 * as well.
 */
#include "TSessiondumpHints.h"
#include <algorithm>
#include <limits>
#include <stdexcept>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include "creatures/ICreatureOutfitFactory.h"
#include "velmoprotobuf/messages-common.pb.h"
#include "tutorial/SessiondumpHintFactory.h"
#include "tutorial/SessiondumpHintJson.h"
#include "tutorial/TSessiondumpHintBase.h"

namespace velmo::tutorial {
namespace {

TSessiondumpHintOutfit readOutfit(const QJsonObject &outfit)
{
    const auto number = [&outfit](const char *key) {
        return requireWholeNumber(outfit, QLatin1String(key), InvalidHintsDocumentText);
    };
    TSessiondumpHintOutfit result;
    // The cast keeps the low 16 bits, so an id of 65537 would be stored as 1.
    result.m_OutfitTypeId = static_cast<quint16>(number("id"));
    // Only the low byte of a colour or the addons counts.
    result.m_Head = static_cast<quint8>(number("head"));
    result.m_Torso = static_cast<quint8>(number("torso"));
    result.m_Legs = static_cast<quint8>(number("legs"));
    result.m_Detail = static_cast<quint8>(number("detail"));
    result.m_Addons = static_cast<quint8>(number("addons"));
    return result;
}

/// A key of "actions": a replay time written as a decimal unsigned 32-bit number.
qint64 readHintTime(const QString &key)
{
    static const QRegularExpression decimalDigits(QStringLiteral("^[0-9]+$"));
    bool ok = false;
    // Overflow shows here: 4294967295 is the last time accepted, and 4294967296 leaves ok false.
    // The pattern is tested as well because toUInt by itself would also take "+20".
    const uint time = key.toUInt(&ok, 10);
    if (!ok || !decimalDigits.match(key).hasMatch()) {
        throw std::invalid_argument(InvalidHintsTimestampText);
    }
    return static_cast<qint64>(time);
}

} // namespace

TSessiondumpHints::TSessiondumpHints(const QJsonDocument &document, const TSessiondumpHintChatChannels &channels)
{
    if (!document.isObject()) {
        throw std::invalid_argument(InvalidHintsDocumentText);
    }
    const QJsonObject root = document.object();
    const QJsonObject outfit = requireObject(root, QStringLiteral("outfit"), InvalidHintsDocumentText);
    const QJsonObject male = requireObject(outfit, QStringLiteral("male"), InvalidHintsDocumentText);
    const QJsonObject female = requireObject(outfit, QStringLiteral("female"), InvalidHintsDocumentText);
    const QJsonObject actions = requireObject(root, QStringLiteral("actions"), InvalidHintsDocumentText);
    m_MaleOutfit = readOutfit(male);
    m_FemaleOutfit = readOutfit(female);
    // Keys come in text order ("100" before "20"); addHint puts the hints in time order.
    for (auto it = actions.begin(); it != actions.end(); ++it) {
        const qint64 time = readHintTime(it.key());
        if (!it.value().isArray()) {
            throw std::invalid_argument(InvalidHintsDocumentText);
        }
        for (const QJsonValue &element : it.value().toArray()) {
            if (!element.isObject()) {
                throw std::invalid_argument(InvalidHintsDocumentText);
            }
            // A null result adds nothing; it is not treated as an error in the document.
            if (auto pHint = createSessiondumpHintFromJsonObject(element.toObject(), time, channels)) {
                addHint(std::move(pHint));
            }
        }
    }
}

TSessiondumpHints::~TSessiondumpHints() = default;

std::shared_ptr<creatures::IOutfitAppearanceInstance>
TSessiondumpHints::createOutfitInstance(bool male,
                                        const std::shared_ptr<creatures::ICreatureOutfitFactory> &pFactory) const
{
    if (!pFactory) {
        return nullptr;
    }
    const TSessiondumpHintOutfit &look = male ? m_MaleOutfit : m_FemaleOutfit;
    protobuf::protocol::Outfit outfit;
    outfit.set_outfit_type_id(look.m_OutfitTypeId);
    outfit.set_head(look.m_Head);
    outfit.set_torso(look.m_Torso);
    outfit.set_legs(look.m_Legs);
    outfit.set_detail(look.m_Detail);
    outfit.set_addons(look.m_Addons);
    return pFactory->createOutfitInstanceFromProtobuf(outfit, 0);
}

void TSessiondumpHints::addHint(std::shared_ptr<TSessiondumpHintBase> pHint)
{
    if (!pHint) {
        return;
    }
    m_Hints.push_back(std::move(pHint));
    // The new hint enters at the back and the stable sort keeps equal times in their order: adding
    // a hint at 20 to a list of 20, 100 puts it between the two.
    std::stable_sort(m_Hints.begin(), m_Hints.end(), [](const auto &pFirst, const auto &pSecond) {
        return pFirst->getTimestamp() < pSecond->getTimestamp();
    });
}

std::shared_ptr<TSessiondumpHintBase> TSessiondumpHints::getFirstUntriggeredHint() const
{
    const auto found =
        std::find_if(m_Hints.begin(), m_Hints.end(), [](const auto &pHint) { return !pHint->isTriggered(); });
    return found != m_Hints.end() ? *found : nullptr;
}

void TSessiondumpHints::skipHintsBefore(qint64 time)
{
    // Each round searches from the front again, so the loop moves on only because markTriggered
    // takes the hint out of that search. A target earlier than the current hint changes nothing,
    // and hints already triggered stay so.
    for (auto pHint = getFirstUntriggeredHint(); pHint && pHint->getTimestamp() < time;
         pHint = getFirstUntriggeredHint()) {
        pHint->markTriggered();
    }
}

} // namespace velmo::tutorial

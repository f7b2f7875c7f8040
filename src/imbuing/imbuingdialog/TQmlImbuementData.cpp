/*
 * Turns one imbuement record into values ready for display. The constructor takes over the record
 * and the source objects and settles the placeholder flag once. The text getters format the stored
 * numbers on each call, and the sum of both prices comes from one helper.
 */
#include "TQmlImbuementData.h"
#include "shared/NumberTexts.h"
#include "velmoshared/DisplayTexts.h"

namespace velmo::imbuing {
namespace {

/// The controller lists its placeholder under the empty choice, named as the choice itself.
bool isPlaceholder(const TImbuementInfo &Imbuement)
{
    return Imbuement.m_Name == shared::texts::EmptyChoice && Imbuement.m_Category == shared::texts::EmptyChoice;
}

} // namespace

// The placeholder test reads the member, because the parameter has already been moved from at that
// point.
TQmlImbuementData::TQmlImbuementData(TImbuementInfo Imbuement, QList<QObject *> AstralSources, bool EnoughAstralSources,
                                     QObject *parent)
    : QObject(parent), m_Imbuement(std::move(Imbuement)), m_AstralSources(std::move(AstralSources)),
      m_EnoughAstralSources(EnoughAstralSources), m_IsDummy(isPlaceholder(m_Imbuement))
{
    for (QObject *pSource : m_AstralSources) {
        // As children the sources are deleted by Qt together with this object.
        pSource->setParent(this);
    }
}

TQmlImbuementData::~TQmlImbuementData() = default;

QString TQmlImbuementData::getSuccessRateString() const
{
    // The rate is a fraction: 0.9 times 100, printed without decimals, gives "90%".
    return QStringLiteral("%1%").arg(m_Imbuement.m_SuccessRate * 100.0, 0, 'f', 0);
}

QString TQmlImbuementData::getGoldCostString() const
{
    return shared::formatNumberWithThousandsSeparators(m_Imbuement.m_GoldCost);
}

QString TQmlImbuementData::getProtectionGoldCostString() const
{
    return shared::formatNumberWithThousandsSeparators(m_Imbuement.m_ProtectionGoldCost);
}

QString TQmlImbuementData::getGoldPlusProtectionGoldCostString() const
{
    return shared::formatNumberWithThousandsSeparators(goldPlusProtectionGoldCost());
}

quint64 TQmlImbuementData::goldPlusProtectionGoldCost() const
{
    // Summed in 64 bits: two 32-bit prices may together exceed what 32 bits hold.
    return quint64(m_Imbuement.m_GoldCost) + m_Imbuement.m_ProtectionGoldCost;
}

} // namespace velmo::imbuing

#include "TQmlImbuementData.h"
#include "shared/NumberTexts.h"

namespace velmo::imbuing {

TQmlImbuementData::TQmlImbuementData(TImbuementInfo Imbuement, QList<QObject *> AstralSources,
                                     bool EnoughAstralSources, QObject *parent)
    : QObject(parent), m_Imbuement(std::move(Imbuement)), m_AstralSources(std::move(AstralSources)),
      m_EnoughAstralSources(EnoughAstralSources),
      m_IsDummy(m_Imbuement.m_Name.isEmpty() && m_Imbuement.m_Category.isEmpty())
{
    for (QObject *pSource : m_AstralSources) {
        pSource->setParent(this);
    }
}

TQmlImbuementData::~TQmlImbuementData() = default;

QString TQmlImbuementData::getSuccessRateString() const
{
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

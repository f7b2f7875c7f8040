#pragma once
#include <utility>
#include <QSet>
#include "appearances/TAppearanceType.h"
namespace velmo::appearances {

/// The object types that are used with something else (the catalogue's "multiuse").
class TUseableAppearances
{
public:
    TUseableAppearances() = default;
    explicit TUseableAppearances(QSet<TAppearanceType::ID> multiUse) : m_MultiUse(std::move(multiUse)) {}

    bool isMultiUse(TAppearanceType::ID id) const { return m_MultiUse.contains(id); }
    const QSet<TAppearanceType::ID> &ids() const { return m_MultiUse; }

private:
    QSet<TAppearanceType::ID> m_MultiUse;
};

} // namespace velmo::appearances

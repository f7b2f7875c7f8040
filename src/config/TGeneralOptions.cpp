/*
 * Implements comparison and copying of the general options, and the mapping between control scheme
 * numbers and list positions. The mapping goes through translated names: one array fixes the
 * order, the list model is built from it, and both lookups search by name. Since names are
 * translated anew in each lookup, both sides of a comparison are in the same language.
 */
#include "TGeneralOptions.h"
#include <stdexcept>

namespace velmo::config {
namespace {

// This order defines what a scheme index means, so inserting or moving an entry changes the scheme
// that an index already held selects.
constexpr int s_ControlSchemes[] = {ControlSchemeClassic, ControlSchemeLegacy, ControlSchemeLeftSmartClick};

} // namespace

TGeneralOptions::TGeneralOptions(QObject *parent) : TOptionsRecordBase(parent)
{
    // Looked up rather than written as 2, so the default follows the scheme if the order changes.
    // The direct write emits no changed().
    m_Values.m_ControlSchemeIndex = findControlSchemeListModelIndex(ControlSchemeLeftSmartClick);
}

void TGeneralOptions::assign(const TGeneralOptions &other)
{
    // The values are copied as a whole before the signal, so a slot sees the complete new set.
    // Equal values, including assigning an object to itself, emit nothing.
    if (m_Values.tie() != other.m_Values.tie()) {
        m_Values = other.m_Values;
        Q_EMIT changed();
    }
}

bool TGeneralOptions::operator==(const TGeneralOptions &other) const
{
    return m_Values.tie() == other.m_Values.tie();
}

EControlScheme TGeneralOptions::getControlScheme() const
{
    // The stored value is a list position; the list holds translated names, so the scheme is
    // found by comparing names rather than by trusting the position.
    const QString entry = controlSchemeListModel().value(static_cast<int>(m_Values.m_ControlSchemeIndex));
    // An index past the list, such as 3, got a default-constructed string from value() above; when
    // no name matches it, the loop runs out and the throw is reached.
    for (int scheme : s_ControlSchemes) {
        if (controlSchemeName(scheme) == entry) {
            return static_cast<EControlScheme>(scheme);
        }
    }
    throw std::logic_error("bug: getControlScheme: end of loop");
}

uint TGeneralOptions::findControlSchemeListModelIndex(int scheme)
{
    const QStringList names = controlSchemeListModel();
    const QString name = controlSchemeName(scheme);
    for (int index = 0; index < names.size(); ++index) {
        if (names.at(index) == name) {
            return static_cast<uint>(index);
        }
    }
    throw std::logic_error("bug: findControlSchemeListModelIndex: end of loop");
}

QStringList TGeneralOptions::controlSchemeListModel()
{
    QStringList names;
    for (int scheme : s_ControlSchemes) {
        names.append(controlSchemeName(scheme));
    }
    return names;
}

QString TGeneralOptions::controlSchemeName(int scheme)
{
    switch (scheme) {
    case ControlSchemeClassic:
        return qtTrId("generaloptions_controlscheme_classic");
    case ControlSchemeLegacy:
        return qtTrId("generaloptions_controlscheme_legacy");
    case ControlSchemeLeftSmartClick:
        return qtTrId("generaloptions_controlscheme_leftsmartclick");
    default:
        return qtTrId("dummy_unknown");
    }
}

} // namespace velmo::config

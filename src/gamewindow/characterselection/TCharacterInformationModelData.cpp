/*
 * Copies the values of one character row into members when it is built; there are no setters, so a
 * changed row means a new object.
 */
#include "TCharacterInformationModelData.h"

namespace velmo::gamewindow {

TCharacterInformationModelData::TCharacterInformationModelData(const QString &worldName, uint level,
                                                               const QString &characterName, const QString &worldText,
                                                               bool enableDosProtection)
    : m_WorldName(worldName), m_Level(level), m_CharacterName(characterName), m_WorldText(worldText),
      m_EnableDosProtection(enableDosProtection)
{
}

} // namespace velmo::gamewindow

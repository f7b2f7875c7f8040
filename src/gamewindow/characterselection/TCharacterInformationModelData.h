/*
 * Holds the values that one row of the character list shows to QML. The properties are CONSTANT
 * and have no change signal, so an update reaches the view through a new list of rows, not through
 * an edited one.
 */
#pragma once
#include <QObject>
#include <QString>
namespace velmo::gamewindow {

/// One row of the character list: a character of the login answer with its world as shown.
class TCharacterInformationModelData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint level READ getLevel CONSTANT)
    Q_PROPERTY(QString characterName READ getCharacterName CONSTANT)
    Q_PROPERTY(QString world READ getWorld CONSTANT)
    Q_PROPERTY(bool enableDosProtection READ isDosProtectionEnabled CONSTANT)
public:
    TCharacterInformationModelData(const QString &worldName, uint level, const QString &characterName,
                                   const QString &worldText, bool enableDosProtection);

    // C++ only: this is no Q_PROPERTY, so QML sees just the text from getWorld().
    QString getWorldName() const { return m_WorldName; }
    uint getLevel() const { return m_Level; }
    QString getCharacterName() const { return m_CharacterName; }
    QString getWorld() const { return m_WorldText; }
    bool isDosProtectionEnabled() const { return m_EnableDosProtection; }

private:
    QString m_WorldName;
    uint m_Level;
    QString m_CharacterName;
    QString m_WorldText;
    bool m_EnableDosProtection;
};

} // namespace velmo::gamewindow

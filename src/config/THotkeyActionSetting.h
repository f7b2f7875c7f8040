#pragma once
#include <QString>
#include <QtGlobal>
namespace velmo::config {

/// What one hotkey does: send a chat text, run a named action, or use an object type.
/// Only one of the three is meant to be set; the writer picks them in that order.
class THotkeyActionSetting
{
public:
    /// A non-empty text clears the object use.
    void setChatText(const QString &text);
    const QString &getChatText() const { return m_ChatText; }
    void setSendAutomatically(bool value) { m_SendAutomatically = value; }
    bool getSendAutomatically() const { return m_SendAutomatically; }

    void setActionName(const QString &name) { m_ActionName = name; }
    const QString &getActionName() const { return m_ActionName; }

    void setUseObject(quint16 objectTypeId) { m_UseObject = objectTypeId; }
    quint16 getUseObject() const { return m_UseObject; }
    /// An EUseType.
    void setUseType(int useType) { m_UseType = useType; }
    int getUseType() const { return m_UseType; }
    void setLiquidType(quint8 liquidType);
    void clearLiquidType();
    bool hasLiquidType() const { return m_HasLiquidType; }
    quint8 getLiquidType() const { return m_LiquidType; }

    /// No text, no action and no object: the key is unbound.
    bool isEmpty() const;
    /// One of the walking actions or "StopPlayer".
    bool isMovementAction() const;

    bool operator==(const THotkeyActionSetting &other) const;
    bool operator!=(const THotkeyActionSetting &other) const { return !(*this == other); }

private:
    QString m_ChatText;
    bool m_SendAutomatically = false;
    QString m_ActionName;
    quint16 m_UseObject = 0;
    int m_UseType = 0;
    bool m_HasLiquidType = false;
    quint8 m_LiquidType = 0;
};

} // namespace velmo::config

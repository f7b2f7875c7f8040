#pragma once
#include <QObject>
#include <QString>
#include "game/EPremiumTrigger.h"
namespace velmo::gamewindow {

/// One premium feature the premium panel advertises: its text and its icon.
class TPremiumMessage : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    Q_PROPERTY(QString imageUrl READ imageUrl CONSTANT)
public:
    /// The text of a trigger outside 0 to 15 is the "unknown" text; its icon is the trigger's frame.
    explicit TPremiumMessage(game::EPremiumTrigger Trigger, QObject *parent = nullptr);
    ~TPremiumMessage() override;

    virtual game::EPremiumTrigger trigger() const { return m_Trigger; }
    virtual QString message() const { return m_Message; }
    virtual QString imageUrl() const { return m_ImageUrl; }

Q_SIGNALS:
    void messageChanged();

private:
    game::EPremiumTrigger m_Trigger;
    QString m_Message;
    QString m_ImageUrl;
};

} // namespace velmo::gamewindow

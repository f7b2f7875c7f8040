#pragma once
#include <memory>
#include <QObject>
namespace velmo::input {
class TPlayerMovementInputInterpreter;
class TPlayerMovementIntent;

/// Turns what the interpreter reads from the held keys into a movement intent, and says when
/// that intent changed, so that the client publishes only changes.
class TKeyboardInputToGameActionConverter : public QObject
{
    Q_OBJECT
public:
    explicit TKeyboardInputToGameActionConverter(std::shared_ptr<TPlayerMovementInputInterpreter> pInterpreter,
                                                 QObject *parent = nullptr);

    /// Walking wins over turning; nothing held is a stop. Becomes the current intent.
    virtual std::shared_ptr<TPlayerMovementIntent> computeCurrentIntent();
    virtual std::shared_ptr<TPlayerMovementIntent> currentIntent() const { return m_pCurrentIntent; }
    /// The new intent, or empty when it is the same as before.
    virtual std::shared_ptr<TPlayerMovementIntent> changedIntent();

private:
    std::shared_ptr<TPlayerMovementInputInterpreter> m_pInterpreter;
    std::shared_ptr<TPlayerMovementIntent> m_pCurrentIntent;
};

} // namespace velmo::input

/*
 * Holds a dialog button's data as a QObject, so that QML can read the label and identifier as
 * properties while C++ compares the keys. Both properties are CONSTANT and have no change signal,
 * so assigning to a button does not refresh a view that already shows it.
 */
#pragma once
#include <vector>
#include <QKeySequence>
#include <QObject>
#include "gamewindow/base/EMessageDialogButtonIdentifier.h"
namespace velmo::gamewindow {

/// One button of a message dialog: its identifier, its translated label and the keys that
/// click it.
class TMessageDialogButton : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString label READ getLabel CONSTANT)
    Q_PROPERTY(velmo::gamewindow::EMessageDialogButtonIdentifier identifier READ getIdentifier CONSTANT)
public:
    enum EKeyFlags
    {
        // Single bits, to be joined with |: 1 | 2 = 3 asks for both groups of keys.
        KeysReturnEnter = 1,
        KeysEscape = 2,
    };

    TMessageDialogButton(EMessageDialogButtonIdentifier identifier, const QString &label, int keyFlags);
    TMessageDialogButton(const QString &label, const QKeySequence &key, QObject *parent = nullptr);
    TMessageDialogButton(const TMessageDialogButton &other);
    TMessageDialogButton &operator=(const TMessageDialogButton &other);

    EMessageDialogButtonIdentifier getIdentifier() const { return m_Identifier; }
    QString getLabel() const { return m_Label; }
    const std::vector<QKeySequence> &getKeySequences() const { return m_KeySequences; }

private:
    // The constructor that takes a key sequence keeps this default.
    EMessageDialogButtonIdentifier m_Identifier = MessageDialogButtonOk;
    QString m_Label;
    std::vector<QKeySequence> m_KeySequences;
};

} // namespace velmo::gamewindow

/*
 * Builds message buttons and gives them copying, which QObject itself does not offer, so that they
 * can be kept by value in vectors.
 */
#include "gamewindow/base/TMessageDialogButton.h"
namespace velmo::gamewindow {

TMessageDialogButton::TMessageDialogButton(EMessageDialogButtonIdentifier identifier, const QString &label,
                                           int keyFlags)
    : m_Identifier(identifier), m_Label(label)
{
    // Each bit is tested on its own: flags of 3 give Return, Enter and Esc, and 0 gives no key.
    if (keyFlags & KeysReturnEnter) {
        m_KeySequences.emplace_back(QStringLiteral("Return"));
        m_KeySequences.emplace_back(QStringLiteral("Enter"));
    }
    if (keyFlags & KeysEscape) {
        m_KeySequences.emplace_back(QStringLiteral("Esc"));
    }
}

TMessageDialogButton::TMessageDialogButton(const QString &label, const QKeySequence &key, QObject *parent)
    : QObject(parent), m_Label(label), m_KeySequences{key}
{
}

// The copy gets the same parent, so a parent, if there is one, also deletes the copy.
TMessageDialogButton::TMessageDialogButton(const TMessageDialogButton &other)
    : QObject(other.parent()), m_Identifier(other.m_Identifier), m_Label(other.m_Label),
      m_KeySequences(other.m_KeySequences)
{
}

TMessageDialogButton &TMessageDialogButton::operator=(const TMessageDialogButton &other)
{
    // The parent is left as it was.
    m_Identifier = other.m_Identifier;
    m_Label = other.m_Label;
    m_KeySequences = other.m_KeySequences;
    return *this;
}

} // namespace velmo::gamewindow

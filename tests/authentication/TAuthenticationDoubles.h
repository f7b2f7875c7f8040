/*
 * Provides test doubles for the dialogs and services the login process talks to. The dialog
 * doubles append their actions to one shared TDialogLog, so a test can compare the order of calls
 * across several dialogs as a list of strings. Data handed over through setters is kept in public
 * fields instead, and the premium and asset doubles answer from fields a test can set.
 */
#pragma once
#include <functional>
#include <ostream>
#include <utility>
#include <QStringList>
#include "authentication/IAssetCompletion.h"
#include "authentication/ICharacterSelection.h"
#include "authentication/IEnterTextDialog.h"
#include "authentication/IMessageDialog.h"
#include "authentication/IPremiumTimeStorage.h"
#include "authentication/ISurveyInvitationDialog.h"
/// Readable failure output for the dialog logs; found through QString's own namespace.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace velmo::authentication {

/// Records what the login process asks of its dialogs, one line per call, in order.
struct TDialogLog
{
    QStringList m_Lines;
    void add(const QString &line) { m_Lines.append(line); }
    /// The lines since the last take.
    QStringList take() { return std::exchange(m_Lines, {}); }
};

// The setters leave no line in the log, so a test checks their effect through the fields, and the
// log stays limited to showing, closing and logging in.
class TCharacterSelectionDouble : public ICharacterSelection
{
public:
    explicit TCharacterSelectionDouble(TDialogLog &log) : m_Log(log) {}
    void showDialog() override { m_Log.add(QStringLiteral("selection:show")); }
    void closeCharacterSelection() override { m_Log.add(QStringLiteral("selection:close")); }
    void setCharacterList(const TCharacterList &characters, const TWorldList &worlds) override
    {
        m_Characters = characters;
        m_Worlds = worlds;
    }
    void setAccountPremiumStatus(int statusType, quint16 premiumDays) override
    {
        m_PremiumStatus = statusType;
        m_PremiumDays = premiumDays;
    }
    void setAccountState(int state) override { m_AccountState = state; }
    void setLastSelectedCharacterName(const QString &characterName) override { m_LastName = characterName; }
    /// Chooses the character and reports it, as the real dialog does on confirm.
    void loginCharacterByName(const QString &characterName) override
    {
        // Logged before the callback runs, so lines caused by the login come after it.
        m_Log.add(QStringLiteral("selection:login ") + characterName);
        // Filled before the callback so that getSelectedCharacters() already returns this
        // character while the login is being handled.
        m_Selected = {TCharacterLoginData{characterName, "127.0.0.1", 7172, "World", true, false}};
        m_OnLogin(m_Selected.front());
    }
    void clearTutorialFlagOfCharacter(const QString &characterName) override { m_ClearedTutorial = characterName; }
    std::vector<TCharacterLoginData> getSelectedCharacters() const override { return m_Selected; }

    TDialogLog &m_Log;
    // Must be set before loginCharacterByName() is called, because an empty std::function throws
    // std::bad_function_call.
    std::function<void(const TCharacterLoginData &)> m_OnLogin;
    TCharacterList m_Characters;
    TWorldList m_Worlds;
    // The -1 defaults mean the setter has not been called; 0 would not do, as the premium double
    // can report it.
    int m_PremiumStatus = -1;
    int m_PremiumDays = -1;
    int m_AccountState = -1;
    QString m_LastName;
    QString m_ClearedTutorial;
    std::vector<TCharacterLoginData> m_Selected;
};

class TMessageDialogDouble : public IMessageDialog
{
public:
    explicit TMessageDialogDouble(TDialogLog &log) : m_Log(log) {}
    void showMessage(const QString &caption, const QString &text, EButtons buttons) override
    {
        // Gives for example "message:loginwait_caption|loginwait_text|cancel"; a button value
        // other than Ok is logged as cancel. The three-argument arg() substitutes in one pass, so
        // a % sequence inside the text is left alone.
        m_Log.add(QStringLiteral("message:%1|%2|%3")
                      .arg(caption, text, buttons == EButtons::Ok ? QStringLiteral("ok") : QStringLiteral("cancel")));
    }
    void closeDialog() override { m_Log.add(QStringLiteral("message:close")); }
    TDialogLog &m_Log;
};

class TEnterTextDialogDouble : public IEnterTextDialog
{
public:
    explicit TEnterTextDialogDouble(TDialogLog &log) : m_Log(log) {}
    // With an empty initial text the line keeps its trailing space, "token:show ".
    void showDialog(const QString &initialText) override { m_Log.add(QStringLiteral("token:show ") + initialText); }
    void closeDialog() override { m_Log.add(QStringLiteral("token:close")); }
    TDialogLog &m_Log;
};

class TSurveyDialogDouble : public ISurveyInvitationDialog
{
public:
    explicit TSurveyDialogDouble(TDialogLog &log) : m_Log(log) {}
    void setSurveyInvitation(const TSurveyInformation &survey) override { m_Survey = survey; }
    void showDialog() override { m_Log.add(QStringLiteral("survey:show")); }
    TDialogLog &m_Log;
    TSurveyInformation m_Survey;
};

class TPremiumTimeStorageDouble : public IPremiumTimeStorage
{
public:
    void updatePremiumTime(bool isPremium, quint32 premiumUntil) override
    {
        m_IsPremium = isPremium;
        m_PremiumUntil = premiumUntil;
    }
    int getPremiumStatus() const override { return m_IsPremium ? 1 : 0; }
    // A fixed count that does not depend on m_PremiumUntil, so expectations do not change with the
    // current date.
    quint16 getRemainingPremiumDays() const override { return m_IsPremium ? 12 : 0; }
    bool m_IsPremium = false;
    quint32 m_PremiumUntil = 0;
};

class TAssetCompletionDouble : public IAssetCompletion
{
public:
    bool areAssetsComplete() const override { return m_Complete; }
    // True by default, so a chosen character does not wait for assets unless a test clears this.
    bool m_Complete = true;
};

} // namespace velmo::authentication

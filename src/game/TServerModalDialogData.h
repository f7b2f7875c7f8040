#pragma once
#include <utility>
#include <vector>
#include <QMetaType>
#include <QString>
namespace velmo::game {

/// A dialog that the server defines: what it shows and the ids the answer must carry back.
/// Choices and buttons are (server id, text) pairs in the order the server sent them.
struct TServerModalDialogData
{
    using TEntry = std::pair<quint32, QString>;

    quint32 m_DialogId = 0;
    QString m_Title;
    QString m_Text;
    std::vector<TEntry> m_Choices;
    std::vector<TEntry> m_Buttons;
    quint32 m_DefaultEnterButton = 0;
    quint32 m_DefaultEscapeButton = 0;
    /// The dialog stays open when the session ends.
    bool m_Persistent = false;
};

} // namespace velmo::game

Q_DECLARE_METATYPE(velmo::game::TServerModalDialogData)

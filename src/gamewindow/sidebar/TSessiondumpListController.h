#pragma once
#include <QDir>
#include <QStringList>
#include "gamewindow/base/TSidebarWidgetControllerBase.h"
namespace velmo::gamewindow {

/// The session-dump list widget: lists the "*.dmp" files of one folder by name and asks for a
/// replay of the one the player picks.
class TSessiondumpListController : public TSidebarWidgetControllerBase
{
    Q_OBJECT
public:
    /// Throws std::runtime_error when the view does not load.
    TSessiondumpListController(const QDir &SessiondumpFolder, QQuickItem *GameWindowItem, QQmlEngine *Engine);

    const QStringList &getSessiondumpFileNames() const { return m_FileNames; }

    /// The player picked the entry at that place; a place outside the list is ignored.
    Q_INVOKABLE void setNewSessiondumpIndex(int Index);

Q_SIGNALS:
    /// A replay of the dump at that path is wanted.
    void sessiondumpReplayRequested(QString FilePath);

private:
    QDir m_Folder;
    QStringList m_FileNames;
};

} // namespace velmo::gamewindow

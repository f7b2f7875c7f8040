/*
 * Fills a sidebar widget with the names of one folder's dump files, read once at construction, and
 * turns the index the view hands back into an absolute path emitted for replay.
 */
#include "gamewindow/sidebar/TSessiondumpListController.h"
#include <QQuickItem>
#include <QVariant>
namespace velmo::gamewindow {

TSessiondumpListController::TSessiondumpListController(const QDir &SessiondumpFolder, QQuickItem *GameWindowItem,
                                                       QQmlEngine *Engine)
    : TSidebarWidgetControllerBase(QUrl(QStringLiteral("qrc:/qml/sessiondumplist.qml")), GameWindowItem, Engine),
      m_Folder(SessiondumpFolder),
      m_FileNames(m_Folder.entryList({QStringLiteral("*.dmp")}, QDir::Files | QDir::Readable, QDir::Name))
{
    QQuickItem *item = getWidgetQuickItem();
    item->setProperty("widgetController", QVariant::fromValue<QObject *>(this));
    item->setProperty("sessiondumpListDataModel", m_FileNames);
}

void TSessiondumpListController::setNewSessiondumpIndex(int Index)
{
    // With three names in the list, indexes 0 to 2 pass, while -1 or 3 logs a warning and emits
    // nothing.
    if (Index < 0 || Index >= m_FileNames.size()) {
        qWarning() << "No session dump at place" << Index;
        return;
    }
    Q_EMIT sessiondumpReplayRequested(m_Folder.absoluteFilePath(m_FileNames.at(Index)));
}

} // namespace velmo::gamewindow

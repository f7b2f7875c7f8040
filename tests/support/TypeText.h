#pragma once
#include <QString>
#include <QTest>
#include <QWindow>
namespace velmo::testsupport {

/// Types Text into the window key by key, as a player does (QTest types strings only into
/// widgets). Latin-1 characters only.
inline void typeText(QWindow *window, const QString &text)
{
    for (const QChar character : text) {
        QTest::keyClick(window, character.toLatin1());
    }
}

} // namespace velmo::testsupport

#pragma once
#include <memory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

namespace velmo::testsupport {

/// Makes the item that Qml describes and shows it in View, 400 x 300 at (50, 50), so mouse,
/// hover and drag events reach it as in the client's window. Null, with Error set, when the
/// text does not make an item or the window is not shown.
/// GUI tests run side by side on one virtual display and share its pointer: windows of other
/// tests mapping under it would send this window real enter and leave events in the middle of a
/// hover test. The window therefore takes only the input the test itself sends.
inline std::unique_ptr<QQuickItem> showQml(QQuickView &view, const char *qml, QString &error)
{
    QQmlComponent component(view.engine());
    component.setData(qml, QUrl());
    std::unique_ptr<QQuickItem> content(qobject_cast<QQuickItem *>(component.create()));
    if (!content) {
        error = component.errorString();
        return nullptr;
    }
    view.resize(400, 300);
    view.setPosition(50, 50);
    view.setFlag(Qt::WindowTransparentForInput);
    content->setParentItem(view.contentItem());
    view.show();
    if (!QTest::qWaitForWindowExposed(&view)) {
        error = QStringLiteral("the window was not shown");
        return nullptr;
    }
    return content;
}

} // namespace velmo::testsupport

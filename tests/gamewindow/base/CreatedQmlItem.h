#pragma once
#include <QByteArray>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QUrl>
#include <gtest/gtest.h>
namespace velmo::testsupport {

/// The item the QML describes, owned by the engine and laid into Parent; null, with a failure
/// that names the component's error, where the QML is wrong.
inline QQuickItem *createQmlItem(QQmlEngine &Engine, const QByteArray &Qml, QQuickItem *Parent)
{
    QQmlComponent component(&Engine);
    component.setData(Qml, QUrl());
    auto *item = qobject_cast<QQuickItem *>(component.create());
    EXPECT_NE(item, nullptr) << component.errorString().toStdString();
    if (item) {
        item->setParent(&Engine);
        item->setParentItem(Parent);
    }
    return item;
}

} // namespace velmo::testsupport

/*
 * Checks how a QML file becomes an item with a visual parent and an owner, and how a placeholder
 * is found inside an item tree. Creation failures arrive as std::runtime_error, and the tests also
 * check what is logged and that no half-made item stays behind. The QML under test is mostly
 * written to a temporary folder by the test itself.
 */
#include "qmlcomponents/QmlComponentCreation.h"
#include <stdexcept>
#include <gtest/gtest.h>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include "support/TLogCapture.h"
using namespace velmo::qmlcomponents;

namespace {

class QmlComponentCreationTest : public ::testing::Test
{
protected:
    /// A QML file of the test's own, as a local URL.
    QUrl file(const char *name, const char *qml)
    {
        // The file is closed when this object goes out of scope, so its contents are written out
        // before the caller loads the URL.
        QFile out(m_Folder.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QByteArray("import QtQuick 2.5\n") + qml);
        return QUrl::fromLocalFile(out.fileName());
    }
    QString failureOf(const QUrl &url)
    {
        // Returns the exception's message. If nothing is thrown, the test fails and the result is
        // a null string, which a caught message never is.
        try {
            createQmlComponentFromUrl(url, &m_Engine, &m_Parent, &m_Owner);
        } catch (const std::runtime_error &error) {
            return QString::fromUtf8(error.what());
        }
        ADD_FAILURE() << "no failure for " << url.toString().toStdString();
        return QString();
    }

    // The owner is declared last and so destroyed first, taking the items it owns with it while
    // the engine and the visual parent still exist.
    QTemporaryDir m_Folder;
    QQmlEngine m_Engine;
    QQuickItem m_Parent;
    QObject m_Owner;
};

TEST_F(QmlComponentCreationTest, aFileThatDoesNotLoadShouldBeLoggedOnceAndThrown)
{
    velmo::testsupport::TLogCapture log;
    const QUrl missing(QStringLiteral("qrc:/qmlcomponents/NoSuchFile.qml"));
    EXPECT_TRUE(failureOf(missing).contains(QLatin1String("NoSuchFile.qml")));
    ASSERT_EQ(log.criticals().size(), 1);
    EXPECT_TRUE(log.criticals().front().startsWith(
        QStringLiteral("Component creation error for qrc:/qmlcomponents/NoSuchFile.qml")));
    EXPECT_TRUE(m_Parent.childItems().isEmpty());
    EXPECT_TRUE(m_Owner.children().isEmpty());
}

TEST_F(QmlComponentCreationTest, aFileThatFailsToCompleteShouldThrowWithoutALogLine)
{
    // This file loads, but creating its root fails because nobody sets the required property. The
    // message must name that property.
    const QUrl required = file("Required.qml", "Item { required property int needed }");
    velmo::testsupport::TLogCapture log;
    EXPECT_TRUE(failureOf(required).contains(QLatin1String("needed")));
    EXPECT_TRUE(log.criticals().isEmpty());
    EXPECT_TRUE(m_Parent.childItems().isEmpty());
    EXPECT_TRUE(m_Owner.children().isEmpty());
}

TEST_F(QmlComponentCreationTest, theRootShouldSeeItsVisualParentWhenItCompletes)
{
    // The size is set before creation so that the handler can see it: 120 proves the parent was in
    // place at completion, while -2 would mean no parent and -1 that the handler never ran.
    m_Parent.setSize(QSizeF(120, 80));
    const QUrl url = file("Filling.qml", R"(Item {
        property real widthAtCompletion: -1
        anchors.fill: parent
        Component.onCompleted: widthAtCompletion = parent ? parent.width : -2
    })");
    QQuickItem *item = createQmlComponentFromUrl(url, &m_Engine, &m_Parent, &m_Owner);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->property("widthAtCompletion").toReal(), 120.0);
    EXPECT_EQ(item->parentItem(), &m_Parent);
    EXPECT_EQ(item->parent(), &m_Owner); // deleted with its owner

    // Without an owner the caller must delete the item, hence the unique_ptr.
    std::unique_ptr<QQuickItem> unowned(createQmlComponentFromUrl(url, &m_Engine, nullptr, nullptr));
    EXPECT_EQ(unowned->parentItem(), nullptr);
    EXPECT_EQ(unowned->parent(), nullptr);
}

TEST_F(QmlComponentCreationTest, aRootThatIsNoItemShouldBeRefused)
{
    EXPECT_FALSE(failureOf(file("Plain.qml", "QtObject {}")).isNull());
    EXPECT_TRUE(m_Owner.children().isEmpty());
}

TEST(FindPlaceholderItemTest, directChildrenShouldComeBeforeDeeperItems)
{
    QQuickItem root;
    auto *branch = new QQuickItem(&root);
    auto *deep = new QQuickItem(branch);
    deep->setObjectName(QStringLiteral("placeholder"));
    // With no direct match the search goes deeper. Once a direct child has the name it wins,
    // although it was added later.
    EXPECT_EQ(findPlaceholderItem(&root), deep);
    auto *direct = new QQuickItem(&root);
    direct->setObjectName(QStringLiteral("placeholder"));
    EXPECT_EQ(findPlaceholderItem(&root), direct);
    // The item searched is not a candidate itself, even when it carries the name.
    EXPECT_EQ(findPlaceholderItem(direct), nullptr);
    EXPECT_EQ(findPlaceholderItem(nullptr), nullptr);
}

} // namespace

#include <memory>
#include <gtest/gtest.h>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include "support/TLayoutWait.h"

namespace velmo::gamewindow {
namespace {

/// The client's own window, with texts put into its placeholder as the game screen's are.
class TClientWindowTextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QQmlComponent component(&m_Engine, QUrl(QStringLiteral("qrc:/qml/clientwindow.qml")));
        m_pWindow.reset(qobject_cast<QQuickWindow *>(component.create()));
        ASSERT_NE(m_pWindow, nullptr) << component.errorString().toStdString();
        m_pWindow->setFlag(Qt::WindowTransparentForInput);
        m_pPlaceholder = m_pWindow->findChild<QQuickItem *>(QStringLiteral("placeholder"));
        ASSERT_NE(m_pPlaceholder, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get()));
    }

    /// A text of the client's style in the placeholder, drawn before the call returns.
    QQuickItem *addText(const QString &properties, int y)
    {
        QQmlComponent component(&m_Engine);
        component.setData(QStringLiteral("import QtQuick 2.5\n"
                                         "import \"qrc:/qmlcomponents\"\n"
                                         "VelmoText { x: 10; y: %1; %2 }")
                              .arg(y)
                              .arg(properties)
                              .toUtf8(),
                          QUrl());
        auto *item = qobject_cast<QQuickItem *>(component.create(m_Engine.rootContext()));
        EXPECT_NE(item, nullptr) << component.errorString().toStdString();
        if (item) {
            item->setParent(m_pPlaceholder);
            item->setParentItem(m_pPlaceholder);
        }
        settle();
        return item;
    }

    void settle()
    {
        EXPECT_TRUE(testsupport::waitForLayout(*m_pWindow)) << "the window was never drawn";
    }

    QImage picture(const QQuickItem *item)
    {
        const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        return m_pWindow->grabWindow().copy(area.toAlignedRect());
    }

    QQmlEngine m_Engine;
    std::unique_ptr<QQuickWindow> m_pWindow;
    QQuickItem *m_pPlaceholder = nullptr;
};

// A text of the smallest font whose letters are all short, then one whose letters are taller:
// the glyphs of the second are added to the same glyph texture as the first's, and the first
// text must still look the same.
TEST_F(TClientWindowTextTest, TallerLettersOfTheSameFontLeaveTheTextsOnScreenAsTheyWere)
{
    struct Case {
        const char *font;
        const char *shortLetters;
        const char *tallLetters;
    };
    const Case cases[] = {
        {"VelmoStyle.buttonFont", "ace", "Stop Copy (y|j)"},
        {"VelmoStyle.defaultTextFont", "ace", "Stop Copy (y|j)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.font);
        QQuickItem *shortText =
            addText(QStringLiteral("font: %1; text: \"%2\"").arg(c.font).arg(c.shortLetters), 100);
        ASSERT_NE(shortText, nullptr);
        const QImage before = picture(shortText);
        ASSERT_FALSE(before.isNull());

        std::unique_ptr<QQuickItem> tallText(
            addText(QStringLiteral("font: %1; text: \"%2\"").arg(c.font).arg(c.tallLetters), 130));
        ASSERT_NE(tallText, nullptr);

        const QImage after = picture(shortText);
        ASSERT_EQ(after.size(), before.size());
        int changed = 0;
        for (int y = 0; y < before.height(); ++y) {
            for (int x = 0; x < before.width(); ++x) {
                changed += before.pixel(x, y) != after.pixel(x, y) ? 1 : 0;
            }
        }
        EXPECT_EQ(changed, 0) << "pixels of \"" << c.shortLetters << "\" changed when \"" << c.tallLetters
                              << "\" was drawn";
        delete shortText;
    }
}

} // namespace
} // namespace velmo::gamewindow

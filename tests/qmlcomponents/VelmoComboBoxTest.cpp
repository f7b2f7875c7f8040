#include <QGuiApplication>
#include <QQuickView>
#include <QQuickWindow>
#include <gtest/gtest.h>
#include "ShowQml.h"
#include "support/TEventLoop.h"

namespace velmo::testsupport {
namespace {

const char *const ComboBoxQml = R"(
import QtQuick 2.5
import "qrc:/qmlcomponents"
VelmoComboBox {
    x: 20
    y: 20
    width: 240
    model: {
        var entries = []
        for (var i = 0; i < 60; ++i) {
            entries.push("Entry " + i)
        }
        return entries
    }
}
)";

class VelmoComboBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pBox = showQml(m_View, ComboBoxQml, m_Error);
        ASSERT_NE(m_pBox, nullptr) << m_Error.toStdString();
        m_pPopup = m_pBox->property("__popup").value<QObject *>();
        ASSERT_NE(m_pPopup, nullptr);
    }

    bool popupVisible() const { return m_pPopup->property("__popupVisible").toBool(); }
    QString source(const char *part) const
    {
        auto *pPart = m_pBox->findChild<QObject *>(QString::fromLatin1(part));
        return pPart ? pPart->property("source").toUrl().toString() : QString();
    }
    /// The popup's own window, once it shows.
    QQuickWindow *popupWindow() const
    {
        for (QWindow *pWindow : QGuiApplication::topLevelWindows()) {
            if (pWindow != &m_View && pWindow->isVisible() && pWindow->transientParent() == &m_View) {
                return qobject_cast<QQuickWindow *>(pWindow);
            }
        }
        return nullptr;
    }

    QQuickView m_View;
    QString m_Error;
    std::unique_ptr<QQuickItem> m_pBox;
    QObject *m_pPopup = nullptr;
};

TEST_F(VelmoComboBoxTest, openingShouldPressFieldAndButtonTogetherAndTheListStayWithin400Pixels)
{
    EXPECT_EQ(m_pBox->height(), 18);
    EXPECT_EQ(source("backgroundImage"), QStringLiteral("qrc:/images/skin/classic/button-9grid-idle.png"));
    EXPECT_EQ(source("dropDownButton"), QStringLiteral("qrc:/images/skin/classic/button-dropdown-20x20-idle.png"));
    auto *pButton = m_pBox->findChild<QQuickItem *>(QStringLiteral("dropDownButton"));
    ASSERT_NE(pButton, nullptr);
    EXPECT_EQ(pButton->width(), pButton->height()) << "the button is square";

    // What a press on the box does.
    QMetaObject::invokeMethod(m_pPopup, "toggleShow");
    // The list's window gets its size once its items are laid out.
    ASSERT_TRUE(waitUntil([this] { return popupVisible() && popupWindow() && popupWindow()->height() > 100; }))
        << (popupWindow() ? popupWindow()->height() : -1);
    EXPECT_TRUE(m_pBox->property("pressed").toBool());
    EXPECT_EQ(source("backgroundImage"), QStringLiteral("qrc:/images/skin/classic/button-9grid-pressed.png"));
    EXPECT_EQ(source("dropDownButton"), QStringLiteral("qrc:/images/skin/classic/button-dropdown-20x20-pressed.png"));
    // Sixty entries need far more than 400 pixels: the list is cut there and scrolls.
    // 400 for the list and the frame's 1-pixel border above and below it.
    EXPECT_LE(popupWindow()->height(), 400 + 2);
    EXPECT_GE(popupWindow()->height(), 300);

    QMetaObject::invokeMethod(m_pBox.get(), "closePopup");
    ASSERT_TRUE(waitUntil([this] { return !popupVisible() && !popupWindow(); }));
    EXPECT_EQ(source("backgroundImage"), QStringLiteral("qrc:/images/skin/classic/button-9grid-idle.png"));
    EXPECT_EQ(m_pBox->property("currentIndex").toInt(), 0) << "closing chooses nothing";

    // Closing a closed box does nothing.
    QMetaObject::invokeMethod(m_pBox.get(), "closePopup");
    EXPECT_FALSE(popupVisible());
    EXPECT_EQ(m_pBox->property("currentText").toString(), QStringLiteral("Entry 0"));
}

} // namespace
} // namespace velmo::testsupport

#pragma once
#include <QQuickWindow>
#include <QTest>
#include "TDialogTestFixture.h"
#include "support/TWindowActivation.h"
namespace velmo::testsupport {

/// The real controllers with their views in a shown 800 x 600 window, driven by the keys a
/// player types.
class TDialogInWindowFixture : public TDialogTestFixture
{
protected:
    void SetUp() override
    {
        TDialogTestFixture::SetUp();
        m_Window.resize(800, 600);
        m_pRoot->setParentItem(m_Window.contentItem());
        m_Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
        ASSERT_TRUE(activateWindow(m_Window));
    }
    void TearDown() override
    {
        TDialogTestFixture::TearDown();
        m_pRoot.reset();
    }
    /// Other tests' windows on the same display can take the activation away; keys sent to an
    /// inactive window reach no item, so each key waits for the window to be active again.
    void makeActive() { EXPECT_TRUE(activateWindow(m_Window)); }
    void type(const char *Text)
    {
        for (const char *character = Text; *character; ++character) {
            makeActive();
            QTest::keyClick(&m_Window, *character);
        }
    }
    void press(Qt::Key Key)
    {
        makeActive();
        QTest::keyClick(&m_Window, Key);
    }
    /// Kept where VELMO_SCREENSHOT_DIR names a folder, to be looked at.
    void saveScreenshot(const QString &Name)
    {
        const QString folder = qEnvironmentVariable("VELMO_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            m_Window.grabWindow().save(folder + QLatin1Char('/') + Name + QStringLiteral(".png"));
        }
    }

    QQuickWindow m_Window;
};

} // namespace velmo::testsupport

/*
 * Tests small helpers of the client's start one by one: command line, close filter, renderer
 * choice, texture atlas probe and first-instance check. They share no fixture, but the renderer
 * and atlas tests read part of their results from environment variables, which belong to the whole
 * process.
 */
#include <gtest/gtest.h>
#include <QCloseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include "client/QtRenderer.h"
#include "client/TCommandLine.h"
#include "client/TPreventCloseEventFilter.h"
#include "client/TTextureAtlasProbe.h"
#include "shared/FirstInstanceTester.h"

using namespace velmo::client;

TEST(TCommandLineTest, onlyTheFpsOptionShouldMatter)
{
    struct TCase
    {
        QStringList m_Arguments;
        bool m_Fps;
    };
    // The first argument stands for the program's name. The third case puts unknown options and a
    // stray value around the known one, which must still be found.
    const TCase cases[] = {
        {{"client"}, true},
        {{"client", "--disable-fps-transmission"}, false},
        {{"client", "--unknown", "x", "--disable-fps-transmission", "-z"}, false},
        {{"client", "disable-fps-transmission"}, true}, // a positional word is no option
    };
    for (const TCase &c : cases) {
        const TCommandLine result = TCommandLine::parse(c.m_Arguments);
        EXPECT_EQ(result.m_FpsTransmission, c.m_Fps) << c.m_Arguments.join(' ').toStdString();
        EXPECT_EQ(result.m_StartMode, 0);
    }
}

TEST(TPreventCloseEventFilterTest, closeShouldBeSwallowedOnlyWhileArmed)
{
    TPreventCloseEventFilter filter;
    QObject watched;
    QSignalSpy spy(&filter, &TPreventCloseEventFilter::preventedClose);
    QCloseEvent close;
    // The filter is armed from its construction, as nothing has called setArmed yet. Returning
    // true is how a Qt event filter stops an event.
    EXPECT_TRUE(filter.eventFilter(&watched, &close));
    QEvent other(QEvent::Show);
    EXPECT_FALSE(filter.eventFilter(&watched, &other));
    filter.setArmed(false);
    EXPECT_FALSE(filter.eventFilter(&watched, &close));
    // Three events went through, but only the close that was swallowed may emit the signal.
    EXPECT_EQ(spy.count(), 1);
}

TEST(QtRendererTest, automaticChoiceShouldFollowTheCapabilities)
{
    setRendererCapabilitiesForTesting(false);
    EXPECT_EQ(resolveAutomaticRenderer(), EQtRenderer::Software);
    // Cleared first, so that the value checked below can only come from applyRendererSelection.
    qunsetenv("QMLSCENE_DEVICE");
    applyRendererSelection(EQtRenderer::AngleCurrent); // not here: resolves like automatic
    EXPECT_EQ(activeRendererId(), 3);
    EXPECT_EQ(qgetenv("QMLSCENE_DEVICE"), "softwarecontext");

    setRendererCapabilitiesForTesting(true);
    EXPECT_EQ(resolveAutomaticRenderer(), EQtRenderer::DesktopOpenGL);
    applyRendererSelection(EQtRenderer::AngleV1);
    EXPECT_EQ(activeRendererId(), 1);
    applyRendererSelection(EQtRenderer::SoftwareOpenGL); // applied without a support test
    EXPECT_EQ(activeRendererId(), 2);

    // An unknown value is treated in two ways: the support test throws, while rendererName answers
    // with a fallback name.
    EXPECT_THROW(isRendererSupported(static_cast<EQtRenderer>(6)), std::invalid_argument);
    EXPECT_EQ(rendererName(EQtRenderer::AngleCurrent), "renderer_anglev2");
    EXPECT_EQ(rendererName(static_cast<EQtRenderer>(9)), "dummy_unknown");
}

TEST(TTextureAtlasProbeTest, probeShouldDoubleTheSmallerSideUpTo4096)
{
    struct TCase
    {
        QSize m_Configured;
        int m_FailAtWidth; ///< first width that fails, 0: none fails
        QList<QSize> m_Tried;
        QSize m_Result;
    };
    // With equal sides the width grows first: 2048x2048, 4096x2048, 4096x4096. A failed try ends
    // the probe with the last size that passed, so the third case falls back from 4096x2048 to
    // 2048x2048. In the last case even the configured size fails, and it is still the result.
    const TCase cases[] = {
        {{2048, 2048}, 0, {{2048, 2048}, {4096, 2048}, {4096, 4096}}, {4096, 4096}},
        {{512, 4096}, 0, {{512, 4096}, {1024, 4096}, {2048, 4096}, {4096, 4096}}, {4096, 4096}},
        {{2048, 2048}, 4096, {{2048, 2048}, {4096, 2048}}, {2048, 2048}},
        {{2048, 2048}, 2048, {{2048, 2048}}, {2048, 2048}},
    };
    for (const TCase &c : cases) {
        QList<QSize> tried;
        const QSize result = TTextureAtlasProbe::probe(c.m_Configured, [&](const QSize &size) {
            // Noted before the answer, so the list holds the failing try too.
            tried.append(size);
            return c.m_FailAtWidth == 0 || size.width() < c.m_FailAtWidth;
        });
        EXPECT_EQ(tried, c.m_Tried);
        EXPECT_EQ(result, c.m_Result);
        // The size is also left in the environment, where Qt Quick looks for its atlas size, even
        // when the first try failed.
        EXPECT_EQ(qgetenv("QSG_ATLAS_WIDTH").toInt(), c.m_Result.width());
        EXPECT_EQ(qgetenv("QSG_ATLAS_HEIGHT").toInt(), c.m_Result.height());
    }
}

TEST(FirstInstanceTesterTest, secondInstanceShouldStartAndSeeTheFirst)
{
    QTemporaryDir dir;
    velmo::shared::FirstInstanceTester first(dir.path());
    EXPECT_FALSE(first.existedBefore());
    {
        // The first instance is still alive here, and the second must be constructed without an
        // error all the same.
        velmo::shared::FirstInstanceTester second(dir.path());
        EXPECT_TRUE(second.existedBefore());
    }
    EXPECT_THROW(velmo::shared::FirstInstanceTester(dir.filePath("missing/folder")), std::runtime_error);
}

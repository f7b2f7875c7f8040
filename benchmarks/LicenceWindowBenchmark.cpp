// The licence window on screen (run under Xvfb, Mesa), with the licence texts the build ships
// beside the program (or those of the base folder named by VELMO_LICENCE_BASE_FOLDER): from the
// about box's "show" to the first frame that shows the window with its whole text, and one
// mouse-wheel step over the text to the frame that shows it moved.
#include <benchmark/benchmark.h>
#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTranslator>
#include <QWheelEvent>
#include "support/TEventLoop.h"
#include "gamewindow/base/DialogInstances.h"
#include "gamewindow/base/TDialogStackController.h"
#include "gamewindow/dialogs/TEditTextController.h"
#include "gamewindow/dialogs/TEditTextUIData.h"
#include "gamewindow/options/TAboutDialogController.h"
#include "input/TEventFilterManager.h"
#include "shared/TFileSystemHelper.h"
#include "velmoshared/TVelmoFileSystemHelper.h"

using namespace velmo;

namespace {

QDir licenceBaseFolder()
{
    const QString chosen = qEnvironmentVariable("VELMO_LICENCE_BASE_FOLDER");
    return QDir(chosen.isEmpty() ? QStringLiteral(VELMO_BUILD_BASE_FOLDER) : chosen);
}

/// The about box in a shown window of the client's smallest size.
class TAboutBoxWindow
{
public:
    TAboutBoxWindow()
    {
        // The about box fills its texts' numbers in; the English texts lie beside the program.
        if (m_Translator.load(QStringLiteral("client.en.qm"), QCoreApplication::applicationDirPath())) {
            QCoreApplication::installTranslator(&m_Translator);
        }
        m_Window.resize(800, 600);
        m_Window.show();
        gamewindow::instances::DialogStack =
            std::make_shared<gamewindow::TDialogStackController>(std::make_shared<input::TEventFilterManager>());
        m_pAbout = std::make_unique<gamewindow::TAboutDialogController>(
            std::make_shared<shared::TVelmoFileSystemHelper>(licenceBaseFolder(),
                                                             std::make_shared<shared::TFileSystemHelper>()),
            &m_Engine, m_Window.contentItem());
        m_pAbout->showDialog();
    }
    ~TAboutBoxWindow()
    {
        m_pAbout.reset();
        gamewindow::instances::DialogStack.reset();
    }
    QQuickItem *licenceView() const
    {
        const auto *pLicences = m_pAbout->getLicensesDialog();
        return pLicences ? pLicences->getDialogItem() : nullptr;
    }
    /// Runs Change and waits for the frame after it in which Done holds.
    template <typename TChange, typename TDone> bool frameAfter(TChange Change, TDone Done)
    {
        bool drawn = false;
        const auto connection =
            QObject::connect(&m_Window, &QQuickWindow::frameSwapped, [&] { drawn = drawn || Done(); });
        Change();
        m_Window.update();
        // Long enough for the slowest window measured, which took 26 s.
        const bool ok = testsupport::waitUntil([&] { return drawn; }, 60000);
        QObject::disconnect(connection);
        return ok;
    }

    QTranslator m_Translator;
    QQuickWindow m_Window;
    QQmlEngine m_Engine;
    std::unique_ptr<gamewindow::TAboutDialogController> m_pAbout;
};

void BM_LicenceWindowVisible(benchmark::State &state)
{
    TAboutBoxWindow window;
    for (auto _ : state) {
        state.PauseTiming();
        if (window.licenceView()) {
            window.m_pAbout->getLicensesDialog()->abortEditing();
        }
        testsupport::waitUntil([&] { return !window.licenceView(); });
        state.ResumeTiming();

        if (!window.frameAfter([&] { window.m_pAbout->requestShowLicensesDialog(); },
                               [&] { return window.licenceView() && window.licenceView()->isVisible(); })) {
            state.SkipWithError("the licence window was never drawn");
            break;
        }
    }
    state.counters["characters"] =
        static_cast<double>(window.m_pAbout->getLicensesDialog()->getUIData()->getEditText().size());
}
BENCHMARK(BM_LicenceWindowVisible)->Unit(benchmark::kMillisecond)->Iterations(10);


void BM_LicenceWindowWheelStep(benchmark::State &state)
{
    TAboutBoxWindow window;
    window.m_pAbout->requestShowLicensesDialog();
    QQuickItem *pArea = window.licenceView()
                            ? window.licenceView()->findChild<QQuickItem *>(QStringLiteral("editTextArea"))
                            : nullptr;
    QQuickItem *pFlickable = pArea ? pArea->property("flickableItem").value<QQuickItem *>() : nullptr;
    if (!pFlickable || !testsupport::waitUntil([&] { return pArea->isVisible() && pArea->height() > 0; })) {
        state.SkipWithError("the licence window has no text area");
        return;
    }
    testsupport::processEventsFor(200); // the dialog placed in the window's middle
    const QPointF centre = pArea->mapToScene(QPointF(pArea->width() / 2, pArea->height() / 2));
    const auto wheel = [&](int Delta) {
        QWheelEvent event(centre, window.m_Window.mapToGlobal(centre.toPoint()), QPoint(), QPoint(0, Delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&window.m_Window, &event);
    };
    int direction = -120; // down the text, and back up at its end
    for (auto _ : state) {
        const qreal before = pFlickable->property("contentY").toReal();
        bool moved = window.frameAfter([&] { wheel(direction); },
                                       [&] { return pFlickable->property("contentY").toReal() != before; });
        if (!moved) {
            direction = -direction;
            moved = window.frameAfter([&] { wheel(direction); },
                                      [&] { return pFlickable->property("contentY").toReal() != before; });
        }
        if (!moved) {
            state.SkipWithError("the text did not move");
            break;
        }
    }
}
BENCHMARK(BM_LicenceWindowWheelStep)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace

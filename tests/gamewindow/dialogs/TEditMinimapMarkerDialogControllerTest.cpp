/*
 * Checks the dialog for creating and editing minimap markers together with a real marker storage.
 * A game action carries either a bare field or a whole marker, and handleGameAction opens the view
 * with the values from it. The controller remembers the field, so onOkClicked needs just a text
 * and a symbol to write the marker into the storage, while onCancelClicked writes nothing. The
 * tests call these methods directly, then read the view's properties and the storage.
 */
#include <memory>
#include <QSignalSpy>
#include "TDialogTestFixture.h"
#include "gamewindow/dialogs/TEditMinimapMarkerDialogController.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionDeleteMinimapMarker.h"
#include "input/actions/TGameActionShowDialogCreateMinimapMarker.h"
#include "minimap/TGameActionShowDialogEditMinimapMarker.h"
#include "input/actions/TGameActionSimple.h"
#include "minimap/TMinimapMarkerStorage.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {

using minimap::TMinimapMarker;
using worldmap::TWorldMapCoordinate;

// The modification time expected on every marker confirmed with OK. The editing test starts from a
// later time, so a value that was merely kept would show.
const QDateTime Epoch = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);

// The storage is shared with the controller, so a test can put markers in beforehand and read the
// result from it directly.
class TEditMinimapMarkerDialogControllerTest : public testsupport::TDialogTestFixture
{
protected:
    void SetUp() override
    {
        // The base has to run first, as it provides the root item the controller is built on.
        TDialogTestFixture::SetUp();
        m_pDialog = std::make_unique<TEditMinimapMarkerDialogController>(m_pStorage, &m_Engine, m_pRoot.get());
    }
    void TearDown() override
    {
        // Destroyed before the base is torn down, because the controller was given plain pointers
        // to the engine and the root item.
        m_pDialog.reset();
        TDialogTestFixture::TearDown();
    }

    // The create action takes a shared::TCoordinate, so the field is converted here. An edit needs
    // no such step, as its action takes the marker itself.
    void create(const TWorldMapCoordinate &Field)
    {
        m_pDialog->handleGameAction(std::make_shared<input::TGameActionShowDialogCreateMinimapMarker>(
            shared::TCoordinate(Field.getX(), Field.getY(), Field.getZ())));
    }
    void edit(const TMinimapMarker &Marker)
    {
        m_pDialog->handleGameAction(std::make_shared<minimap::TGameActionShowDialogEditMinimapMarker>(Marker));
    }
    // Null while no dialog is open, which the tests use to tell that it was closed.
    QQuickItem *view() const { return m_pDialog->getDialogItem(); }

    std::shared_ptr<minimap::TMinimapMarkerStorage> m_pStorage = std::make_shared<minimap::TMinimapMarkerStorage>();
    std::unique_ptr<TEditMinimapMarkerDialogController> m_pDialog;
};

TEST_F(TEditMinimapMarkerDialogControllerTest, creatingShouldOpenEmptyAndOkShouldStoreTheMarkerWithTheEpoch)
{
    create({32100, 32200, 7});
    ASSERT_NE(view(), nullptr);
    EXPECT_TRUE(view()->isVisible());
    // The view gets its controller as a property, which is how it can reach onOkClicked and
    // onCancelClicked.
    EXPECT_EQ(view()->property("controller").value<QObject *>(), m_pDialog.get());
    EXPECT_EQ(view()->property("text").toString(), QString());
    EXPECT_EQ(view()->property("symbolID").toInt(), 0);

    // Both spies start after the dialog was opened, so they count only what OK causes.
    QSignalSpy closed(m_pDialog.get(), &TEditMinimapMarkerDialogController::closedDialog);
    QSignalSpy published(m_pDialog.get(), &TEditMinimapMarkerDialogController::publishGameAction);
    // The markup in the text has to be stored exactly as typed.
    m_pDialog->onOkClicked(QStringLiteral("Cave <b>entrance</b>"), 13);

    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(view(), nullptr);
    const auto pMarker = m_pStorage->marker({32100, 32200, 7});
    ASSERT_TRUE(pMarker);
    EXPECT_EQ(pMarker->m_SymbolId, 13);
    EXPECT_EQ(pMarker->m_Description, QStringLiteral("Cave <b>entrance</b>"));
    EXPECT_EQ(pMarker->m_LastModified, Epoch);
    EXPECT_EQ(published.count(), 0) << "a marker is the player's own: nothing goes to the server";
}

TEST_F(TEditMinimapMarkerDialogControllerTest, editingShouldShowTheMarkerAndOkShouldReplaceItOnItsField)
{
    const TWorldMapCoordinate field(100, 200, 8);
    const QDateTime setByServer = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, Qt::UTC);
    m_pStorage->setMarker(TMinimapMarker(field, 7, QStringLiteral("Depot"), setByServer));
    // A marker one field further in x, to show that only the edited field is touched.
    m_pStorage->setMarker(TMinimapMarker({101, 200, 8}, 1, QStringLiteral("next door"), setByServer));
    // The dialog was last used for another field: the edited marker's field counts.
    create({1, 1, 1});
    m_pDialog->onCancelClicked();

    edit(*m_pStorage->marker(field));
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(view()->property("text").toString(), QStringLiteral("Depot"));
    EXPECT_EQ(view()->property("symbolID").toInt(), 7);
    // The symbol is cut to 8 bits: 260 - 256 = 4. The text is emptied at the same time, which must
    // overwrite "Depot" and not be taken for no change.
    m_pDialog->onOkClicked(QString(), 260);

    // Still two markers: the edited one was replaced, not added beside the old one.
    EXPECT_EQ(m_pStorage->markers().size(), 2u);
    const auto pMarker = m_pStorage->marker(field);
    ASSERT_TRUE(pMarker);
    EXPECT_EQ(pMarker->m_SymbolId, 4) << "the low 8 bits of 260";
    EXPECT_EQ(pMarker->m_Description, QString()) << "an empty text is a text too";
    EXPECT_EQ(pMarker->m_LastModified, Epoch);
    EXPECT_EQ(m_pStorage->marker({101, 200, 8})->m_Description, QStringLiteral("next door"));
    EXPECT_EQ(m_pStorage->marker({1, 1, 1}), nullptr);
}

TEST_F(TEditMinimapMarkerDialogControllerTest, cancelShouldCloseAndStoreNothing)
{
    create({5, 6, 7});
    QSignalSpy closed(m_pDialog.get(), &TEditMinimapMarkerDialogController::closedDialog);
    // Listens to the storage too, so a marker that was written and removed again would also be
    // noticed.
    QSignalSpy changed(m_pStorage.get(), &minimap::TMinimapMarkerStorage::markersChanged);
    m_pDialog->onCancelClicked();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(view(), nullptr);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(m_pStorage->markers().empty());
}

TEST_F(TEditMinimapMarkerDialogControllerTest, otherActionsShouldOpenNothing)
{
    // The controller may not go by the type code alone. A null action, an action of another type
    // and simple actions with the two right codes must all be ignored.
    const std::shared_ptr<input::IGameAction> others[] = {
        nullptr,
        std::make_shared<input::TGameActionDeleteMinimapMarker>(shared::TCoordinate(5, 6, 7)),
        // The right code on an action of another kind carries no field to mark.
        std::make_shared<input::TGameActionSimple>(input::GameActionTypeShowDialogCreateMinimapMarker),
        std::make_shared<input::TGameActionSimple>(input::GameActionTypeShowDialogEditMinimapMarker),
        std::make_shared<input::TGameActionSimple>(input::GameActionTypeShowQuestlog),
    };
    // One controller takes all the actions in turn, so the view has to be null after each of them
    // for the next check to mean anything.
    for (const auto &pAction : others) {
        m_pDialog->handleGameAction(pAction);
        EXPECT_EQ(view(), nullptr) << (pAction ? pAction->getType() : -1);
    }
}

TEST_F(TEditMinimapMarkerDialogControllerTest, aSecondRequestShouldReuseTheOpenDialogForTheNewField)
{
    create({5, 6, 7});
    // Kept to compare addresses: the second request must fill the same item with new values and
    // not build another one.
    QQuickItem *first = view();
    edit(TMinimapMarker({8, 9, 10}, 3, QStringLiteral("Boat"), Epoch));
    EXPECT_EQ(view(), first);
    EXPECT_EQ(view()->property("text").toString(), QStringLiteral("Boat"));
    EXPECT_EQ(view()->property("symbolID").toInt(), 3);
    // OK writes to the field of the latest request, so the marker lands on {8, 9, 10} and the
    // first field stays empty.
    m_pDialog->onOkClicked(QStringLiteral("Ship"), 3);
    EXPECT_EQ(m_pStorage->marker({5, 6, 7}), nullptr);
    ASSERT_TRUE(m_pStorage->marker({8, 9, 10}));
    EXPECT_EQ(m_pStorage->marker({8, 9, 10})->m_Description, QStringLiteral("Ship"));
}

} // namespace

#include <functional>
#include <gtest/gtest.h>
#include <QMetaProperty>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include "TGameClientLoginTest.h"
#include "gamewindow/base/DialogInstances.h"
#include "gamewindow/base/TDialogStackController.h"
#include "gamewindow/options/TOptionMenuController.h"
#include "support/DoubleClick.h"
#include "support/TLayoutWait.h"
#include "support/VisualDescendant.h"
#include "support/WindowSystemGeometry.h"
#include "velmoshared/DisplayTexts.h"

using namespace velmo;
using testsupport::TWire;
using testsupport::waitUntil;

namespace {

// Client message types as the server records them.
constexpr int Ping = 29;
constexpr int PingBack = 30;
constexpr int QuitGame = 20;
constexpr quint32 PlayerId = 0x10000001;
constexpr int WorldsDialogAnswer = 249;
// The world's message that opens a dialog of its own.
constexpr quint8 WorldsDialog = 250;

/// A drop-down of the client: the dialog that holds it and the page it is on.
struct TDropDownCase
{
    const char *m_Name;
    /// The options' tab of the drop-down; -1 for the imbuing dialog.
    int m_OptionsTab;
    const char *m_ObjectName;
};

void PrintTo(const TDropDownCase &Case, std::ostream *out)
{
    *out << Case.m_Name;
}

/// What the player sees of a dialog's controls: each one's state, in the order of the tree.
QStringList controlStates(QQuickItem *item)
{
    QStringList states;
    for (const char *name : {"checked", "value", "currentIndex", "currentRow"}) {
        const QVariant state = item->property(name);
        if (state.isValid()) {
            states << QStringLiteral("%1 %2 %3=%4")
                          .arg(QString::fromLatin1(item->metaObject()->className()), item->objectName(),
                               QString::fromLatin1(name), state.toString());
        }
    }
    for (QQuickItem *child : item->childItems()) {
        states << controlStates(child);
    }
    return states;
}

/// Where Actual differs from Expected, line by line; empty where they agree.
std::string differences(const QStringList &expected, const QStringList &actual)
{
    std::string found;
    for (int line = 0; line < qMax(expected.size(), actual.size()); ++line) {
        const QString wanted = expected.value(line, QStringLiteral("(nothing)"));
        const QString was = actual.value(line, QStringLiteral("(nothing)"));
        if (wanted != was) {
            found += "\n  " + wanted.toStdString() + "  became  " + was.toStdString();
        }
    }
    return found;
}

/// What a pick leaves: the dialog's controls, the dialogs open and what the client sent.
struct TOutcome
{
    QStringList m_Seen;
    QList<int> m_Sent;
};

/// The drop-down of a row.
const TDropDownCase &dropDownOf(const TDropDownCase &Case)
{
    return Case;
}

/// How the view of an open drop-down goes, and what the player sees next.
enum class EViewGoes
{
    /// The world goes away: "Connection Lost" over the game, whose Return leads to the character
    /// list.
    LostLine,
    /// The window's close button: the exit warning takes the dialog's place; its Return logs out.
    WindowClosed,
    /// Ctrl+L in the game, the dialog opened before the world has logged the character out; the
    /// world then ends the session, and the character list comes, which Escape leaves.
    CtrlL,
    /// The world's own dialog put over it; its Escape answers the world.
    WorldsDialogOver,
};

struct TDropDownGoesCase
{
    TDropDownCase m_DropDown;
    EViewGoes m_Goes;
};

const TDropDownCase &dropDownOf(const TDropDownGoesCase &Case)
{
    return Case.m_DropDown;
}

void PrintTo(const TDropDownGoesCase &Case, std::ostream *out)
{
    static const char *const ways[] = {"the line lost", "the window closed", "Ctrl+L", "the world's dialog over it"};
    *out << Case.m_DropDown.m_Name << ", " << ways[static_cast<int>(Case.m_Goes)];
}

// A drop-down of the client in the world, over a dialog whose controls lie under its list.
template <typename Row>
class TDropDownInTheWorldTest : public clienttest::TGameClientLoginTest, public ::testing::WithParamInterface<Row>
{
protected:
    /// The dialog holding the drop-down, shown on the drop-down's page.
    QQuickItem *openDialog()
    {
        const TDropDownCase &Case = dropDownOf(this->GetParam());
        if (Case.m_OptionsTab >= 0) {
            gamewindow::TOptionMenuController &options = *m_pClient->getOptionMenuController();
            m_pClient->getGameWindowController()->optionsPressed();
            EXPECT_TRUE(waitUntil([&] { return isShown(&options); }));
            options.getDialogItem()->setProperty("currentTabIndex", Case.m_OptionsTab);
            return options.getDialogItem();
        }
        // A shrine with one free slot, offering six imbuements in each of six groups, for
        // premium accounts only: the lists reach down over the protection charm and the imbue
        // button, and the premium button shows beside the description.
        TWire refresh = TWire{235}.u16(3031).u8(1).u8(0).u16(36);
        int id = 1;
        for (const char *group : {"Life Leech", "Mana Leech", "Critical", "Strike", "Void", "Frost"}) {
            for (const char *tier : {"Basic", "Intricate", "Powerful", "Keen", "Grand", "Deep"}) {
                refresh.u32(id).str(std::string(tier) + " " + group).str("Makes it better").str(group).u16(id);
                refresh.u32(72000).u8(1).u8(0).u32(0).u8(60).u32(0);
                ++id;
            }
        }
        refresh.u32(0);
        m_Server.sendMessages(refresh);
        QQuickItem *dialog = nullptr;
        EXPECT_TRUE(waitUntil([&] {
            const auto &open = gamewindow::instances::DialogStack->getDialogs();
            dialog = open.empty() ? nullptr : open.back()->getDialogItem();
            return dialog && dialog->isVisible() &&
                   testsupport::visualDescendant(dialog, QStringLiteral("imbuementFrame")) != nullptr;
        }));
        return dialog;
    }

    static QPoint centreOf(const QQuickItem &item)
    {
        return item.mapToScene(QPointF(item.width() / 2, item.height() / 2)).toPoint();
    }

    /// The drop-down of the row in its dialog, laid out.
    QQuickItem *openDropDown(QQuickItem **pDialog = nullptr)
    {
        QQuickItem *dialog = openDialog();
        if (pDialog) {
            *pDialog = dialog;
        }
        EXPECT_NE(dialog, nullptr);
        QQuickItem *dropDown =
            dialog ? testsupport::visualDescendant(dialog, QString::fromLatin1(dropDownOf(this->GetParam()).m_ObjectName))
                   : nullptr;
        EXPECT_TRUE(waitUntil([&] { return dropDown && dropDown->isVisible() && dropDown->width() > 0; }));
        EXPECT_TRUE(testsupport::waitForLayout(window()));
        return dropDown;
    }

    static QMetaProperty listVisibility(const QObject *list)
    {
        return list->metaObject()->property(list->metaObject()->indexOfProperty("__popupVisible"));
    }

    /// Opens the list by a click on the drop-down, and picks the entry with Clicks clicks GapMs
    /// apart, at Across of the list's width.
    void pick(QQuickItem &dropDown, int entry, qreal across, int clicks, int gapMs)
    {
        QWindow *popup = nullptr;
        QQuickItem *label = nullptr;
        ASSERT_NO_FATAL_FAILURE(openList(dropDown, entry, popup, label));
        const QObject *list = dropDown.property("__popup").value<QObject *>();
        const QMetaProperty visibility = listVisibility(list);
        const QPoint onEntry(popup->x() + qRound(across * popup->width()), popup->mapToGlobal(centreOf(*label)).y());
        testsupport::clickBurst(window(), window().mapFromGlobal(onEntry), clicks, gapMs,
                                [this] { ASSERT_TRUE(testsupport::waitForLayout(window())); });
        ASSERT_TRUE(waitUntil(
            [&] { return testsupport::popupHoldingTheMouse() == nullptr && !visibility.read(list).toBool(); }));
        ASSERT_TRUE(testsupport::waitForLayout(window()));
    }

    /// Opens the list by a click on the drop-down: it shows, drawn, with the entry's label in
    /// Label.
    void openList(QQuickItem &dropDown, int entry, QWindow *&popup, QQuickItem *&label)
    {
        const QObject *list = dropDown.property("__popup").value<QObject *>();
        const QMetaProperty visibility = listVisibility(list);
        const QString text = entryText(dropDown, entry);
        // The list shows, laid out, with the focus that the window system gives a popup. Where
        // the display takes the focus from the client for a moment as the list comes, the list
        // closes at once, and the player clicks once more.
        bool shown = false;
        for (int attempt = 0; attempt < 3 && !shown; ++attempt) {
            QSignalSpy changes(list, QByteArray("2" + visibility.notifySignal().methodSignature()).constData());
            QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, centreOf(dropDown));
            ASSERT_TRUE(waitUntil([&] {
                const bool visible = visibility.read(list).toBool();
                popup = testsupport::popupHoldingTheMouse();
                auto *listWindow = qobject_cast<QQuickWindow *>(popup);
                label = listWindow ? entryLabel(listWindow->contentItem(), text) : nullptr;
                shown = visible && label && label->width() > 0 && popup->isExposed() &&
                        QGuiApplication::focusWindow() == popup;
                return shown || (!changes.isEmpty() && !visible);
            })) << dropDown.objectName().toStdString()
                << ": the list does not open";
            shown = shown && framesDrawn(qobject_cast<QQuickWindow *>(popup));
        }
        ASSERT_TRUE(shown) << dropDown.objectName().toStdString() << ": the list shows no " << text.toStdString();
    }
    /// Two frames of a window that may close meanwhile: false if it did.
    static bool framesDrawn(QQuickWindow *window)
    {
        const QPointer<QQuickWindow> drawn(window);
        for (int frame = 0; frame < 2; ++frame) {
            QSignalSpy frames(window, &QQuickWindow::frameSwapped);
            window->update();
            if (!waitUntil([&] { return !drawn || !drawn->isVisible() || !frames.isEmpty(); }) || !drawn ||
                !drawn->isVisible()) {
                return false;
            }
        }
        return true;
    }
    static QString entryText(QQuickItem &dropDown, int entry)
    {
        QVariant text;
        QMetaObject::invokeMethod(&dropDown, "textAt", Q_RETURN_ARG(QVariant, text), Q_ARG(QVariant, entry));
        return text.toString();
    }
    static QQuickItem *entryLabel(QQuickItem *item, const QString &text)
    {
        if (item->inherits("QQuickText") && item->property("text").toString() == text) {
            return item;
        }
        for (QQuickItem *child : item->childItems()) {
            if (QQuickItem *found = entryLabel(child, text)) {
                return found;
            }
        }
        return nullptr;
    }

    /// What Pick leaves.
    TOutcome outcome(QQuickItem *dialog, const std::function<void()> &pick)
    {
        const int sent = m_Server.clientMessageTypes().size();
        pick();
        TOutcome left{controlStates(dialog), m_Server.clientMessageTypes().mid(sent)};
        for (const gamewindow::TDialogControllerBase *open : gamewindow::instances::DialogStack->getDialogs()) {
            left.m_Seen << QStringLiteral("open: %1").arg(QString::fromLatin1(typeid(*open).name()));
        }
        // The client's pings go out on a clock of their own.
        left.m_Sent.removeAll(Ping);
        left.m_Sent.removeAll(PingBack);
        return left;
    }
};

// Every drop-down of the client. The list is a popup window of its own, which closes with the
// click that picks an entry: the rest of a player's double or triple click on that entry belongs
// to the list, and lands on no control of the dialog beneath.
using TGameClientDropDownTest = TDropDownInTheWorldTest<TDropDownCase>;

// Each entry is picked at three places across the list, by double clicks near its ends and a
// triple click in its middle, 40, 60 or 120 ms apart, from the entry shown first; what is left
// must be what one click on the entry leaves.
TEST_P(TGameClientDropDownTest, theRestOfAClickBurstOnAnEntryShouldBelongToTheList)
{
    ASSERT_NO_FATAL_FAILURE(enterWorldOnScreen());
    QQuickItem *dialog = nullptr;
    QQuickItem *dropDown = openDropDown(&dialog);
    ASSERT_NE(dropDown, nullptr);
    const int entries = dropDown->property("count").toInt();
    ASSERT_GE(entries, 2);
    const int first = dropDown->property("currentIndex").toInt();
    const int gaps[] = {40, 60, 120};
    int round = 0;
    for (int entry = 0; entry < entries; ++entry) {
        const TOutcome once = outcome(dialog, [&] { pick(*dropDown, entry, 0.5, 1, 100); });
        ASSERT_NO_FATAL_FAILURE(pick(*dropDown, first, 0.5, 1, 100));
        for (const qreal across : {0.15, 0.5, 0.85}) {
            const int clicks = across == 0.5 ? 3 : 2;
            const int gap = gaps[round++ % 3];
            SCOPED_TRACE(testing::Message() << "entry " << entry << " at " << across << " of the list's width, "
                                            << clicks << " clicks " << gap << " ms apart");
            const TOutcome burst = outcome(dialog, [&] { pick(*dropDown, entry, across, clicks, gap); });
            EXPECT_EQ(differences(once.m_Seen, burst.m_Seen), "");
            EXPECT_EQ(burst.m_Sent, once.m_Sent) << "what the client sent";
            ASSERT_NO_FATAL_FAILURE(pick(*dropDown, first, 0.5, 1, 100));
            if (HasFailure()) {
                return;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DropDowns, TGameClientDropDownTest,
                         ::testing::Values(TDropDownCase{"the mouse controls", 0, "controlScheme"},
                                           TDropDownCase{"the style of the bars", 1, "playerHudStyle"},
                                           TDropDownCase{"the renderer", 2, "comboBoxRenderer"},
                                           TDropDownCase{"the hotkey presets", 4, "comboBoxHotkeyPresets"},
                                           TDropDownCase{"the imbuement's group", -1, "categoriesCombobox"},
                                           TDropDownCase{"the imbuement", -1, "imbuementCombobox"}));

// However the view of an open drop-down goes, its list goes with it: no popup window is left
// over what comes next, the window has the keyboard back, and the first click acts on what is in
// sight.
using TGameClientDropDownGoesTest = TDropDownInTheWorldTest<TDropDownGoesCase>;

TEST_P(TGameClientDropDownGoesTest, theOpenListShouldGoWithItsViewAndTheFirstClickActOnWhatFollows)
{
    const EViewGoes goes = GetParam().m_Goes;
    ASSERT_NO_FATAL_FAILURE(enterWorldOnScreen());
    placePlayerOnGround(PlayerId);
    ASSERT_TRUE(waitUntil([&] {
        return m_pClient->getGameWindowController()->gameWindowState() == shared::texts::GameWindowStateInGame;
    }));
    const auto press = [this](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Where the window system sends it: to an open popup, which holds the keyboard, else to
        // the window.
        QWindow *popup = testsupport::popupHoldingTheMouse();
        QTest::keyClick(popup ? popup : &window(), key, modifiers);
    };
    const auto quitHeard = [this] { return m_Server.clientMessageTypes().contains(QuitGame); };
    if (goes == EViewGoes::CtrlL) {
        press(Qt::Key_L, Qt::ControlModifier);
        ASSERT_TRUE(waitUntil(quitHeard)) << "the logout reaches the world";
    }
    QQuickItem *dropDown = openDropDown();
    ASSERT_NE(dropDown, nullptr);
    QWindow *popup = nullptr;
    QQuickItem *label = nullptr;
    ASSERT_NO_FATAL_FAILURE(openList(*dropDown, 0, popup, label));

    const auto topCaption = [] {
        const auto &open = gamewindow::instances::DialogStack->getDialogs();
        return open.empty() || !open.back()->getDialogItem() ? QString()
                                                             : open.back()->getDialogItem()->property("caption").toString();
    };
    const auto characterList = m_pClient->getCharacterSelection();
    switch (goes) {
    case EViewGoes::LostLine:
        m_Server.closeClient();
        ASSERT_TRUE(waitUntil([&] { return topCaption() == QStringLiteral("connection_lost_caption"); }));
        break;
    case EViewGoes::WindowClosed:
        m_pClient->onExitClientRequested();
        ASSERT_TRUE(waitUntil([&] {
            const auto &open = gamewindow::instances::DialogStack->getDialogs();
            return !open.empty() && open.back() == m_pClient->getExitDialog().get();
        }));
        break;
    case EViewGoes::CtrlL:
        m_Server.closeClient();
        ASSERT_TRUE(waitUntil([&] { return isShown(characterList); }));
        break;
    case EViewGoes::WorldsDialogOver: {
        TWire dialog = TWire{WorldsDialog}.u32(4).str("Quest").str("Will you help?");
        dialog.u8(1).str("Ok").u8(1); // one button
        dialog.u8(0);                 // no choices
        dialog.u8(1).u8(1).u8(0);     // Escape and Return on the button; not persistent
        m_Server.sendMessages(dialog);
        ASSERT_TRUE(waitUntil([&] { return topCaption() == QStringLiteral("Quest"); }));
        break;
    }
    }
    EXPECT_TRUE(waitUntil([] { return testsupport::popupHoldingTheMouse() == nullptr; }))
        << "a popup window is still visible";
    // The list had the keyboard; the window has it back once the window system says so.
    EXPECT_TRUE(waitUntil([this] { return window().isActive(); })) << "the window did not get the keyboard back";
    ASSERT_TRUE(testsupport::waitForLayout(window()));

    // The first click on what follows acts on it: the box's button, where the window system
    // sends it (to a popup still open, else to the window).
    const auto clickOn = [this](QQuickItem *pDialog, const QString &label) {
        QQuickItem *button = pDialog ? entryLabel(pDialog, label) : nullptr;
        ASSERT_NE(button, nullptr) << "no " << label.toStdString();
        testsupport::clickBurst(window(), centreOf(*button), 1, 0);
    };
    const auto topItem = [] {
        const auto &open = gamewindow::instances::DialogStack->getDialogs();
        return open.empty() ? nullptr : open.back()->getDialogItem();
    };
    const int sent = m_Server.clientMessageTypes().size();
    switch (goes) {
    case EViewGoes::LostLine:
        ASSERT_NO_FATAL_FAILURE(clickOn(topItem(), QStringLiteral("ok")));
        EXPECT_TRUE(waitUntil([&] { return isShown(characterList); })) << "the click did not close Connection Lost";
        break;
    case EViewGoes::WindowClosed:
        ASSERT_NO_FATAL_FAILURE(clickOn(topItem(), QStringLiteral("quit_game_logout_button")));
        EXPECT_TRUE(waitUntil(quitHeard)) << "the click on the exit warning's Logout did not log out";
        break;
    case EViewGoes::CtrlL:
        ASSERT_NO_FATAL_FAILURE(clickOn(topItem(), QStringLiteral("cancel")));
        EXPECT_TRUE(waitUntil([&] { return !isShown(characterList); })) << "the click did not leave the character list";
        break;
    case EViewGoes::WorldsDialogOver:
        ASSERT_NO_FATAL_FAILURE(clickOn(topItem(), QStringLiteral("Ok")));
        EXPECT_TRUE(waitUntil([&] { return m_Server.clientMessageTypes().mid(sent).contains(WorldsDialogAnswer); }))
            << "the click did not answer the world's dialog";
        break;
    }
    EXPECT_TRUE(waitUntil([] { return testsupport::popupHoldingTheMouse() == nullptr; }));
}

constexpr TDropDownCase MouseControls{"the mouse controls", 0, "controlScheme"};
constexpr TDropDownCase BarStyle{"the style of the bars", 1, "playerHudStyle"};
constexpr TDropDownCase Renderer{"the renderer", 2, "comboBoxRenderer"};
constexpr TDropDownCase HotkeyPresets{"the hotkey presets", 4, "comboBoxHotkeyPresets"};
constexpr TDropDownCase ImbuementGroup{"the imbuement's group", -1, "categoriesCombobox"};
constexpr TDropDownCase Imbuement{"the imbuement", -1, "imbuementCombobox"};

INSTANTIATE_TEST_SUITE_P(
    Ways, TGameClientDropDownGoesTest,
    ::testing::Values(TDropDownGoesCase{MouseControls, EViewGoes::LostLine},
                      TDropDownGoesCase{MouseControls, EViewGoes::WindowClosed},
                      TDropDownGoesCase{MouseControls, EViewGoes::CtrlL},
                      TDropDownGoesCase{MouseControls, EViewGoes::WorldsDialogOver},
                      TDropDownGoesCase{BarStyle, EViewGoes::LostLine},
                      TDropDownGoesCase{BarStyle, EViewGoes::WindowClosed},
                      TDropDownGoesCase{BarStyle, EViewGoes::CtrlL},
                      TDropDownGoesCase{BarStyle, EViewGoes::WorldsDialogOver},
                      TDropDownGoesCase{Renderer, EViewGoes::LostLine},
                      TDropDownGoesCase{Renderer, EViewGoes::WindowClosed},
                      TDropDownGoesCase{Renderer, EViewGoes::CtrlL},
                      TDropDownGoesCase{Renderer, EViewGoes::WorldsDialogOver},
                      TDropDownGoesCase{HotkeyPresets, EViewGoes::LostLine},
                      TDropDownGoesCase{HotkeyPresets, EViewGoes::WindowClosed},
                      TDropDownGoesCase{HotkeyPresets, EViewGoes::CtrlL},
                      TDropDownGoesCase{HotkeyPresets, EViewGoes::WorldsDialogOver},
                      TDropDownGoesCase{ImbuementGroup, EViewGoes::LostLine},
                      TDropDownGoesCase{ImbuementGroup, EViewGoes::WindowClosed},
                      TDropDownGoesCase{ImbuementGroup, EViewGoes::CtrlL},
                      TDropDownGoesCase{ImbuementGroup, EViewGoes::WorldsDialogOver},
                      TDropDownGoesCase{Imbuement, EViewGoes::LostLine},
                      TDropDownGoesCase{Imbuement, EViewGoes::WindowClosed},
                      TDropDownGoesCase{Imbuement, EViewGoes::CtrlL},
                      TDropDownGoesCase{Imbuement, EViewGoes::WorldsDialogOver}));

/// How a window manager changes the client's window at a key or a drag.
enum class EWindowChanges
{
    Maximised,
    /// A tiling key: the window takes the left half of the screen.
    TiledLeft,
    /// The title bar dragged.
    Moved,
};

struct TWindowChangesCase
{
    TDropDownCase m_DropDown;
    EWindowChanges m_Changes;
};

const TDropDownCase &dropDownOf(const TWindowChangesCase &Case)
{
    return Case.m_DropDown;
}

void PrintTo(const TWindowChangesCase &Case, std::ostream *out)
{
    static const char *const ways[] = {"the window maximised", "the window tiled left", "the window moved"};
    *out << Case.m_DropDown.m_Name << ", " << ways[static_cast<int>(Case.m_Changes)];
}

// However the window system changes the window while a drop-down's list is open, the list does
// not stay behind over what the dialog, centred again, leaves there: it closes, the window has
// the keyboard back, and the first click acts on what is in sight, the dialog's own button.
using TGameClientDropDownWindowChangesTest = TDropDownInTheWorldTest<TWindowChangesCase>;

TEST_P(TGameClientDropDownWindowChangesTest, theOpenListShouldCloseAndTheFirstClickActOnWhatIsInSight)
{
    ASSERT_NO_FATAL_FAILURE(enterWorldOnScreen());
    QQuickItem *dialogItem = nullptr;
    QQuickItem *dropDown = openDropDown(&dialogItem);
    ASSERT_NE(dropDown, nullptr);
    const QPointer<QQuickItem> dialog(dialogItem);
    QWindow *popup = nullptr;
    QQuickItem *label = nullptr;
    ASSERT_NO_FATAL_FAILURE(openList(*dropDown, 0, popup, label));

    const QRect screen = window().screen()->availableGeometry();
    QRect geometry = window().geometry();
    switch (GetParam().m_Changes) {
    case EWindowChanges::Maximised:
        geometry = screen;
        break;
    case EWindowChanges::TiledLeft:
        geometry = QRect(screen.topLeft(), QSize(screen.width() / 2, screen.height()));
        break;
    case EWindowChanges::Moved:
        geometry.translate(90, 70);
        break;
    }
    ASSERT_TRUE(testsupport::setGeometryAsTheWindowSystem(window(), geometry));
    EXPECT_TRUE(waitUntil([] { return testsupport::popupHoldingTheMouse() == nullptr; }))
        << "a popup window is still visible";
    EXPECT_TRUE(waitUntil([this] { return window().isActive(); })) << "the window did not get the keyboard back";
    ASSERT_TRUE(testsupport::waitForLayout(window()));

    // The options' Cancel, the imbuing's Close: where the window system sends the click (to a
    // list still open, else to the window), it closes the dialog.
    QQuickItem *button =
        entryLabel(dialog, QString::fromLatin1(dropDownOf(GetParam()).m_OptionsTab >= 0 ? "cancel" : "close"));
    ASSERT_NE(button, nullptr);
    testsupport::clickBurst(window(), centreOf(*button), 1, 0);
    EXPECT_TRUE(waitUntil([&] { return !dialog || !dialog->isVisible(); })) << "the click did not close the dialog";
    EXPECT_TRUE(waitUntil([] { return testsupport::popupHoldingTheMouse() == nullptr; }));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TGameClientDropDownWindowChangesTest,
    ::testing::Values(TWindowChangesCase{MouseControls, EWindowChanges::Maximised},
                      TWindowChangesCase{MouseControls, EWindowChanges::TiledLeft},
                      TWindowChangesCase{BarStyle, EWindowChanges::Maximised},
                      TWindowChangesCase{BarStyle, EWindowChanges::Moved},
                      TWindowChangesCase{Renderer, EWindowChanges::Maximised},
                      TWindowChangesCase{Renderer, EWindowChanges::TiledLeft},
                      TWindowChangesCase{HotkeyPresets, EWindowChanges::Maximised},
                      TWindowChangesCase{HotkeyPresets, EWindowChanges::TiledLeft},
                      TWindowChangesCase{HotkeyPresets, EWindowChanges::Moved},
                      TWindowChangesCase{ImbuementGroup, EWindowChanges::Maximised},
                      TWindowChangesCase{ImbuementGroup, EWindowChanges::TiledLeft},
                      TWindowChangesCase{Imbuement, EWindowChanges::Maximised},
                      TWindowChangesCase{Imbuement, EWindowChanges::Moved}));

} // namespace

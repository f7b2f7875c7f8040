/*
 * Checks which change signals TClientOptions emits when one of its option groups is set, and which
 * signals the general, messages and status records emit on their own. A recorder puts a spy on the
 * signals the class declares, so a table of setters is compared with the full list of emitted
 * names and an unexpected signal fails just as a missing one does. Each table case runs its setter
 * twice on the same options, first as a real change and then as a repeat. The remaining tests
 * watch the records' own changed signal and the lookup of control schemes by list index.
 */
#include <functional>
#include <map>
#include <memory>
#include <QMetaMethod>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include "config/TClientOptions.h"

using namespace velmo::config;

namespace {

// Records every signal TClientOptions itself declares, in emission order.
class TSignalRecorder : public QObject
{
public:
    explicit TSignalRecorder(TClientOptions &options)
    {
        const QMetaObject &meta = TClientOptions::staticMetaObject;
        // methodOffset() is the index of the first method the class itself declares, so signals
        // inherited from QObject, such as objectNameChanged, are not spied on and cannot appear in
        // a result.
        for (int index = meta.methodOffset(); index < meta.methodCount(); ++index) {
            const QMetaMethod method = meta.method(index);
            if (method.methodType() == QMetaMethod::Signal) {
                const QString name = QString::fromLatin1(method.name());
                auto *spy = new QSignalSpy(&options, method);
                m_Spies.emplace(name, std::unique_ptr<QSignalSpy>(spy));
            }
        }
    }
    // Walks the map, so names come out sorted by key rather than in the order of emission, and
    // once per emission: a signal fired twice is listed twice. Expected lists must be sorted the
    // same way, which is why "chatOptionsChanged" stands before s_Client while the other group
    // signals follow it.
    QStringList emitted() const
    {
        QStringList names;
        for (const auto &[name, spy] : m_Spies) {
            for (int i = 0; i < spy->count(); ++i) {
                names.append(name);
            }
        }
        return names;
    }
    void clear()
    {
        // Empties the spies but leaves them connected, so the same recorder goes on counting from
        // zero.
        for (auto &entry : m_Spies) {
            entry.second->clear();
        }
    }

private:
    std::map<QString, std::unique_ptr<QSignalSpy>> m_Spies;
};

struct TSetterCase
{
    const char *m_Label;
    // Must set a value that differs from a newly built TClientOptions, or the first expectation
    // finds no signal. It is called twice, so it has to build the same value each time.
    std::function<void(TClientOptions &)> m_SetChanged;
    QStringList m_Expected; ///< sorted signal names, each emitted once
    // True for a setter that signals even when the value equals the stored one; the repeat must
    // then give m_Expected again.
    bool m_SignalsWhenUnchanged;
};

// GoogleTest finds this overload through the argument's namespace and shows the label in its
// output instead of the raw bytes of the struct.
void PrintTo(const TSetterCase &c, std::ostream *os)
{
    *os << c.m_Label;
}

class TClientOptionsSetterTest : public ::testing::TestWithParam<TSetterCase>
{
};

// Expected by each case of the table except convertedLegacyNothing. Cases named "OnlyClient"
// expect this signal and no separate one for their group.
const QString s_Client = QStringLiteral("clientOptionsChanged");

} // namespace

TEST_P(TClientOptionsSetterTest, setterShouldSignalOnlyRealChanges)
{
    TClientOptions options(nullptr);
    TSignalRecorder recorder(options);

    GetParam().m_SetChanged(options);
    EXPECT_EQ(recorder.emitted(), GetParam().m_Expected);

    // Without this the names from the first call would still be counted in the second comparison.
    recorder.clear();
    GetParam().m_SetChanged(options);
    EXPECT_EQ(recorder.emitted(), GetParam().m_SignalsWhenUnchanged ? GetParam().m_Expected : QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Setters, TClientOptionsSetterTest,
    ::testing::Values(
        TSetterCase{"graphics",
                    [](TClientOptions &o) {
                        TGraphicsOptions g;
                        g.m_VSync = false;
                        o.setGraphicsOptions(g);
                    },
                    {s_Client, "graphicsOptionsChanged"},
                    false},
        TSetterCase{"general",
                    [](TClientOptions &o) {
                        TGeneralOptions g;
                        g.setAutoChase(true);
                        o.setGeneralOptions(g);
                    },
                    {s_Client, "generalOptionsChanged"},
                    false},
        TSetterCase{"messages",
                    [](TClientOptions &o) {
                        TMessagesOptions m;
                        m.setShowLevelsInConsole(false);
                        o.setMessagesOptions(m);
                    },
                    {s_Client, "messagesOptionsChanged"},
                    false},
        TSetterCase{
            "mapWindowHeightAlwaysSignals", [](TClientOptions &o) { o.setMapWindowHeight(352); }, {s_Client}, true},
        TSetterCase{"gameWindowOnlyClient",
                    [](TClientOptions &o) {
                        TGameWindowOptions w;
                        w.m_ClientWindowGeometry = QRect(1, 2, 3, 4);
                        o.setGameWindowOptions(w);
                    },
                    {s_Client},
                    false},
        TSetterCase{"player",
                    [](TClientOptions &o) {
                        TPlayerOptions p;
                        p.m_CombatMode = 1;
                        o.setPlayerOptions(p);
                    },
                    {s_Client, "playerOptionsChanged"},
                    false},
        TSetterCase{"status",
                    [](TClientOptions &o) {
                        TStatusOptions s;
                        s.setShowFrames(false);
                        o.setStatusOptions(s);
                    },
                    {s_Client, "statusOptionsChanged"},
                    false},
        TSetterCase{"hotkey",
                    [](TClientOptions &o) {
                        THotkeyOptions h;
                        // An empty set is already a change, because it adds the name "A" to the
                        // sets.
                        h.setHotkeySet(QStringLiteral("A"), THotkeySet());
                        o.setHotkeyOptions(h);
                    },
                    {s_Client, "hotkeyOptionsChanged"},
                    false},
        TSetterCase{"sidebarWidgets",
                    [](TClientOptions &o) {
                        TSidebarWidgetsManagerOptions s;
                        s.m_OpenWidgetsOrderPerSidebar = {{WidgetTypeSkills}};
                        o.setSidebarWidgetsManagerOptions(s);
                    },
                    {s_Client, "sidebarWidgetManagerOptionsChanged"},
                    false},
        TSetterCase{"sidebarPanels",
                    [](TClientOptions &o) {
                        TSidebarPanelsManagerOptions s;
                        s.m_PanelsOrder = {1};
                        o.setSidebarPanelsManagerOptions(s);
                    },
                    {s_Client, "sidebarPanelsManagerOptionChanged"},
                    false},
        TSetterCase{"chat",
                    [](TClientOptions &o) {
                        TChatOptions c;
                        c.m_OpenChannels = {3};
                        o.setChatOptions(c);
                    },
                    {"chatOptionsChanged", s_Client},
                    false},
        TSetterCase{"survey",
                    [](TClientOptions &o) {
                        TSurveyInvitationOptions s;
                        s.m_Id = 9;
                        o.setSurveyInvitationOptions(s);
                    },
                    {s_Client, "surveyInvitationOptionsChanged"},
                    false},
        TSetterCase{"networkOnlyClient",
                    [](TClientOptions &o) {
                        TNetworkOptions n;
                        n.m_UseProtectedNetworkRoute = false;
                        o.setNetworkOptions(n);
                    },
                    {s_Client},
                    false},
        TSetterCase{
            "convertedLegacyNothing", [](TClientOptions &o) { o.setConvertedLegacyConfiguration(true); }, {}, false}));

// The spies sit on the records inside options, not on the local g, m and s, and are attached
// before the setters run. They count only if a setter updates the existing record in place. Two
// fields of g differ, yet one signal is expected, since the group is handed over as a whole.
TEST(TClientOptionsRecordSignalTest, generalAndMessagesRecordsShouldNotifyButStatusStaySilent)
{
    TClientOptions options(nullptr);
    QSignalSpy general(options.getGeneralOptions(), &TGeneralOptions::changed);
    QSignalSpy messages(options.getMessagesOptions(), &TMessagesOptions::changed);
    QSignalSpy status(options.getStatusOptions(), &TStatusOptions::changed);

    TGeneralOptions g;
    g.setAutoChase(true);
    g.setSystemCursor(true);
    options.setGeneralOptions(g);
    TMessagesOptions m;
    m.setShowLevelsInConsole(false);
    options.setMessagesOptions(m);
    TStatusOptions s;
    s.setPlayerHudEnabled(false);
    options.setStatusOptions(s);

    EXPECT_EQ(general.count(), 1);
    EXPECT_EQ(messages.count(), 1);
    EXPECT_EQ(status.count(), 0);
    // Shows that the status value did arrive, so the count of zero means a silent update and not
    // an ignored one.
    EXPECT_FALSE(options.getStatusOptions()->playerHudEnabled());
}

// Reading differs from setStatusOptions(): here the status record does signal, and once for its
// two changed fields. The general group is present in the JSON too, but autoChase is false
// already, so its record stays quiet.
TEST(TClientOptionsRecordSignalTest, readingAChangedGroupShouldNotifyItsRecordOnce)
{
    TClientOptions options(nullptr);
    QSignalSpy status(options.getStatusOptions(), &TStatusOptions::changed);
    QSignalSpy general(options.getGeneralOptions(), &TGeneralOptions::changed);
    options.readFromJsonDocument(QJsonDocument::fromJson(
        R"({"statusOptions": {"showFrames": false, "npcShowIcon": false}, "generalOptions": {"autoChase": false}})"));
    EXPECT_EQ(status.count(), 1);
    EXPECT_EQ(general.count(), 0);
}

TEST(TGeneralOptionsTest, controlSchemeShouldBeFoundThroughTheListModel)
{
    TGeneralOptions options;
    EXPECT_EQ(options.controlSchemeIndex(), 2u);
    EXPECT_EQ(options.getControlScheme(), ControlSchemeLeftSmartClick);
    options.setControlSchemeIndex(0);
    EXPECT_EQ(options.getControlScheme(), ControlSchemeClassic);
    // The setter takes index 3 without complaint; the error comes only when the scheme is looked
    // up. The reverse lookup throws for an unknown scheme as well, while controlSchemeName()
    // answers with a placeholder text.
    options.setControlSchemeIndex(3);
    EXPECT_THROW(options.getControlScheme(), std::logic_error);
    EXPECT_THROW(TGeneralOptions::findControlSchemeListModelIndex(4), std::logic_error);
    EXPECT_EQ(TGeneralOptions::controlSchemeName(9), QStringLiteral("dummy_unknown"));
}

import QtQuick 2.5
import QtTest 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"
import "SidebarTestSupport.js" as Sidebar

// The skills widget's rows as its controller's entries make them, clicked and changed as the
// player and the controller do.
TestCase {
    id: testCase
    name: "SkillsWidget"
    width: 400
    height: 700
    when: windowShown
    visible: true

    /// One row as the controller hands it over.
    Component {
        id: entryComponent
        QtObject {
            property string caption: "Level"
            property string valueString: "8"
            property int valueStringColor: SkillsWidgetEntryData.DEFAULT
            property string tooltip: ""
            property bool progressBarVisible: false
            property color progressBarColor: "red"
            property real progressBarValue: 0.5
            property int separatorType: SkillsWidgetEntryData.NONE
            property bool changeHighlight: false
            property bool showButton: false
        }
    }
    Component {
        id: controllerComponent
        QtObject {
            property var skillsModel: []
            property Item gameWindowQuickItem: null
            property int parentSidebarId: 255
            function setCursorToResizeVertical() {}
        }
    }
    Component {
        id: widgetComponent
        Loader { source: "qrc:/qml/skillswidget.qml" }
    }
    Component { id: spyComponent; SignalSpy {} }
    Component { id: metricsComponent; TextMetrics {} }

    function entry(properties) {
        return createTemporaryObject(entryComponent, testCase, properties || {})
    }
    /// The widget on screen with a controller whose list holds Entries.
    function widgetWith(entries) {
        var loader = createTemporaryObject(widgetComponent, testCase)
        var widget = loader.item
        verify(widget !== null)
        widget.height = 600
        var controller = createTemporaryObject(controllerComponent, testCase, { skillsModel: entries })
        widget.widgetController = controller
        waitForRendering(widget)
        return widget
    }
    /// The loaded row of Index (null for an empty one).
    function rowItem(widget, index) {
        var repeater = Sidebar.find(widget, "skillsRepeater")
        tryVerify(function() { return repeater.count > index })
        return repeater.itemAt(index).item
    }

    function test_eachKindOfRowGetsItsOwnLook_data() {
        return [
            { tag: "value row", type: SkillsWidgetEntryData.NONE, name: "skillValueRow" },
            { tag: "heading", type: SkillsWidgetEntryData.CAPTION, name: "skillCaptionRow" },
            { tag: "line", type: SkillsWidgetEntryData.SEPARATOR, name: "skillSeparatorRow" },
            { tag: "store button", type: SkillsWidgetEntryData.XP_BOOST_BUTTON, name: "xpButtonSeparator" },
            { tag: "bigger space", type: SkillsWidgetEntryData.BIGGER_SPACE, name: "" }
        ]
    }
    function test_eachKindOfRowGetsItsOwnLook(row) {
        var widget = widgetWith([entry({ separatorType: row.type })])
        var item = rowItem(widget, 0)
        if (row.name === "") {
            compare(item, null, "an empty row")
        } else {
            compare(item.objectName, row.name)
        }
    }

    function test_theValueTakesTheColourOfItsClass_data() {
        return [
            { tag: "default", color: SkillsWidgetEntryData.DEFAULT, style: "Dialog" },
            { tag: "positive", color: SkillsWidgetEntryData.MODIFIER_POSITIVE, style: "ModifierPositive" },
            { tag: "negative", color: SkillsWidgetEntryData.MODIFIER_NEGATIVE, style: "ModifierNegative" },
            { tag: "zero", color: SkillsWidgetEntryData.MODIFIER_ZERO, style: "ModifierZero" }
        ]
    }
    function test_theValueTakesTheColourOfItsClass(row) {
        var widget = widgetWith([entry({ valueStringColor: row.color })])
        compare(Sidebar.find(rowItem(widget, 0), "valueString").styleType, row.style)
    }

    function test_theExperienceCaptionFallsBackToItsShortFormBeforeEliding() {
        var fullText = "Experience", shortText = "Exp."
        var experience = entry({ caption: fullText + "\u009c" + shortText, valueString: "1" })
        var widget = widgetWith([experience])
        var label = Sidebar.find(rowItem(widget, 0), "lineLabel")
        var metrics = createTemporaryObject(metricsComponent, testCase, { font: label.font, text: fullText })
        var fullWidth = metrics.advanceWidth
        metrics.text = shortText
        var shortWidth = metrics.advanceWidth
        compare(label.contentWidth, fullWidth, "room for the whole word")
        verify(!label.truncated)
        // A longer value leaves the caption less room, one digit at a time.
        while (label.width >= fullWidth) {
            experience.valueString += "9"
            waitForRendering(widget)
        }
        verify(label.width >= shortWidth, "the short form still fits")
        compare(label.contentWidth, shortWidth, "the short form instead of an elided long one")
        while (label.width >= shortWidth) {
            experience.valueString += "9"
            waitForRendering(widget)
        }
        verify(label.truncated, "only now is the caption cut")
        verify(label.contentWidth <= label.width)
    }

    function test_aHiddenBarTakesNoRoomAndAShownOneTwoPixelsBelowIt() {
        var level = entry({ progressBarVisible: false })
        var widget = widgetWith([level])
        var row = rowItem(widget, 0)
        var label = Sidebar.find(row, "lineLabel")
        tryCompare(row, "height", label.height)
        compare(Sidebar.find(row, "skillProgressBar"), null)
        level.progressBarVisible = true
        tryCompare(row, "height", label.height + VelmoStyle.slimProgressBarHeight + 2)
        var bar = Sidebar.find(row, "skillProgressBar")
        compare(bar.height, VelmoStyle.slimProgressBarHeight)
        compare(bar.progressbarPercent, 0.5)
        level.progressBarValue = 0.75
        compare(bar.progressbarPercent, 0.75, "the bar follows its entry")
    }

    function test_theStoreRowIsTallerWhileItShowsTheButton() {
        var boost = entry({ separatorType: SkillsWidgetEntryData.XP_BOOST_BUTTON, showButton: true })
        var widget = widgetWith([boost])
        var row = rowItem(widget, 0)
        compare(row.height, 16)
        var opened = createTemporaryObject(spyComponent, testCase, { target: widget, signalName: "openStoreWithXpBoost" })
        mouseClick(Sidebar.find(row, "storeXpBoostButton"))
        compare(opened.count, 1)
        boost.showButton = false
        compare(row.height, 10)
        verify(!Sidebar.find(row, "storeXpBoostButton").visible)
    }

    function test_onlyARightClickOverTheRowsAsksForTheMenu() {
        var widget = widgetWith([entry(), entry({ caption: "Mana" })])
        var menu = createTemporaryObject(spyComponent, testCase, { target: widget, signalName: "rightButtonClicked" })
        var row = rowItem(widget, 1)
        mouseClick(row, row.width / 2, row.height / 2, Qt.LeftButton)
        compare(menu.count, 0)
        mouseClick(row, row.width / 2, row.height / 2, Qt.RightButton)
        compare(menu.count, 1)
    }

    function test_aChangedValueBlinksFiveTimesAndAgainAfterTheNextChange() {
        var gain = entry({ caption: "XP Gain Rate", valueString: "150%" })
        var widget = widgetWith([gain])
        var label = Sidebar.find(rowItem(widget, 0), "lineLabel")
        // The animation is the label's property value source: a child object, not a child item.
        var animation = findChild(label, "blinkAnimation")
        verify(animation !== null)
        verify(!animation.running)
        compare(animation.loops, 5)
        compare(animation.duration, 1500)
        gain.changeHighlight = true
        verify(animation.running)
        gain.changeHighlight = false
        verify(animation.running, "going back does not stop a blink")
        animation.stop()
        gain.changeHighlight = true
        verify(animation.running, "the next change blinks again")
    }

    function test_theWidgetIsNeverTallerThanItsRows() {
        var widget = widgetWith([])
        var content = Sidebar.find(widget, "skillsContent")
        compare(widget.maxContentHeight, 13, "no rows: the column's offset and margin")
        widget.widgetController.skillsModel = [entry(), entry({ separatorType: SkillsWidgetEntryData.SEPARATOR })]
        tryVerify(function() { return content.height > 10 })
        compare(widget.maxContentHeight, content.height + 13)
        widget.widgetController = null
        tryCompare(widget, "maxContentHeight", 13)
    }
}

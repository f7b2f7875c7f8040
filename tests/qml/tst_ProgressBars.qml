import QtQuick 2.5
import QtTest 1.2
import "qrc:/qmlcomponents"

// The skinned and the slim progress bar: where the fill starts and how much of it shows.
TestCase {
    id: testCase
    name: "ProgressBars"
    width: 300
    height: 100
    when: windowShown
    visible: true

    Component {
        id: skinnedComponent
        VelmoProgressBar {
            width: 100
            height: 12
            frameSource: "qrc:/images/skin/classic/progress-bar-empty.png"
            backgroundSource: "qrc:/images/background-dark.png"
            fillSource: "qrc:/images/skin/classic/progress-bar-full.png"
            fillOffset { left: 1; right: 1; top: 2; bottom: 3 }
        }
    }
    Component { id: classicRedComponent; VelmoProgressBarClassicRed { width: 120 } }
    Component { id: slimComponent; SlimProgressbar { width: 27; height: 4 } }

    /// The clipping item that shows the filled part: the child with clip set.
    function fillOf(bar) {
        for (var i = 0; i < bar.children.length; ++i) {
            if (bar.children[i].clip) {
                return bar.children[i]
            }
        }
        return null
    }

    function test_skinnedBarRevealsTheFillFromTheLeftInsideItsOffsets_data() {
        return [
            { tag: "half", fill: 0.5, width: 49 },
            { tag: "empty", fill: 0, width: 0 },
            { tag: "full", fill: 1, width: 98 }
        ]
    }
    function test_skinnedBarRevealsTheFillFromTheLeftInsideItsOffsets(row) {
        var bar = createTemporaryObject(skinnedComponent, testCase, { fillPercentage: row.fill })
        var fill = fillOf(bar)
        verify(fill !== null)
        compare(fill.x, 1)
        compare(fill.y, 2)
        compare(fill.height, 12 - 2 - 3)
        compare(fill.width, row.width)
        // The fill image keeps its full length; only the clip decides what shows.
        compare(fill.children[0].width, 98)
        // Frame and background stay, whatever the fill.
        compare(bar.status, BorderImage.Ready)
        var background = bar.children[0]
        compare(background.status, Image.Ready)
        verify(background.visible)
        compare(background.width, 100)
    }

    function test_classicRedBarUsesTheSkinImagesWithFourPixelEnds() {
        var bar = createTemporaryObject(classicRedComponent, testCase, { fillPercentage: 0.25 })
        compare(bar.frameSource.toString(), "qrc:/images/skin/classic/progress-bar-empty.png")
        compare(bar.fillSource.toString(), "qrc:/images/skin/classic/progress-bar-full.png")
        compare([bar.frameBorder.left, bar.frameBorder.right, bar.frameBorder.top, bar.frameBorder.bottom], [4, 4, 0, 0])
        compare([bar.fillBorder.left, bar.fillBorder.right, bar.fillBorder.top, bar.fillBorder.bottom], [4, 4, 0, 0])
        compare(bar.status, BorderImage.Ready)
        compare(fillOf(bar).width, 30)
        compare(fillOf(bar).x, 0)
    }

    function test_slimBarRoundsTheInnerFillHalfUp_data() {
        return [
            { tag: "half", percent: 0.5, width: 13 },
            { tag: "two percent", percent: 0.02, width: 1 },
            { tag: "one percent", percent: 0.01, width: 0 },
            { tag: "full", percent: 1, width: 25 }
        ]
    }
    function test_slimBarRoundsTheInnerFillHalfUp(row) {
        var bar = createTemporaryObject(slimComponent, testCase, { progressbarPercent: row.percent, progressbarColor: "red" })
        var wrapper = bar.children[0]
        compare([wrapper.x, wrapper.y, wrapper.width, wrapper.height], [1, 1, 25, 2])
        var fill = wrapper.children[0]
        compare(fill.x, 0)
        compare(fill.width, row.width)
        compare(fill.color, "#ff0000")
        compare(bar.color, "#000000")
    }
}

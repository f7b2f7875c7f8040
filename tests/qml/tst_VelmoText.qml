import QtQuick 2.5
import QtTest 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"

TestCase {
    id: testCase
    name: "VelmoText"
    width: 400
    height: 200
    when: windowShown

    Component { id: textComponent; VelmoText {} }
    Component { id: frameComponent; VelmoDialogFrameWithCaption { width: 200; height: 100 } }

    function tooltipOf(item) {
        for (var i = 0; i < item.children.length; ++i) {
            if (item.children[i].hasOwnProperty("delayInMs")) {
                return item.children[i]
            }
        }
        return null
    }

    function test_colourFollowsStyleAndEnabledState() {
        var text = createTemporaryObject(textComponent, testCase, { text: "Hello" })
        verify(Qt.colorEqual(text.color, "#C0C0C0"))
        text.styleType = "Caption"
        verify(Qt.colorEqual(text.color, "#909090"))
        text.enabled = false
        verify(Qt.colorEqual(text.color, "#707070"))
        text.styleType = "ModifierPositive"
        verify(Qt.colorEqual(text.color, "#707070"))
        text.enabled = true
        verify(Qt.colorEqual(text.color, "#44AD25"))
        compare(text.font.family, "Verdana")
        compare(text.font.pixelSize, 11)
        verify(text.font.bold)
        compare(text.renderType, Text.NativeRendering)
        compare(text.elide, Text.ElideRight)
    }

    function test_antialiasingOnlyBelowTenPixels_data() {
        return [ { tag: "8 px", size: 8, smooth: true }, { tag: "10 px", size: 10, smooth: false },
                 { tag: "11 px default", size: 11, smooth: false } ]
    }
    function test_antialiasingOnlyBelowTenPixels(row) {
        var text = createTemporaryObject(textComponent, testCase, { text: "Hello" })
        text.font.pixelSize = row.size
        compare(text.antialiasing, row.smooth)
    }

    function test_tooltipOnlyWhileElided() {
        var text = createTemporaryObject(textComponent, testCase, { text: "A text that needs some room", width: 380 })
        var tooltip = tooltipOf(text)
        verify(tooltip !== null)
        compare(tooltip.text, "A text that needs some room")
        verify(!text.truncated)
        verify(!tooltip.enabled)
        text.width = 40
        tryVerify(function() { return text.truncated })
        verify(tooltip.enabled)
        compare(tooltip.text, "A text that needs some room")
        compare(tooltip.width, 40)
    }

    function test_plainTextReachesTheTooltipAsPlainCharacters() {
        var text = createTemporaryObject(textComponent, testCase,
                                         { text: "Sir <b>Bold</b> & Co", textFormat: Text.PlainText, width: 30 })
        compare(tooltipOf(text).text, "<html>Sir &lt;b&gt;Bold&lt;/b&gt; &amp; Co</html>")
        text.textFormat = Text.StyledText
        compare(tooltipOf(text).text, "Sir <b>Bold</b> & Co")
    }

    function test_dialogFrameCaption() {
        var unset = createTemporaryObject(frameComponent, testCase)
        var caption = unset.children[0]
        compare(caption.text, "Dialog")
        verify(Qt.colorEqual(caption.color, "#909090"))
        compare(caption.height, 17)
        compare(caption.x, 10)
        compare(caption.width, 180)
        var empty = createTemporaryObject(frameComponent, testCase, { caption: "" })
        compare(empty.children[0].text, "")
        verify(empty.captionContentWidth === 0)
    }
}

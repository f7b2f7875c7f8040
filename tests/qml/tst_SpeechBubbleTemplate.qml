import QtQuick 2.5
import QtTest 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"

TestCase {
    id: testCase
    name: "SpeechBubbleTemplate"
    width: 400
    height: 200
    when: windowShown

    Component { id: bubbleComponent; SpeechBubbleTemplate {} }
    Component { id: plainTextComponent; Text { textFormat: Text.PlainText } }

    function bubble(properties) {
        var item = createTemporaryObject(bubbleComponent, testCase, properties)
        verify(item !== null)
        return item
    }

    function test_startsHiddenCentredOutlinedAndUnelided() {
        var item = bubble({ text: "Hello" })
        verify(!item.visible)
        compare(item.style, Text.Outline)
        compare(item.horizontalAlignment, Text.AlignHCenter)
        compare(item.elide, Text.ElideNone)
        compare(item.wrapMode, Text.Wrap)
        compare(item.preferredX, 0)
        compare(item.preferredY, 0)
    }

    function test_markupShowsLiterallyUnlessHtmlIsAsked() {
        var item = bubble({ text: "<b>bold</b> words" })
        var literal = createTemporaryObject(plainTextComponent, testCase,
                                            { text: item.text, font: item.font })
        compare(item.textFormat, Text.PlainText)
        compare(item.implicitWidth, literal.implicitWidth)
        item.useHtmlText = true
        compare(item.textFormat, Text.RichText)
        verify(item.implicitWidth < literal.implicitWidth)
    }

    function test_withoutWrappingALongTextStaysOnOneLine() {
        var words = "a long line of words that would wrap in any narrow bubble"
        var item = bubble({ text: words, width: 60 })
        verify(item.lineCount > 1)
        item.useWrapping = false
        compare(item.wrapMode, Text.NoWrap)
        compare(item.lineCount, 1)
        var natural = bubble({ text: words, useWrapping: false })
        compare(natural.lineCount, 1)
        compare(natural.width, natural.implicitWidth)
    }

    function test_theDebugFrameTakesTheTextColourAndComesAndGoes() {
        var item = bubble({ text: "Hello", color: "red" })
        var loader = findChild(item, "debugBoundingRect")
        compare(loader.item, null)
        item.showBoundingRect = true
        verify(loader.item !== null)
        compare(loader.item.border.width, 1)
        verify(Qt.colorEqual(loader.item.color, "transparent"))
        verify(Qt.colorEqual(loader.item.border.color, "red"))
        compare(loader.item.width, item.width)
        item.color = "lime"
        verify(Qt.colorEqual(loader.item.border.color, "lime"))
        item.showBoundingRect = false
        compare(loader.item, null)
    }
}

import QtQuick 2.5
import QtQuick.Controls 1.4
import QtTest 1.2
import "qrc:/qmlcomponents"

// Frames, scroll bars, scroll views, tab views and tab captions of the classic skin.
TestCase {
    id: testCase
    name: "VelmoFrames"
    width: 500
    height: 400
    when: windowShown
    // TestCase hides itself by default; the controls must be on screen to take the mouse.
    visible: true

    Component { id: raisedComponent; VelmoFrame2PixelUpFilled { width: 100; height: 50 } }
    Component { id: filledComponent; VelmoFrame3PixelFilled { width: 173; height: 91 } }
    Component { id: eightPicComponent; VelmoFrame8Pic { width: 100; height: 60 } }
    Component { id: frame3PixelComponent; VelmoFrame3Pixel { width: 100; height: 60 } }
    Component { id: frame1PixelComponent; VelmoFrame1PixelDown { width: 100; height: 60 } }
    Component { id: captionComponent; VelmoFrame2PixelUpFilledWithCaption { width: 80; height: 60 } }
    Component { id: sunkenComponent; VelmoSunkenRectangle { width: 80; height: 40 } }
    Component { id: tabCaptionComponent; VelmoTabCaption { width: 60; text: "Local Chat" } }
    Component { id: handleComponent; VelmoScrollBarHandle { width: 12; height: 40 } }
    Component {
        id: scrollViewComponent
        VelmoScrollView {
            width: 200
            height: 100
            property alias content: content
            Rectangle { id: content; width: 600; height: 50; color: "#336699" }
        }
    }
    Component {
        id: tabViewComponent
        VelmoTabView {
            width: 300
            height: 120
            Tab { title: "General" }
            Tab { title: "A very long title of a tab" }
        }
    }

    function findAll(item, name, found) {
        found = found || []
        if (item.objectName === name) {
            found.push(item)
        }
        for (var i = 0; i < item.children.length; ++i) {
            findAll(item.children[i], name, found)
        }
        return found
    }

    function test_raisedFrameSources_data() {
        return [
            { tag: "light", dark: false, pinned: false, source: "2pixel-up-frame-borderimage", rotation: 0 },
            { tag: "light pinned", dark: false, pinned: true, source: "2pixel-up-frame-borderimage-upside-down", rotation: 180 },
            { tag: "dark", dark: true, pinned: false, source: "2pixel-up-frame-borderimage-dark", rotation: 0 },
            { tag: "dark pinned", dark: true, pinned: true, source: "2pixel-up-frame-borderimage-dark-upside-down", rotation: 180 }
        ]
    }
    function test_raisedFrameSources(row) {
        var frame = createTemporaryObject(raisedComponent, testCase, { dark: row.dark, pinnedToBottom: row.pinned })
        compare(frame.source.toString(), "qrc:/images/" + row.source + ".png")
        compare(frame.rotation, row.rotation)
        compare(frame.borderWidth, 2)
        compare(frame.border.left, 2)
        compare(frame.status, BorderImage.Ready)
    }

    function test_filledFrameKeepsThreePixelBordersAndTiles() {
        var frame = createTemporaryObject(filledComponent, testCase)
        compare(frame.borderWidth, 3)
        compare([frame.border.left, frame.border.top, frame.border.right, frame.border.bottom], [3, 3, 3, 3])
        compare(frame.horizontalTileMode, BorderImage.Repeat)
        compare(frame.verticalTileMode, BorderImage.Repeat)
        compare(frame.status, BorderImage.Ready)
    }

    function test_eightPicEdgesRunBetweenTheirOwnCorners() {
        var frame = createTemporaryObject(eightPicComponent, testCase, {
            topLeftSource: "qrc:/images/skin/classic/icon-vip-widget.png",
            topRightSource: "qrc:/images/skin/classic/icon-vip-widget.png",
            bottomLeftSource: "qrc:/images/skin/classic/show-gui-help-grey.png",
            bottomRightSource: "qrc:/images/skin/classic/show-gui-help-red.png",
            topSource: "qrc:/images/grid/3pixel-frame-top.png",
            bottomSource: "qrc:/images/grid/3pixel-frame-bottom.png",
            leftSource: "qrc:/images/grid/3pixel-frame-left.png",
            rightSource: "qrc:/images/grid/3pixel-frame-right.png" })
        var images = frame.children
        var topLeft = images[0], topRight = images[1], bottomLeft = images[2], bottomRight = images[3]
        var top = images[4], bottom = images[5], left = images[6], right = images[7]
        tryVerify(function() { return bottomLeft.width > 0 && topLeft.width > 0 })
        verify(bottomLeft.width !== topLeft.width, "the fixture needs different corners")
        compare(top.x, topLeft.width)
        compare(top.width, frame.width - topLeft.width - topRight.width)
        compare(bottom.x, bottomLeft.width)
        compare(bottom.width, frame.width - bottomLeft.width - bottomRight.width)
        compare(left.y, topLeft.height)
        compare(left.height, frame.height - topLeft.height - bottomLeft.height)
        compare(right.y, topRight.height)
        compare(top.fillMode, Image.Tile)
    }

    function test_framesWithoutImagesDrawNothingButKeepTheirBorder() {
        var frame = createTemporaryObject(frame3PixelComponent, testCase)
        compare(frame.borderWidth, 3)
        frame.topLeftSource = ""
        frame.topSource = ""
        compare(frame.children[0].status, Image.Null)
        var plain = createTemporaryObject(eightPicComponent, testCase)
        for (var i = 0; i < plain.children.length; ++i) {
            compare(plain.children[i].status, Image.Null)
        }
        compare(createTemporaryObject(frame1PixelComponent, testCase).borderWidth, 1)
    }

    function test_captionFrameElidesInsideItsMargins() {
        var frame = createTemporaryObject(captionComponent, testCase, { caption: "A caption far too long for the frame" })
        var caption = findChild(frame, "captionText")
        compare(caption.x, frame.borderWidth + VelmoStyle.marginNarrow)
        compare(caption.width, frame.width - 2 * (frame.borderWidth + VelmoStyle.marginNarrow))
        compare(caption.height, 17)
        verify(caption.truncated)
        verify(Qt.colorEqual(caption.color, VelmoStyle.textColors["Caption"]))
    }

    function test_sunkenRectangleFillsUnderItsFrame() {
        var rectangle = createTemporaryObject(sunkenComponent, testCase)
        verify(Qt.colorEqual(rectangle.color, "#404040"))
        compare(rectangle.children[0].width, rectangle.width)
        compare(rectangle.children[0].borderWidth, 1)
    }

    function test_tabCaptionColours_data() {
        return [
            { tag: "current", mode: 1, enabled: true, style: "TabCaptionCurrent" },
            { tag: "flash", mode: 2, enabled: true, style: "TabCaptionFlash" },
            { tag: "new message", mode: 3, enabled: true, style: "TabCaptionNewMessage" },
            { tag: "idle 0", mode: 0, enabled: true, style: "TabCaptionIdle" },
            { tag: "idle 4", mode: 4, enabled: true, style: "TabCaptionIdle" },
            { tag: "idle -1", mode: -1, enabled: true, style: "TabCaptionIdle" },
            { tag: "disabled current", mode: 1, enabled: false, style: "Disabled" },
            { tag: "disabled new message", mode: 3, enabled: false, style: "Disabled" }
        ]
    }
    function test_tabCaptionColours(row) {
        var caption = createTemporaryObject(tabCaptionComponent, testCase, { highlightMode: row.mode, enabled: row.enabled })
        verify(Qt.colorEqual(caption.color, VelmoStyle.textColors[row.style]), row.style)
        verify(caption.clip)
        compare(caption.style, Text.Outline)
    }

    function test_verticalHandleIsTwelveWideWithUnstretchedEnds() {
        var handle = createTemporaryObject(handleComponent, testCase)
        var loader = findChild(handle, "handleLoader")
        compare(loader.width, 12)
        compare(loader.height, 40)
        compare(loader.item.border.top, 6)
        compare(loader.item.border.bottom, 6)
        compare(loader.item.source.toString(), "qrc:/images/skin/classic/scrollbar-handle-vertical.png")
        handle.horizontal = true
        handle.width = 50
        compare(loader.height, 12)
        compare(loader.width, 50)
        compare(loader.item.border.left, 6)
        compare(loader.item.source.toString(), "qrc:/images/skin/classic/scrollbar-handle-horizontal.png")
    }

    function test_scrollViewNeverScrollsSidewaysAndAlwaysShowsItsBar() {
        var view = createTemporaryObject(scrollViewComponent, testCase)
        waitForRendering(view)
        compare(view.horizontalScrollBarPolicy, Qt.ScrollBarAlwaysOff)
        compare(view.verticalScrollBarPolicy, Qt.ScrollBarAlwaysOn)
        // The content fits in height, and the bar takes its 12 pixels all the same.
        compare(view.viewport.width, view.width - 12)
        compare(view.viewport.height, view.height)
        mouseWheel(view, 50, 50, -120, 0)
        mouseDrag(view, 150, 50, -100, 0)
        wait(50)
        compare(view.flickableItem.contentX, 0)
        var handles = findAll(view, "handleLoader").filter(function(item) { return item.visible && item.width === 12 })
        verify(handles.length >= 1)
    }

    function test_tabsUseTheActiveImageOnlyWhenSelectedAndKeepLongTitles() {
        var view = createTemporaryObject(tabViewComponent, testCase)
        waitForRendering(view)
        var backgrounds = findAll(view, "tabBackground")
        compare(backgrounds.length, 2)
        var active = backgrounds.filter(function(item) { return item.source.toString() === "qrc:/images/console-tab-active.png" })
        compare(active.length, 1)
        var titles = findAll(view, "tabTitle")
        for (var i = 0; i < titles.length; ++i) {
            compare(titles[i].elide, Text.ElideNone)
            compare(titles[i].parent.implicitWidth, 60)
            compare(titles[i].parent.implicitHeight, titles[i].height + 8)
        }
        var longTitle = titles.filter(function(item) { return item.text === "A very long title of a tab" })[0]
        verify(longTitle.width > longTitle.parent.width)
        verify(!longTitle.truncated)
        view.currentIndex = 1
        active = backgrounds.filter(function(item) { return item.source.toString() === "qrc:/images/console-tab-active.png" })
        compare(active.length, 1)
        verify(active[0] !== backgrounds.filter(function(item) { return item.parent === titles[0].parent })[0])
    }
}

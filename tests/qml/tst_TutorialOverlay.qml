import QtQuick 2.5
import QtTest 1.2
import "qrc:/qmlcomponents"

// The tutorial's views as the overlay controller drives them: the frame and hint box over a
// marker, the mouse trail's two demonstrations step by step, and the hint page dialog. The
// demonstrations run on the real clock; each wait is for a step to show, and a step may come
// late on a busy machine but never early, so the timings are checked as lower bounds.
TestCase {
    id: testCase
    name: "TutorialOverlay"
    width: 800
    height: 600
    when: windowShown
    visible: true

    readonly property int frameOutside: VelmoStyle.tutorialMarkerBorderMargins
    readonly property int gapWithFrame: VelmoStyle.tutorialTextHintWithMarkerVisibleOffset
    readonly property int gapWithoutFrame: VelmoStyle.tutorialTextHintStandardOffset
    // The animation clock smooths over frames, so a step may show a few frames before its
    // nominal time by the wall clock; on a busy machine, where late frames are caught up, it may
    // run ahead by a twentieth more.
    readonly property int tick: 150
    /// The earliest wall-clock time at which a step planned for Ms may show.
    function notBefore(Ms) { return Ms - tick - Ms / 20 }

    Component { id: overlayComponent; TutorialOverlayTemplate {} }
    Component { id: trailComponent; TutorialOverlayMouseTrailAnimation {} }
    Component {
        id: hintDialogController
        QtObject {
            property string caption: qsTrId("tutorialhintdialog_caption_welcome_to_ebbmoor")
            property string imagePath: "/images/tutorialhints/hint_02_welcometoebbmoor.png"
            property int closeRequests: 0
            function requestClose() { ++closeRequests }
        }
    }

    function screenshot(item, name) {
        if (screenshotFolder !== "") {
            waitForRendering(item)
            grabImage(item).save(screenshotFolder + "/" + name + ".png")
        }
    }

    /// An overlay over a 100 x 40 marker at (300, 200), filled as the controller fills it.
    function overlay(hint) {
        var item = createTemporaryObject(overlayComponent, testCase, { x: 300, y: 200, width: 100, height: 40 })
        verify(item !== null)
        if (hint) {
            item.htmlText = hint.htmlText
            item.caption = "Hint"
            item.showBorder = hint.showBorder
            item.textAnchor = hint.textAnchor
        }
        return item
    }
    function part(item, name) {
        var found = findChild(item, name)
        verify(found !== null, name)
        return found
    }

    // Overlay template

    function test_anEmptyHintShowsNoBoxButTheFrameStillBlinks() {
        var item = overlay({ htmlText: "", showBorder: true, textAnchor: "topLeft" })
        var frame = part(item, "borderItem")
        verify(!part(item, "textHintRectangle").visible)
        verify(frame.visible)
        compare(Qt.rect(frame.x, frame.y, frame.width, frame.height),
                Qt.rect(-frameOutside, -frameOutside, 100 + 2 * frameOutside, 40 + 2 * frameOutside))
        verify(part(item, "blinkAnimation").running)
        // Out and back in again.
        tryVerify(function() { return frame.opacity < 0.1 }, 3000)
        tryVerify(function() { return frame.opacity > 0.9 }, 3000)
    }

    function test_theBoxSitsBesideTheMarkerByItsAnchor_data() {
        // Expected top-left of the box from its size (w, h) and the gap g; the marker is at
        // (300, 200), 100 x 40.
        var rows = [
            ["topLeft", function(w, h, g) { return [300, 200 - g - h] }],
            ["topCenter", function(w, h, g) { return [350 - w / 2, 200 - g - h] }],
            ["topRight", function(w, h, g) { return [400 - w, 200 - g - h] }],
            ["bottomLeft", function(w, h, g) { return [300, 240 + g] }],
            ["bottomCenter", function(w, h, g) { return [350 - w / 2, 240 + g] }],
            ["bottomRight", function(w, h, g) { return [400 - w, 240 + g] }],
            ["leftTop", function(w, h, g) { return [300 - g - w, 200] }],
            ["leftCenter", function(w, h, g) { return [300 - g - w, 220 - h / 2] }],
            ["leftBottom", function(w, h, g) { return [300 - g - w, 240 - h] }],
            ["rightTop", function(w, h, g) { return [400 + g, 200] }],
            ["rightCenter", function(w, h, g) { return [400 + g, 220 - h / 2] }],
            ["rightBottom", function(w, h, g) { return [400 + g, 240 - h] }],
            ["", function(w, h, g) { return [300, 200] }],
            ["middle", function(w, h, g) { return [300, 200] }],
        ]
        var cases = []
        for (var i = 0; i < rows.length; ++i) {
            cases.push({ tag: rows[i][0] + " framed", anchor: rows[i][0], border: true, expected: rows[i][1] })
            cases.push({ tag: rows[i][0] + " plain", anchor: rows[i][0], border: false, expected: rows[i][1] })
        }
        return cases
    }
    function test_theBoxSitsBesideTheMarkerByItsAnchor(data) {
        var item = overlay({ htmlText: "Click <b>here</b> to open the chest.", showBorder: data.border,
                             textAnchor: data.anchor })
        var box = part(item, "textHintRectangle")
        verify(box.visible)
        compare(part(item, "borderItem").visible, data.border)
        var topLeft = box.mapToItem(testCase, 0, 0)
        var expected = data.expected(box.width, box.height, data.border ? gapWithFrame : gapWithoutFrame)
        // A centred box lands on a whole pixel.
        fuzzyCompare(topLeft.x, expected[0], 0.5)
        fuzzyCompare(topLeft.y, expected[1], 0.5)
    }

    function test_theBoxIsAsWideAsTheHintTextWhateverTheCaption() {
        var item = overlay({ htmlText: "A hint text much wider than its caption", showBorder: true,
                             textAnchor: "bottomLeft" })
        var box = part(item, "textHintRectangle")
        var text = part(item, "textElement")
        var caption = part(item, "captionElement")
        compare(text.textFormat, Text.RichText)
        compare(caption.styleType, "LenshelpCaption")
        compare(text.styleType, "LenshelpContent")
        compare(box.width, text.width + 2 * VelmoStyle.lenshelpContentMargin)
        compare(box.color, VelmoStyle.tutorialBackgroundColor)
        verify(caption.width < text.width)
        screenshot(item.parent, "tutorial-overlay-hint")

        item.htmlText = "Go"
        item.caption = "A caption much wider than its text"
        tryVerify(function() { return caption.width > box.width }, 1000, "the caption reaches beyond the box")
        fuzzyCompare(caption.width, caption.implicitWidth, 1)
        compare(box.width, text.width + 2 * VelmoStyle.lenshelpContentMargin)
    }

    function test_unchangedWritesNotifyNothingAndKeepTheBlink() {
        var item = overlay({ htmlText: "Walk here", showBorder: true, textAnchor: "rightTop" })
        var blink = part(item, "blinkAnimation")
        var spies = {}
        var signals = ["htmlTextChanged", "captionChanged", "showBorderChanged", "textAnchorChanged", "xChanged",
                       "widthChanged"]
        for (var i = 0; i < signals.length; ++i) {
            spies[signals[i]] = createTemporaryQmlObject("import QtTest 1.2; SignalSpy {}", testCase)
            spies[signals[i]].target = item
            spies[signals[i]].signalName = signals[i]
        }
        var blinkRestarts = createTemporaryQmlObject("import QtTest 1.2; SignalSpy {}", testCase)
        blinkRestarts.target = blink
        blinkRestarts.signalName = "runningChanged"
        var box = part(item, "textHintRectangle")
        var boxGeometry = Qt.rect(box.x, box.y, box.width, box.height)

        for (var frame = 0; frame < 3; ++frame) {
            item.htmlText = "Walk here"
            item.caption = "Hint"
            item.showBorder = true
            item.textAnchor = "rightTop"
            item.x = 300
            item.width = 100
        }
        for (var name in spies) {
            compare(spies[name].count, 0, name)
        }
        compare(blinkRestarts.count, 0)
        compare(Qt.rect(box.x, box.y, box.width, box.height), boxGeometry)

        // Only a real change of the frame's visibility stops and starts the blink.
        item.showBorder = false
        verify(!blink.running)
        item.showBorder = true
        verify(blink.running)
        compare(blinkRestarts.count, 2)
    }

    // Mouse trail

    /// Every change of the cursor's picture, caption and place, stamped with the time since
    /// the recorder started.
    function recordTrail(trail) {
        var image = part(trail, "mouseImage")
        var caption = part(trail, "mouseText")
        var wrapper = part(trail, "imageWrapper")
        var log = { started: Date.now(), events: [] }
        function name(source) {
            var names = {}
            names[trail.targetCursorNoButton] = "target"
            names[trail.targetCursorLeftButton] = "target pressed"
            names[trail.defaultCursorNoButton] = "arrow"
            names[trail.defaultCursorLeftButton] = "arrow pressed"
            return names[String(source)] || String(source)
        }
        image.sourceChanged.connect(function() {
            log.events.push({ at: Date.now() - log.started, what: "image " + name(image.source),
                              opacity: image.opacity })
        })
        caption.textChanged.connect(function() {
            log.events.push({ at: Date.now() - log.started, what: "caption " + caption.text })
        })
        log.sequence = function(from) {
            var steps = []
            for (var i = from || 0; i < log.events.length; ++i) {
                steps.push(log.events[i].what)
            }
            return steps
        }
        log.timeOf = function(what) {
            for (var i = 0; i < log.events.length; ++i) {
                if (log.events[i].what === what) {
                    return log.events[i].at
                }
            }
            return -1
        }
        log.wrapper = wrapper
        log.image = image
        log.caption = caption
        return log
    }

    function trail(source, destination) {
        var item = createTemporaryObject(trailComponent, testCase,
                                         { sourcePoint: source, destinationPoint: destination })
        verify(item !== null)
        return item
    }

    function test_theCursorsHotspotOffsetSwapsItsAxes() {
        var item = trail(Qt.point(0, 0), Qt.point(0, 0))
        var image = part(item, "mouseImage")
        // x of the offset sets the top margin, y the left margin.
        compare(image.x, item.mouseHotspotOffset.y)
        compare(image.y, item.mouseHotspotOffset.x)
        compare(part(item, "mouseText").opacity, image.opacity)
    }

    function test_dragAndDropPlaysItsStepsInOrderAndLoops() {
        var item = trail(Qt.point(40.7, 50.2), Qt.point(200.9, 120.5))
        var log = recordTrail(item)
        item.animationType = "draganddrop"
        verify(log.wrapper.visible)
        tryCompare(log.image, "opacity", 1, 3000)
        compare(Qt.point(log.wrapper.x, log.wrapper.y), Qt.point(40, 50))
        tryCompare(log.caption, "text", "Drag", 4000)
        // The move: a straight line from the floored source to the floored destination.
        tryVerify(function() { return log.wrapper.x > 60 && log.wrapper.x < 180 }, 4000)
        fuzzyCompare((log.wrapper.y - 50) / (log.wrapper.x - 40), 70 / 160, 0.05)
        tryCompare(log.caption, "text", "Drop", 4000)
        compare(Qt.point(log.wrapper.x, log.wrapper.y), Qt.point(200, 120))
        tryCompare(log.caption, "text", "", 4000)
        tryCompare(log.wrapper, "x", 40, 5000)
        compare(log.sequence(), ["image arrow", "image target pressed", "caption Drag", "image arrow",
                                 "caption Drop", "caption "])
        compare(log.events[0].opacity, 0)
        verify(log.timeOf("caption Drag") >= notBefore(1500))
        verify(log.timeOf("caption Drop") >= notBefore(4500))
        var cycle = Date.now() - log.started
        verify(cycle >= notBefore(7000), "the second cycle starts after 7 s, not after " + cycle + " ms")
    }

    function test_equalPointsKeepEveryStepsDuration() {
        var item = trail(Qt.point(100.5, 100.5), Qt.point(100.5, 100.5))
        var log = recordTrail(item)
        item.animationType = "draganddrop"
        tryCompare(log.caption, "text", "Drop", 8000)
        verify(log.timeOf("caption Drop") >= notBefore(4500))
        compare(Qt.point(log.wrapper.x, log.wrapper.y), Qt.point(100, 100))
    }

    function test_aPointThatMovesRestartsFromTheFadeIn() {
        var item = trail(Qt.point(10, 10), Qt.point(300, 200))
        var log = recordTrail(item)
        item.animationType = "draganddrop"
        tryCompare(log.caption, "text", "Drag", 4000)
        var restarted = log.events.length
        item.sourcePoint = Qt.point(50.9, 60.9)
        tryVerify(function() { return log.events.length >= restarted + 2 }, 1000)
        compare(log.sequence(restarted), ["image arrow", "caption "])
        compare(log.events[restarted].opacity, 0, "the restart fades the cursor in again")
        compare(Qt.point(log.wrapper.x, log.wrapper.y), Qt.point(50, 60))
        tryCompare(log.image, "opacity", 1, 3000)
        compare(log.caption.text, "")
    }

    function test_switchingToMultiuseFadesInWithTheOldCaptionFirst() {
        var item = trail(Qt.point(20, 30), Qt.point(300.6, 220.2))
        var log = recordTrail(item)
        item.animationType = "draganddrop"
        tryCompare(log.caption, "text", "Drag", 4000)
        var switched = log.events.length
        var switchedAt = Date.now() - log.started
        item.animationType = "multiuse"
        tryVerify(function() { return log.events.length > switched }, 1000)
        compare(log.events[switched].opacity, 0)
        tryVerify(function() { return log.image.opacity > 0.2 && log.image.opacity < 0.9 }, 3000)
        compare(log.caption.text, "Drag")
        tryCompare(log.caption, "text", "1st Click", 3000)
        compare(log.image.opacity, 1)
        tryCompare(log.caption, "text", "2nd Click", 9000)
        compare(Qt.point(log.wrapper.x, log.wrapper.y), Qt.point(300, 220))
        tryCompare(log.image, "opacity", 1, 3000)
        screenshot(testCase, "tutorial-mouse-trail")
        tryCompare(log.caption, "text", "", 8000)
        compare(log.sequence(switched), ["image arrow", "caption 1st Click", "image arrow pressed", "image arrow",
                                         "image target", "caption 2nd Click", "image target pressed",
                                         "image target", "image arrow", "caption "])
        verify(log.timeOf("caption 2nd Click") - switchedAt >= notBefore(5600))
        verify(log.timeOf("caption ") - switchedAt >= notBefore(9700))
    }

    function test_noneHidesTheCursorAtOnce() {
        var item = trail(Qt.point(20, 30), Qt.point(200, 100))
        var wrapper = part(item, "imageWrapper")
        item.animationType = "multiuse"
        tryVerify(function() { return part(item, "mouseImage").opacity > 0.3 }, 3000)
        item.animationType = "none"
        verify(!wrapper.visible)
        compare(part(item, "animationLoader").item, null)
    }

    // Hint dialog

    function test_theHintDialogIsAsWideAsItsPicture() {
        var component = Qt.createComponent("qrc:/qml/TutorialHintDialog.qml")
        compare(component.status, Component.Ready, component.errorString())
        var dialog = createTemporaryObject(component, testCase)
        dialog.controller = createTemporaryObject(hintDialogController, testCase)
        dialog.visible = true
        var picture = part(dialog, "contentImage")
        tryCompare(picture, "status", Image.Ready)
        compare(picture.width, 480)
        compare(dialog.width, picture.width + 2 * VelmoStyle.dialogMarginBorder)
        compare(dialog.caption, qsTrId("tutorialhintdialog_caption_welcome_to_ebbmoor"))
        screenshot(dialog, "tutorial-hint-dialog")
        mouseClick(part(dialog, "okButton"))
        compare(dialog.controller.closeRequests, 1)
    }
}

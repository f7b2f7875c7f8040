import QtQuick 2.5
import QtTest 1.2
import "qrc:/qmlcomponents"

// The cooldown strip with lists as its controller writes them: four group entries and the
// running spells. Spell icons are 32 pixels wide, so their bars are too.
TestCase {
    id: testCase
    name: "CooldownBar"
    width: 500
    height: 200
    when: windowShown
    visible: true

    Component {
        id: barComponent
        CooldownBar { x: 10; y: 10 }
    }

    function entry(source, remaining, total, tooltip) {
        return { sourceURL: source, remainingDurationMilliseconds: remaining, totalDurationMilliseconds: total,
                 tooltip: tooltip }
    }
    function idleGroups() {
        var groups = []
        for (var i = 0; i < 4; ++i) {
            groups.push(entry("image://spellgroup-icons/" + i, 0, 1, "group " + i))
        }
        return groups
    }
    function icons(bar, repeaterName) {
        var repeater = findChild(bar, repeaterName)
        var result = []
        for (var i = 0; i < repeater.count; ++i) {
            result.push(repeater.itemAt(i))
        }
        return result
    }
    function progressOf(icon) {
        return findChild(icon, "cooldownProgress")
    }
    function shownBar(groups, spells) {
        var bar = createTemporaryObject(barComponent, testCase)
        bar.spellGroupCooldowns = groups
        bar.spellCooldowns = spells
        var all = icons(bar, "spellGroupCooldownsRepeater").concat(icons(bar, "spellCooldownsRepeater"))
        for (var i = 0; i < all.length; ++i) {
            tryVerify(function() { return all[i].width > 2 && !isPolishScheduled(all[i].parent) }, 5000,
                      "icon " + i + " laid out")
        }
        return bar
    }

    function test_theBarStartsAtTheRemainingShareOfTheCooldown_data() {
        return [
            { tag: "half", remaining: 10000, total: 20000, width: 16, shaded: false },
            { tag: "idle", remaining: 0, total: 1, width: 0, shaded: true },
            // Values the bar must not let out of its frame.
            { tag: "no total", remaining: 5000, total: 0, width: 0, shaded: false },
            { tag: "more left than in all", remaining: 30000, total: 20000, width: 32, shaded: false },
            { tag: "negative", remaining: -5, total: 100, width: 0, shaded: false }
        ]
    }
    function test_theBarStartsAtTheRemainingShareOfTheCooldown(data) {
        var started = Date.now()
        var bar = shownBar(idleGroups(), [entry("image://spell-icons/5", data.remaining, data.total, "Spell")])
        var spell = icons(bar, "spellCooldownsRepeater")[0]
        tryCompare(spell, "width", 32 + 2)
        var progress = progressOf(spell)
        verify(!isNaN(progress.width))
        // A running bar has moved on by the time it is read, at most at its own pace for the time
        // the start took.
        var elapsedMs = Date.now() - started
        var movedAtMost = data.width > 0 ? data.width * elapsedMs / data.remaining : 0
        verify(progress.width <= data.width + 1 && progress.width >= data.width - movedAtMost - 1,
               progress.width + " after " + elapsedMs + " ms")
        compare(findChild(spell, "idleShade").visible, data.shaded)
    }

    // The bar runs down with the clock: every width read stands for a time since the start that
    // the wall clock bears out. The animation clock may run a little ahead when late frames are
    // caught up, and a width read may be a few frames old on a busy machine; a bar on another
    // pace leaves both bounds within a second or two.
    function test_theBarShrinksToNothingInTheRemainingTime() {
        var aheadMs = 1000
        var behindMs = 3000
        var started = Date.now()
        var bar = shownBar(idleGroups(), [entry("image://spell-icons/5", 10000, 20000, "Spell")])
        var spell = icons(bar, "spellCooldownsRepeater")[0]
        tryCompare(spell, "width", 32 + 2)
        var progress = progressOf(spell)
        var fault = ""
        tryVerify(function() {
            // The 16 pixels of the start are the 10 s left: 1.6 pixels a second.
            var shownMs = 10000 * (1 - progress.width / 16)
            var elapsedMs = Date.now() - started
            if (shownMs > elapsedMs + aheadMs || (progress.width > 0 && shownMs < elapsedMs - behindMs)) {
                fault = "the bar shows " + Math.round(shownMs) + " ms gone after " + elapsedMs + " ms"
            }
            return fault !== "" || progress.width === 0
        }, 20000, "the bar does not empty")
        compare(fault, "")
    }

    function test_aGroupBarStaysWithinItsSmallerIcon() {
        var groups = idleGroups()
        groups[0] = entry("image://spellgroup-icons/0", 10000, 10000, "group 0")
        var bar = shownBar(groups, [])
        var attack = icons(bar, "spellGroupCooldownsRepeater")[0]
        tryCompare(attack, "width", 20 + 2)
        fuzzyCompare(progressOf(attack).width, 20, 1)
    }

    function test_idleGroupsAreDarkenedWithEmptyBars() {
        var bar = shownBar(idleGroups(), [])
        var groups = icons(bar, "spellGroupCooldownsRepeater")
        compare(groups.length, 4)
        for (var i = 0; i < 4; ++i) {
            compare(findChild(groups[i], "idleShade").visible, true)
            compare(progressOf(groups[i]).width, 0)
            compare(groups[i].tooltip, "group " + i)
        }
        var running = idleGroups()
        running[2] = entry("image://spellgroup-icons/2", 500, 1000, "group 2")
        bar.spellGroupCooldowns = running
        groups = icons(bar, "spellGroupCooldownsRepeater")
        compare(findChild(groups[2], "idleShade").visible, false)
        compare(findChild(groups[1], "idleShade").visible, true)
    }

    function test_withoutRunningSpellsTheSeparatorEndsTheStrip() {
        var bar = shownBar(idleGroups(), [])
        var groups = icons(bar, "spellGroupCooldownsRepeater")
        var separator = findChild(bar, "cooldownSeparator")
        tryVerify(function() {
            return separator.mapToItem(bar, 0, 0).x > groups[3].mapToItem(bar, groups[3].width, 0).x
        })
        compare(separator.width, 2)
        compare(separator.height, groups[0].height)
        compare(findChild(bar, "spellCooldownsRepeater").count, 0)

        bar.spellCooldowns = [entry("image://spell-icons/5", 1000, 2000, "Spell")]
        var spell = icons(bar, "spellCooldownsRepeater")[0]
        tryVerify(function() { return spell.mapToItem(bar, 0, 0).x > separator.mapToItem(bar, 2, 0).x })
        // Only the strip's margin follows the last icon.
        tryVerify(function() { return bar.implicitWidth === spell.mapToItem(bar, spell.width, 0).x + 3 })
    }
}

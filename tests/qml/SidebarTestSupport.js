// Shared by the sidebar tests: finding items by name and fakes of the sidebar controllers.
.pragma library

function find(item, name) {
    if (!item) {
        return null
    }
    if (item.objectName === name) {
        return item
    }
    for (var i = 0; i < item.children.length; ++i) {
        var found = find(item.children[i], name)
        if (found) {
            return found
        }
    }
    return null
}

.pragma library

// Texts from the server inside the store's rich text (details, tooltips); they are escaped with
// HtmlText.escapeLines before they go in.

/// Fills %1, %2, ... in one pass, so a server's text that itself holds "%2" stays as it is.
function withArguments(text, values) {
    return text.replace(/%([1-9])/g, function(marker, number) {
        return number <= values.length ? values[number - 1] : marker
    })
}

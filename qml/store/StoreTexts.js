.pragma library
.import "qrc:/qmlcomponents/HtmlText.js" as HtmlText

// Texts from the server inside the store's rich text (details, tooltips).

/// The characters of a server's text, safe inside rich text, its line breaks kept.
function escapedForRichText(text) {
    return HtmlText.escapeLines(text)
}
/// Fills %1, %2, ... in one pass, so a server's text that itself holds "%2" stays as it is.
function withArguments(text, values) {
    return text.replace(/%([1-9])/g, function(marker, number) {
        return number <= values.length ? values[number - 1] : marker
    })
}

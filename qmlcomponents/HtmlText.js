.pragma library
// The one escaper of the views: text from the server or another player, made safe to put into
// rich text, so that it shows as written and cannot add markup of its own.

function escape(text) {
    return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;")
}
/// Escaped, its line breaks kept as breaks.
function escapeLines(text) {
    return escape(text).replace(/\n/g, "<br/>")
}
/// Markup for a text item that guesses the format from the text (a tooltip's bubble, a caption):
/// an escaped "&amp;" alone does not look like markup and would show as written.
function markedRich(markup) {
    return "<html>" + markup + "</html>"
}
/// A plain text for such an item: it shows exactly its characters.
function plainAsRich(text) {
    return markedRich(escape(text))
}

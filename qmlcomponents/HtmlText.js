.pragma library
// Text from the server or another player, made safe to put into rich text: it shows as written
// and cannot add markup of its own.
function escape(text) {
    return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
}

# Writes a translation source that gives every id of IN the text "<id> %1 %2", so a test sees
# which id a view or controller asked for and what it filled in.
# Usage: cmake -DIN=<source .ts> -DOUT=<test .ts> -P IdTexts.cmake
file(READ "${IN}" source)
string(REGEX MATCHALL "<message id=\"[^\"]+\">" messages "${source}")
set(content "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"en_US\">\n<context>\n    <name></name>\n")
foreach(message IN LISTS messages)
    string(REGEX REPLACE "<message id=\"([^\"]+)\">" "\\1" id "${message}")
    string(APPEND content "    <message id=\"${id}\">\n        <translation>${id} %1 %2</translation>\n    </message>\n")
endforeach()
string(APPEND content "</context>\n</TS>\n")
file(WRITE "${OUT}" "${content}")

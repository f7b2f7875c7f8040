# Writes the licence text of one library, taken from its Debian package's machine-readable
# copyright file, or made of whole licence files alone. The copyright file lists the copyright
# holders of the package's sources file by file (Boost's runs to 2 MB); the library as built is
# covered by the paragraph "Files: *", so only its copyright line and its licence's text are kept.
#
#   cmake -DLIBRARY=<name> -DOUT=<file> [-DCOPYRIGHT=<copyright file>] [-DLICENCE=<short name>]
#         [-DFULL_TEXTS=<file;file>] -P ExtractLicence.cmake
#
# LICENCE picks one licence where "Files: *" offers a choice ("LGPL-3 or GPL-2"); the special
# name "upstream" takes the licence summary of the file's header paragraph instead. FULL_TEXTS
# are appended whole: the licences whose paragraph only points to /usr/share/common-licenses, or
# a library's own licence file.
cmake_minimum_required(VERSION 3.16)

foreach(required IN ITEMS LIBRARY OUT)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "ExtractLicence.cmake needs -D${required}=...")
    endif()
endforeach()

set(text "${LIBRARY}\n\n")
foreach(full IN LISTS FULL_TEXTS)
    file(READ "${full}" full_text)
    string(REPLACE "\r\n" "\n" full_text "${full_text}")
    string(APPEND full_texts "\n\n${full_text}")
endforeach()
if(NOT DEFINED COPYRIGHT)
    string(STRIP "${full_texts}" full_texts)
    file(WRITE "${OUT}" "${text}${full_texts}\n")
    return()
endif()

file(READ "${COPYRIGHT}" content)
# One form of line end and blank line, and a blank line before the first paragraph, so that
# every paragraph starts after "\n\n".
string(REPLACE "\r\n" "\n" content "${content}")
string(REGEX REPLACE "\n[ \t]+\n" "\n\n" content "${content}")
set(content "\n\n${content}\n\n")

# The paragraph that starts with Start, without its closing blank line; empty when there is none.
function(paragraph_starting Start Result)
    string(FIND "${content}" "\n\n${Start}" offset)
    if(offset EQUAL -1)
        set(${Result} "" PARENT_SCOPE)
        return()
    endif()
    math(EXPR offset "${offset} + 2")
    string(SUBSTRING "${content}" ${offset} -1 rest)
    string(FIND "${rest}" "\n\n" end)
    string(SUBSTRING "${rest}" 0 ${end} rest)
    set(${Result} "${rest}" PARENT_SCOPE)
endfunction()

# The value of a field of a paragraph, its continuation lines included, each line unfolded:
# the leading space dropped and the lone "." of an empty line removed.
function(field_of Paragraph Name Result)
    set(text "\n${Paragraph}\n")
    string(FIND "${text}" "\n${Name}:" start)
    if(start EQUAL -1)
        set(${Result} "" PARENT_SCOPE)
        return()
    endif()
    string(LENGTH "\n${Name}:" skip)
    math(EXPR start "${start} + ${skip}")
    string(SUBSTRING "${text}" ${start} -1 text)
    # The field ends before the next line that does not start with white space.
    string(REGEX MATCH "^[^\n]*(\n[ \t][^\n]*)*" text "${text}")
    string(REGEX REPLACE "\n[ \t]" "\n" text "${text}")
    # Twice: two empty lines in a row share the line end between them.
    string(REGEX REPLACE "\n\\.[ \t]*\n" "\n\n" text "${text}")
    string(REGEX REPLACE "\n\\.[ \t]*\n" "\n\n" text "${text}")
    string(STRIP "${text}" text)
    set(${Result} "${text}" PARENT_SCOPE)
endfunction()

paragraph_starting("Files: *\n" files_paragraph)
if(files_paragraph STREQUAL "")
    message(FATAL_ERROR "${COPYRIGHT} has no paragraph \"Files: *\"")
endif()
field_of("${files_paragraph}" "Copyright" holders)
field_of("${files_paragraph}" "License" files_licence)
string(REGEX MATCH "^[^\n]*" files_licence_name "${files_licence}")
if(NOT DEFINED LICENCE OR LICENCE STREQUAL "")
    set(LICENCE "${files_licence_name}")
endif()

if(LICENCE STREQUAL "upstream")
    paragraph_starting("Format:" header_paragraph)
    field_of("${header_paragraph}" "License" body)
    set(LICENCE "${files_licence_name}")
else()
    # The stand-alone paragraph of the licence, with its text under the name; else the text
    # written under the name in "Files: *" itself.
    paragraph_starting("License: ${LICENCE}\n " licence_paragraph)
    if(licence_paragraph STREQUAL "")
        set(licence_paragraph "${files_paragraph}")
    endif()
    field_of("${licence_paragraph}" "License" body)
    # The first line is the licence's name.
    string(FIND "${body}" "\n" name_end)
    if(name_end EQUAL -1)
        set(body "")
    else()
        math(EXPR name_end "${name_end} + 1")
        string(SUBSTRING "${body}" ${name_end} -1 body)
    endif()
endif()
if(body STREQUAL "")
    message(FATAL_ERROR "${COPYRIGHT} holds no text of the licence \"${LICENCE}\"")
endif()

if(NOT holders STREQUAL "")
    string(REGEX REPLACE "\n[ \t]*" "\n          " holders "${holders}")
    string(APPEND text "Copyright ${holders}\n")
endif()
string(APPEND text "License: ${LICENCE}\n\n${body}\n${full_texts}")
file(WRITE "${OUT}" "${text}")

# Writes the licence text of one library, taken from its Debian package's machine-readable
# copyright file, or made of whole licence files alone. The copyright file lists the copyright
# holders of the package's sources file by file (Boost's runs to 2 MB); the library as built is
# covered by the paragraph "Files: *", so only its copyright line and its licence's text are kept.
#
#   cmake -DLIBRARY=<name> -DOUT=<file> [-DCOPYRIGHT=<copyright file>] [-DLICENCE=<short name>]
#         [-DFULL_TEXTS=<file;file>] [-DBUNDLED=<copyright file;...>] -P ExtractLicence.cmake
#
# LICENCE picks one licence where "Files: *" offers a choice ("LGPL-3 or GPL-2"); the special
# name "upstream" takes the licence summary of the file's header paragraph instead. FULL_TEXTS
# are appended whole: a library's own licence file, or licences the text names.
# BUNDLED names copyright files whose sources paragraphs ("Files: src/...") under a licence of
# their own (code of others built into the library) are listed too, each licence's text once.
#
# A file of another layout never stops the build: what cannot be picked apart is shipped whole,
# with a warning that names the file. A pointer to a licence in /usr/share/common-licenses (a
# path of the build machine) is replaced by that licence's text. Licence names are written out
# ("BSD-3-Clause~Google" reads "BSD 3-Clause License").
cmake_minimum_required(VERSION 3.16)

foreach(required IN ITEMS LIBRARY OUT)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "ExtractLicence.cmake needs -D${required}=...")
    endif()
endforeach()

# Text without its leading and trailing blank lines; the indentation of its first line, which
# centres a licence's heading, stays.
function(trim_blank_lines Text Result)
    string(REGEX REPLACE "^[ \t]*\n(([ \t]*\n)*)" "" text "${Text}")
    string(REGEX REPLACE "[ \t\n]+$" "" text "${text}")
    set(${Result} "${text}" PARENT_SCOPE)
endfunction()

set(common_licences "/usr/share/common-licenses")
set(appended_texts "")
set(full_texts "")
foreach(full IN LISTS FULL_TEXTS)
    file(READ "${full}" full_text)
    string(REPLACE "\r\n" "\n" full_text "${full_text}")
    trim_blank_lines("${full_text}" full_text)
    string(APPEND full_texts "\n\n${full_text}")
    get_filename_component(full_name "${full}" NAME)
    list(APPEND appended_texts "${full_name}")
endforeach()

# The text of a copyright file: one form of line end, no blanks at line ends, and blank lines
# around it, so that every paragraph starts after "\n\n".
function(read_copyright File Result)
    file(READ "${File}" text)
    string(REPLACE "\r\n" "\n" text "${text}")
    string(REGEX REPLACE "[ \t]+\n" "\n" text "${text}\n")
    set(${Result} "\n\n${text}\n\n" PARENT_SCOPE)
endfunction()

# The paragraph of Content that starts with Start, without its closing blank line; empty when
# there is none.
function(paragraph_starting Content Start Result)
    string(FIND "${Content}" "\n\n${Start}" offset)
    if(offset EQUAL -1)
        set(${Result} "" PARENT_SCOPE)
        return()
    endif()
    math(EXPR offset "${offset} + 2")
    string(SUBSTRING "${Content}" ${offset} -1 rest)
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

# The name of one licence as a reader knows it; names the table does not know stay as written.
function(readable_single_name Short Result)
    # Debian marks its own variants of a licence with "~": the text that follows is what counts.
    string(REGEX REPLACE "~.*$" "" name "${Short}")
    string(STRIP "${name}" name)
    string(TOLOWER "${name}" key)
    set(known
        "pd|Public domain" "public-domain|Public domain" "public domain|Public domain"
        "bsd-2-clause|BSD 2-Clause License" "bsd-3-clause|BSD 3-Clause License"
        "bsd-4-clause|BSD 4-Clause License" "expat|MIT License" "mit|MIT License" "zlib|zlib License"
        "bsl-1.0|Boost Software License 1.0" "boost|Boost Software License 1.0"
        "apache-2.0|Apache License 2.0" "mpl-2.0|Mozilla Public License 2.0" "cc0-1.0|CC0 1.0 Universal"
        "unicode|Unicode License" "ftl|FreeType License" "libpng|libpng License"
        "libjpeg|Independent JPEG Group License" "ofl-1.1|SIL Open Font License 1.1"
        "w3c|W3C Software Notice and License" "hpnd-sell-variant|Historical Permission Notice and Disclaimer"
        "hybrid-bsd|BSD-style License" "harfbuzz|HarfBuzz License" "icc|ICC Profile License"
        "brg-endian|Brian Gladman 3-Clause License" "bitstream|Bitstream Vera Fonts License")
    foreach(entry IN LISTS known)
        string(FIND "${entry}" "|" bar)
        string(SUBSTRING "${entry}" 0 ${bar} entry_key)
        if(entry_key STREQUAL key)
            math(EXPR bar "${bar} + 1")
            string(SUBSTRING "${entry}" ${bar} -1 name)
            set(${Result} "${name}" PARENT_SCOPE)
            return()
        endif()
    endforeach()
    if(key MATCHES "^(a|l)?gpl-([0-9.]+)(\\+?)$")
        set(kind "General Public License")
        if(CMAKE_MATCH_1 STREQUAL "l")
            set(kind "Lesser General Public License")
        elseif(CMAKE_MATCH_1 STREQUAL "a")
            set(kind "Affero General Public License")
        endif()
        set(name "GNU ${kind}, version ${CMAKE_MATCH_2}")
        if(CMAKE_MATCH_3 STREQUAL "+")
            string(APPEND name " or later")
        endif()
    endif()
    set(${Result} "${name}" PARENT_SCOPE)
endfunction()

# The name of a licence field's first line, alternatives ("or") and combinations ("and")
# included.
function(readable_name Short Result)
    string(REGEX REPLACE ",? and " ";and;" parts "${Short}")
    string(REGEX REPLACE " or " ";or;" parts "${parts}")
    set(name "")
    foreach(part IN LISTS parts)
        if(part STREQUAL "and" OR part STREQUAL "or")
            string(APPEND name " ${part} ")
        else()
            readable_single_name("${part}" part)
            string(APPEND name "${part}")
        endif()
    endforeach()
    set(${Result} "${name}" PARENT_SCOPE)
endfunction()

# A paragraph without its sentences that point to a licence in /usr/share/common-licenses: a
# grant written in the same paragraph stays.
function(without_pointer_sentences Paragraph Result)
    set(rest "${Paragraph}")
    set(kept "")
    while(TRUE)
        string(FIND "${rest}" "${common_licences}/" at)
        if(at EQUAL -1)
            break()
        endif()
        string(SUBSTRING "${rest}" 0 ${at} before)
        string(SUBSTRING "${rest}" ${at} -1 rest)
        # The sentence starts after the last full stop that a blank follows, and ends with the
        # first full stop after the path.
        string(REGEX MATCH "^.*[.!?][\"'`)]*[ \n]+" head "${before}")
        string(APPEND kept "${head}")
        string(REGEX MATCH "^${common_licences}/[A-Za-z0-9.+_-]*[A-Za-z0-9+_-][^.!?]*[.!?]?[\"'`)]*[ \n]*" tail
               "${rest}")
        string(LENGTH "${tail}" tail_length)
        string(SUBSTRING "${rest}" ${tail_length} -1 rest)
    endwhile()
    string(APPEND kept "${rest}")
    string(REGEX REPLACE "[ \n]+$" "" kept "${kept}")
    set(${Result} "${kept}" PARENT_SCOPE)
endfunction()

# Text without the sentences that point to a licence in /usr/share/common-licenses, and without
# the paragraphs that held nothing else; each licence pointed to is appended whole once
# (Appended lists the ones already there).
function(replace_common_licence_pointers Text Result)
    string(REGEX MATCHALL "${common_licences}/[A-Za-z0-9.+_-]*[A-Za-z0-9+_-]" pointers "${Text}")
    set(rest "${Text}")
    set(text "")
    while(TRUE)
        string(FIND "${rest}" "\n\n" end)
        if(end EQUAL -1)
            set(paragraph "${rest}")
        else()
            string(SUBSTRING "${rest}" 0 ${end} paragraph)
            math(EXPR end "${end} + 2")
            string(SUBSTRING "${rest}" ${end} -1 rest)
        endif()
        string(FIND "${paragraph}" "${common_licences}/" pointer_at)
        if(NOT pointer_at EQUAL -1)
            without_pointer_sentences("${paragraph}" paragraph)
        endif()
        if(pointer_at EQUAL -1 OR NOT paragraph STREQUAL "")
            string(APPEND text "\n\n${paragraph}")
        endif()
        if(end EQUAL -1)
            break()
        endif()
    endwhile()
    string(STRIP "${text}" text)
    set(appended "${appended_texts}")
    set(extra "")
    foreach(pointer IN LISTS pointers)
        get_filename_component(licence_name "${pointer}" NAME)
        if(licence_name IN_LIST appended)
            continue()
        endif()
        list(APPEND appended "${licence_name}")
        if(EXISTS "${pointer}")
            file(READ "${pointer}" licence_text)
            trim_blank_lines("${licence_text}" licence_text)
            string(APPEND extra "\n\n${licence_text}")
        else()
            message(WARNING "ExtractLicence: ${LIBRARY} names ${pointer}, which is not there")
        endif()
    endforeach()
    set(appended_texts "${appended}" PARENT_SCOPE)
    set(${Result} "${text}" PARENT_SCOPE)
    set(${Result}_EXTRA "${extra}" PARENT_SCOPE)
endfunction()

# The text written under a licence's name: its stand-alone paragraph in Content, else the text
# in Paragraph's own field; empty when neither holds one.
function(licence_text Content Paragraph Name Result)
    paragraph_starting("${Content}" "License: ${Name}\n " stand_alone)
    if(stand_alone STREQUAL "")
        set(stand_alone "${Paragraph}")
    endif()
    field_of("${stand_alone}" "License" body)
    string(FIND "${body}" "\n" name_end)
    if(name_end EQUAL -1)
        set(body "")
    else()
        math(EXPR name_end "${name_end} + 1")
        string(SUBSTRING "${body}" ${name_end} -1 body)
    endif()
    set(${Result} "${body}" PARENT_SCOPE)
endfunction()

set(text "${LIBRARY}\n\n")
if(NOT DEFINED COPYRIGHT)
    string(STRIP "${full_texts}" full_texts)
    file(WRITE "${OUT}" "${text}${full_texts}\n")
    return()
endif()

read_copyright("${COPYRIGHT}" content)
set(holders "")
set(licence_name "")
set(body "")
set(whole_because "")
paragraph_starting("${content}" "Files: *\n" files_paragraph)
if(files_paragraph STREQUAL "")
    set(whole_because "it has no paragraph \"Files: *\"")
else()
    field_of("${files_paragraph}" "Copyright" holders)
    field_of("${files_paragraph}" "License" files_licence)
    string(REGEX MATCH "^[^\n]*" files_licence_name "${files_licence}")
    if(NOT DEFINED LICENCE OR LICENCE STREQUAL "")
        set(LICENCE "${files_licence_name}")
    endif()
    if(LICENCE STREQUAL "upstream")
        paragraph_starting("${content}" "Format:" header_paragraph)
        field_of("${header_paragraph}" "License" body)
        set(LICENCE "${files_licence_name}")
    else()
        licence_text("${content}" "${files_paragraph}" "${LICENCE}" body)
    endif()
    set(licence_name "${LICENCE}")
    if(body STREQUAL "")
        set(whole_because "it holds no text of the licence \"${LICENCE}\"")
    endif()
endif()
if(NOT whole_because STREQUAL "")
    message(WARNING "ExtractLicence: the licence of ${LIBRARY} is shipped as the whole of ${COPYRIGHT}: "
                    "${whole_because}")
    string(STRIP "${content}" body)
    set(holders "")
    set(licence_name "")
endif()
replace_common_licence_pointers("${body}" body)
set(pointed_texts "${body_EXTRA}")

if(NOT holders STREQUAL "")
    string(REGEX REPLACE "\n[ \t]*" "\n          " holders "${holders}")
    string(APPEND text "Copyright ${holders}\n")
endif()
if(NOT licence_name STREQUAL "")
    readable_name("${licence_name}" readable)
    string(APPEND text "License: ${readable}\n\n")
endif()
string(APPEND text "${body}\n")

# Code of others inside the library: each sources paragraph under a licence other than the
# library's own GNU and documentation licences, then each of those licences' text once.
set(bundled_list "")
set(bundled_names "")
set(bundled_texts "")
foreach(bundled_file IN LISTS BUNDLED)
    read_copyright("${bundled_file}" bundled_content)
    set(rest "${bundled_content}")
    while(TRUE)
        string(FIND "${rest}" "\n\nFiles: " offset)
        if(offset EQUAL -1)
            break()
        endif()
        math(EXPR offset "${offset} + 2")
        string(SUBSTRING "${rest}" ${offset} -1 rest)
        string(FIND "${rest}" "\n\n" end)
        string(SUBSTRING "${rest}" 0 ${end} paragraph)
        string(SUBSTRING "${rest}" ${end} -1 rest)
        field_of("${paragraph}" "Files" files)
        field_of("${paragraph}" "License" licence)
        string(REGEX MATCH "^[^\n]*" name "${licence}")
        # Only sources of the libraries: not the documentation, examples, tests or tools.
        string(REGEX MATCHALL "[\n \t]src/[^ \t\n]*" sources "\n${files}")
        list(FILTER sources EXCLUDE REGEX "/(doc|docs|snippets|examples|tests|tools)/")
        if(NOT sources OR name MATCHES "^(L?GPL|GFDL)" OR name STREQUAL "")
            continue()
        endif()
        field_of("${paragraph}" "Copyright" bundled_holders)
        string(REGEX REPLACE "\n[ \t]*" "\n          " bundled_holders "${bundled_holders}")
        string(REGEX REPLACE "\n[ \t]*" ", " files "${files}")
        readable_name("${name}" readable)
        string(APPEND bundled_list "\n\n${files}\nCopyright ${bundled_holders}\nLicense: ${readable}")
        # Of alternatives the first is enough; a combination needs every part.
        string(REGEX REPLACE " or .*$" "" chosen "${name}")
        string(REGEX REPLACE ",? and " ";" parts "${chosen}")
        foreach(part IN LISTS parts)
            if(part IN_LIST bundled_names)
                continue()
            endif()
            list(APPEND bundled_names "${part}")
            licence_text("${bundled_content}" "${paragraph}" "${part}" part_text)
            replace_common_licence_pointers("${part_text}" part_text)
            readable_single_name("${part}" part_readable)
            if(NOT part_text STREQUAL "")
                string(APPEND bundled_texts "\n\n${part_readable}\n\n${part_text}")
            endif()
            string(APPEND pointed_texts "${part_text_EXTRA}")
        endforeach()
    endwhile()
endforeach()
if(NOT bundled_list STREQUAL "")
    string(APPEND text "\nCode of others built into ${LIBRARY}:${bundled_list}\n${bundled_texts}\n")
endif()

string(APPEND text "${full_texts}${pointed_texts}")
trim_blank_lines("${text}" text)
file(WRITE "${OUT}" "${text}\n")

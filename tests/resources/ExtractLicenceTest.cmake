# Runs ExtractLicence.cmake on copyright files of several layouts and checks what it writes.
#   cmake -DSCRIPT=<ExtractLicence.cmake> -DFIXTURES=<folder> -DWORK=<folder> -P ExtractLicenceTest.cmake
cmake_minimum_required(VERSION 3.16)
file(MAKE_DIRECTORY "${WORK}")
set(failures 0)

# Extracts Fixture with the arguments given; Output and Warnings receive the file written and
# what the script printed.
function(extract Fixture Output Warnings)
    set(out "${WORK}/${Fixture}.txt")
    file(REMOVE "${out}")
    execute_process(COMMAND "${CMAKE_COMMAND}" -DLIBRARY=${Fixture} -DOUT=${out}
                            -DCOPYRIGHT=${FIXTURES}/${Fixture}.copyright ${ARGN} -P "${SCRIPT}"
                    RESULT_VARIABLE result OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)
    if(NOT result EQUAL 0 OR NOT EXISTS "${out}")
        message(SEND_ERROR "${Fixture}: the extraction stopped (${result}):\n${stderr}")
        set(${Output} "" PARENT_SCOPE)
    else()
        file(READ "${out}" written)
        set(${Output} "${written}" PARENT_SCOPE)
    endif()
    set(${Warnings} "${stdout}${stderr}" PARENT_SCOPE)
endfunction()

function(expect Fixture Text Wanted Present)
    string(FIND "${Text}" "${Wanted}" at)
    if(Present AND at EQUAL -1)
        message(SEND_ERROR "${Fixture}: \"${Wanted}\" missing from:\n${Text}")
    elseif(NOT Present AND NOT at EQUAL -1)
        message(SEND_ERROR "${Fixture}: \"${Wanted}\" should not be in:\n${Text}")
    endif()
endfunction()

# A copyright file of no machine-readable layout is shipped whole, with a warning naming it.
extract(free-form text warnings)
expect(free-form "${text}" "This is the Quill library, packaged for Debian by a volunteer." TRUE)
expect(free-form "${text}" "purpose is hereby granted, provided that this notice is kept." TRUE)
expect(free-form "${warnings}" "free-form.copyright" TRUE)

# Blanks at line ends change nothing: the paragraph and the licence are found as without them.
extract(files-star-trailing-blank text warnings)
expect(files-star-trailing-blank "${text}" "Copyright 2011 Tern Makers" TRUE)
expect(files-star-trailing-blank "${text}" "License: zlib License" TRUE)
expect(files-star-trailing-blank "${text}" "Permission is granted to anyone to use this software" TRUE)
expect(files-star-trailing-blank "${warnings}" "whole" FALSE)
extract(licence-name-trailing-blank text warnings)
expect(licence-name-trailing-blank "${text}" "Redistribution and use in source and binary forms" TRUE)
# Debian's mark of its own variant of a licence is no part of the name a player reads.
expect(licence-name-trailing-blank "${text}" "License: BSD 3-Clause License\n" TRUE)
expect(licence-name-trailing-blank "${text}" "~" FALSE)
expect(licence-name-trailing-blank "${warnings}" "whole" FALSE)

# A pointer to the build machine's copy of a licence gives way to the licence's text; the
# code of others inside the library keeps its notices, each licence's text once.
extract(debian-pointer text warnings -DLICENCE=LGPL-3 -DBUNDLED=${FIXTURES}/debian-pointer.copyright)
expect(debian-pointer "${text}" "License: GNU Lesser General Public License, version 3" TRUE)
expect(debian-pointer "${text}" "as published by the Free Software Foundation." TRUE)
expect(debian-pointer "${text}" "/usr/share/common-licenses" FALSE)
expect(debian-pointer "${text}" "On Debian systems" FALSE)
expect(debian-pointer "${text}" "GNU LESSER GENERAL PUBLIC LICENSE" TRUE)
expect(debian-pointer "${text}" "src/3rdparty/crane/*\nCopyright 2015 Crane Project\nLicense: MIT License" TRUE)
expect(debian-pointer "${text}" "Copyright 2001 Robert Stork\nLicense: BSD 3-Clause License" TRUE)
expect(debian-pointer "${text}" "Permission is hereby granted, free of charge" TRUE)
expect(debian-pointer "${text}" "provided that the copyright notice is retained." TRUE)
expect(debian-pointer "${text}" "examples/*" FALSE)
expect(debian-pointer "${text}" "src/tools/moc" FALSE)
string(REGEX MATCHALL "Redistribution and use in source" copies "${text}")
list(LENGTH copies count)
if(NOT count EQUAL 1)
    message(SEND_ERROR "debian-pointer: the BSD text appears ${count} times")
endif()

# A grant and a pointer to the build machine's copy in one paragraph: only the pointing sentences
# go, the grant and what follows them stay; the licence's text comes once however often it is
# pointed to.
extract(grant-and-pointer text warnings -DBUNDLED=${FIXTURES}/grant-and-pointer.copyright)
expect(grant-and-pointer "${text}" "License: GNU Lesser General Public License, version 2.1 or later" TRUE)
expect(grant-and-pointer "${text}" "This library is free software; you can redistribute it and/or modify it" TRUE)
expect(grant-and-pointer "${text}" "either version 2.1 of the License, or (at\nyour option) any later version. This library is distributed in the\nhope that it will be useful, but WITHOUT ANY WARRANTY." TRUE)
expect(grant-and-pointer "${text}" "On Debian systems" FALSE)
expect(grant-and-pointer "${text}" "The complete text of the licence is in" FALSE)
expect(grant-and-pointer "${text}" "/usr/share/common-licenses" FALSE)
string(REGEX MATCHALL "Version 2.1, February 1999" copies "${text}")
list(LENGTH copies count)
if(NOT count EQUAL 1)
    message(SEND_ERROR "grant-and-pointer: the LGPL text appears ${count} times")
endif()

# Debian's names of the licences of code of others read as the licences are known.
foreach(named IN ITEMS "Hybrid-BSD|BSD-style License" "Harfbuzz|HarfBuzz License" "ICC|ICC Profile License"
                       "brg-endian|Brian Gladman 3-Clause License" "Bitstream|Bitstream Vera Fonts License")
    string(REPLACE "|" ";" named "${named}")
    list(GET named 0 short)
    list(GET named 1 readable)
    expect(grant-and-pointer "${text}" "\nLicense: ${readable}\n" TRUE)
    expect(grant-and-pointer "${text}" "License: ${short}\n" FALSE)
endforeach()
foreach(heading IN ITEMS "BSD-style License" "HarfBuzz License" "ICC Profile License" "Brian Gladman 3-Clause License"
                         "Bitstream Vera Fonts License")
    expect(grant-and-pointer "${text}" "\n\n${heading}\n\n" TRUE)
endforeach()

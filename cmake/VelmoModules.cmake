# One static library per module folder; the sources of a folder are its *.cpp and *.h files,
# so adding a class never means editing a shared list.

# velmo_add_module(<target> [EXCLUDE <files...>] [DEPENDS <targets...>] [UNITY_EXCLUDE <files...>])
# With VELMO_UNITY_BUILD the *.cpp files are compiled in batches like the test programs' (see
# velmo_compile_in_batches): a module's files share most of their Qt, protobuf and standard
# headers, which a batch parses once. A file whose file-local names (anonymous namespace,
# static functions, using-declarations, macros) clash with another file's of the same module
# goes after UNITY_EXCLUDE by its file name and is compiled alone; a new clash after adding a
# file shows as a redefinition error in a batch_N.cpp and is mended by one more name there (or
# by giving the helper a name of its own). Automoc still sees every header and source.
function(velmo_add_module target)
    cmake_parse_arguments(ARG "" "" "DEPENDS;EXCLUDE;UNITY_EXCLUDE" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS
        "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
    foreach(excluded IN LISTS ARG_EXCLUDE)
        list(REMOVE_ITEM sources "${CMAKE_CURRENT_SOURCE_DIR}/${excluded}")
    endforeach()
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${target} PUBLIC ${ARG_DEPENDS})
    if(VELMO_UNITY_BUILD)
        velmo_compile_in_batches(${target} 8 "${sources}" "${ARG_UNITY_EXCLUDE}")
    endif()
    velmo_use_precompiled_headers(MODULE ${target})
endfunction()

# velmo_add_test(<target> [DEPENDS <targets...>] [GUI] [NO_UNITY] [RECURSE] [UNITY_EXCLUDE <files...>]
#                [SECONDS <seconds>] [TIMEOUT <seconds>])
# Builds every *.cpp of the current folder (and of its subfolders with RECURSE, whose tests then
# include the folder's shared fixtures by their bare names) into one GoogleTest program. GUI tests need a
# display: each test process gets a virtual X server of its own (velmo_run_on_own_display); they
# carry the "gui" label.
# With VELMO_UNITY_BUILD the sources are compiled in batches of VELMO_TEST_BATCH_FILES, each batch
# as one translation unit: test files spend most of their compile time on the same GoogleTest, Qt
# and standard templates, which a batch instantiates once. Files whose file-local names clash with another
# file's are listed after UNITY_EXCLUDE and compiled alone; NO_UNITY compiles every file alone.
# CTest runs the program's cases in shards, each one process (velmo_add_shards): SECONDS is what
# its cases take together, which gives the number of shards and their cost; a case added to the
# program lands in one of them. TIMEOUT (120 s) is the most one case may take on two busy cores.
function(velmo_add_test target)
    cmake_parse_arguments(ARG "GUI;NO_UNITY;RECURSE" "SECONDS;TIMEOUT" "DEPENDS;UNITY_EXCLUDE" ${ARGN})
    if(ARG_RECURSE)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
    else()
        file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
    endif()
    add_executable(${target} ${sources})
    if(ARG_RECURSE)
        target_include_directories(${target} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
    endif()
    target_link_libraries(${target} PRIVATE ${ARG_DEPENDS} velmo_testsupport GTest::gtest GTest::gmock)
    velmo_optimize_as_test(${target})
    if(VELMO_UNITY_BUILD AND NOT ARG_NO_UNITY)
        velmo_compile_in_batches(${target} ${VELMO_TEST_BATCH_FILES} "${sources}" "${ARG_UNITY_EXCLUDE}")
    endif()
    velmo_use_precompiled_headers(TEST ${target})
    set(labels unit)
    set(environment "")
    if(ARG_GUI)
        set(labels gui)
        set(environment "VELMO_TEST_USE_DISPLAY=1")
        target_link_libraries(${target} PRIVATE velmo_testsupport_display)
        velmo_run_on_own_display(${target})
    endif()
    velmo_add_shards(${target} COMMAND ${target} SECONDS "${ARG_SECONDS}" TIMEOUT "${ARG_TIMEOUT}"
        LABELS ${labels} ENVIRONMENT ${environment})
endfunction()

# velmo_add_shards(<name> COMMAND <command...> [SECONDS <seconds>] [TIMEOUT <seconds>]
#                  [PROCESSORS <count>] [LABELS <labels...>] [ENVIRONMENT <variable=value...>])
# Runs the cases of a GoogleTest program as the CTest tests <name>.shard-1 ... <name>.shard-N,
# each shard one process (and, for a program on its own display, one X server) that runs every
# N-th case: GoogleTest's own sharding (GTEST_TOTAL_SHARDS, GTEST_SHARD_INDEX). A process, an
# application and an X server for each case cost more to start than most cases take to run.
# With one shard the test is <name> alone. SECONDS is what all the cases take together, by
# GoogleTest's own times in a run of the whole suite with eight at once: a shard is begun for
# each VELMO_TEST_SHARD_SECONDS of it, and each shard's share is its COST, by which a first run
# (without CTest's own record of times) starts the long ones first. TIMEOUT (120 s) is the most
# one case may take on two busy cores; a shard gets that and ten times its share. Every case
# still fails by name in the shard's output: GoogleTest names failures, and the test main names
# a case its process dies in (TCrashedCaseReport). GTEST_FILTER=<pattern> in CTest's environment
# runs only the matching cases of every shard.
set(VELMO_TEST_SHARD_SECONDS 40)
function(velmo_add_shards name)
    cmake_parse_arguments(ARG "" "SECONDS;TIMEOUT;PROCESSORS" "COMMAND;LABELS;ENVIRONMENT" ${ARGN})
    if(NOT ARG_SECONDS)
        set(ARG_SECONDS 0)
    endif()
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 120)
    endif()
    if(NOT ARG_PROCESSORS)
        set(ARG_PROCESSORS 1)
    endif()
    math(EXPR shards "(${ARG_SECONDS} + ${VELMO_TEST_SHARD_SECONDS} - 1) / ${VELMO_TEST_SHARD_SECONDS}")
    if(shards LESS 1)
        set(shards 1)
    endif()
    math(EXPR share "(${ARG_SECONDS} + ${shards} - 1) / ${shards}")
    math(EXPR timeout "${ARG_TIMEOUT} + 10 * ${share}")
    math(EXPR last "${shards} - 1")
    foreach(index RANGE ${last})
        set(test ${name})
        set(environment ${ARG_ENVIRONMENT})
        if(shards GREATER 1)
            math(EXPR number "${index} + 1")
            set(test ${name}.shard-${number})
            list(APPEND environment GTEST_TOTAL_SHARDS=${shards} GTEST_SHARD_INDEX=${index})
        endif()
        add_test(NAME ${test} COMMAND ${ARG_COMMAND})
        set_tests_properties(${test} PROPERTIES LABELS "${ARG_LABELS}" TIMEOUT ${timeout} COST ${share}
            PROCESSORS ${ARG_PROCESSORS} ENVIRONMENT "${environment}")
    endforeach()
endfunction()

# velmo_run_on_own_display(<targets...>)
# Every test CTest runs from these programs (their add_test commands) runs on a virtual X server
# of its own, started and stopped around the one process (tests/support/run-on-own-display). A
# display shared by the programs that run at once refused connections under load, and their
# windows took each other's activation.
# CMake before 3.29 has no launcher property for tests; the emulator property is the one that
# add_test puts in front of the program. Set it before the call.
function(velmo_run_on_own_display)
    set_target_properties(${ARGN} PROPERTIES
        CROSSCOMPILING_EMULATOR "${PROJECT_SOURCE_DIR}/tests/support/run-on-own-display")
endfunction()

# velmo_add_client_files(<target>)
# Puts the graphics pack and the English texts beside a program, where the client looks for
# them at start, and copies them again whenever they are made anew.
function(velmo_add_client_files target)
    get_target_property(folder ${target} RUNTIME_OUTPUT_DIRECTORY)
    if(NOT folder)
        set(folder "${CMAKE_CURRENT_BINARY_DIR}")
    endif()
    set(copies "")
    foreach(file IN ITEMS "${VELMO_GRAPHICS_PACK}" "${VELMO_ENGLISH_QM}")
        get_filename_component(name "${file}" NAME)
        if(NOT "${folder}/${name}" STREQUAL "${file}")
            add_custom_command(OUTPUT "${folder}/${name}"
                COMMAND "${CMAKE_COMMAND}" -E copy "${file}" "${folder}/${name}"
                DEPENDS "${file}"
                VERBATIM)
            list(APPEND copies "${folder}/${name}")
        endif()
    endforeach()
    add_custom_target(${target}_client_files DEPENDS ${copies})
    add_dependencies(${target}_client_files velmo_graphics_pack velmo_translations)
    add_dependencies(${target} ${target}_client_files)
endfunction()

# velmo_add_graphics_pack(<target> <manifest> <folder> <pack>)
# Draws the pictures a manifest lists with our own graphics-pack writer into <folder> and
# compiles them into the binary resource file <pack>, made by the custom target <target>.
function(velmo_add_graphics_pack target manifest folder pack)
    add_custom_command(
        OUTPUT "${pack}"
        COMMAND "${CMAKE_COMMAND}" -E rm -rf "${folder}"
        COMMAND velmo-graphicspack-writer "${manifest}" "${folder}"
        COMMAND Qt5::rcc --binary --output "${pack}" "${folder}/graphics.qrc"
        DEPENDS velmo-graphicspack-writer "${manifest}"
        COMMENT "Drawing the graphics pack ${pack}"
        VERBATIM)
    add_custom_target(${target} ALL DEPENDS "${pack}")
endfunction()

# velmo_compile_in_batches(<target> <files a batch> <sources> <excluded file names>)
# Compiles the *.cpp files of <sources> in batches of <files a batch>, each batch one translation
# unit that includes its files. CMake's own UNITY_BUILD names them by absolute path, so a batch would be
# cached for one checkout only; these batches name them relative to the batch file, so their
# text is the same in every checkout (with the build folder at the same place in it) and ccache
# shares them like any other source. A changed file recompiles its batch.
function(velmo_compile_in_batches target files sources excluded)
    set(folder "${CMAKE_CURRENT_BINARY_DIR}/${target}_batches")
    set(batches "")
    set(text "")
    set(count 0)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    list(LENGTH sources remaining)
    foreach(source IN LISTS sources)
        math(EXPR remaining "${remaining} - 1")
        get_filename_component(name "${source}" NAME)
        if(NOT name IN_LIST excluded)
            file(RELATIVE_PATH path "${folder}" "${source}")
            string(APPEND text "#include \"${path}\"\n")
            set_source_files_properties("${source}" PROPERTIES HEADER_FILE_ONLY ON)
            math(EXPR count "${count} + 1")
        endif()
        if(count EQUAL files OR (remaining EQUAL 0 AND count GREATER 0))
            list(LENGTH batches index)
            set(batch "${folder}/batch_${index}.cpp")
            # Written only when the text changes, so a new configure recompiles nothing.
            file(CONFIGURE OUTPUT "${batch}" CONTENT "${text}" @ONLY)
            list(APPEND batches "${batch}")
            set(text "")
            set(count 0)
        endif()
    endforeach()
    target_sources(${target} PRIVATE ${batches})
    # In a batch every file is an included file, so GCC would warn about each class in an
    # anonymous namespace that a class of the file derives from or holds.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()

# velmo_compile_sources_in_batches(<target> [UNITY_EXCLUDE <files...>])
# With VELMO_UNITY_BUILD, the *.cpp files the target was made with compile in batches as test
# programs' do (velmo_compile_in_batches), for test code made with a list of its own rather than
# by velmo_add_test.
function(velmo_compile_sources_in_batches target)
    cmake_parse_arguments(ARG "" "" "UNITY_EXCLUDE" ${ARGN})
    if(NOT VELMO_UNITY_BUILD)
        return()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(folder ${target} SOURCE_DIR)
    set(absolute "")
    foreach(source IN LISTS sources)
        get_filename_component(source "${source}" ABSOLUTE BASE_DIR "${folder}")
        list(APPEND absolute "${source}")
    endforeach()
    velmo_compile_in_batches(${target} ${VELMO_TEST_BATCH_FILES} "${absolute}" "${ARG_UNITY_EXCLUDE}")
endfunction()

# velmo_optimize_as_test(<targets...>)
# Test programs and their support code take VELMO_TEST_OPTIMIZATION in place of the build type's
# level (a later -O wins); a Debug build keeps -O0.
function(velmo_optimize_as_test)
    foreach(target IN LISTS ARGN)
        target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:${VELMO_TEST_OPTIMIZATION}>)
    endforeach()
endfunction()

# Precompiled headers (VELMO_PRECOMPILED_HEADERS, GCC): the standard, Qt and GoogleTest headers
# that most files include are parsed once for each kind of target, by a target of their own
# (velmo_pch_module, velmo_pch_test, velmo_pch_test_widgets), whose precompiled header the
# targets of that kind reuse; every file of such a target then begins with these headers. GCC
# takes a precompiled header only where the file's options match the ones it was made with (the
# same -O level class, -fPIC, and the same values of every macro the headers look at, such as
# QT_NO_DEBUG, QT_GUI_LIB or QT_WIDGETS_LIB in QtTest's); elsewhere it parses the headers as text
# and warns (-Winvalid-pch), which costs time but changes nothing. So the module kind is made
# with the program's flags and only QtCore's definitions, the test kinds with the tests'
# optimisation and the definitions of the test support's Qt and GoogleTest, and tests that link
# QtWidgets (whose QTEST_MAIN differs) take a kind of their own.
# The headers are named as Qt installs them (<QtQuick/QQuickItem>), so that they are found from
# Qt's base include folder in any target. Each header here is parsed for every file of its kind
# whether the file includes it or not, and a loaded precompiled header still instantiates the
# templates its headers use: a header earns its place when most files of the kind include it.
# Only system headers: a project header here would rebuild every file whenever it changes.
set(VELMO_PRECOMPILED_MODULE_HEADERS
    <algorithm> <array> <cmath> <cstdint> <functional> <limits> <map> <memory> <optional> <set>
    <stdexcept> <string> <tuple> <utility> <vector>
    <QtCore/QByteArray> <QtCore/QCoreApplication> <QtCore/QDateTime> <QtCore/QDebug> <QtCore/QDir>
    <QtCore/QFile> <QtCore/QJsonArray> <QtCore/QJsonDocument> <QtCore/QJsonObject> <QtCore/QList>
    <QtCore/QLoggingCategory> <QtCore/QMetaType> <QtCore/QObject> <QtCore/QPointer> <QtCore/QString>
    <QtCore/QStringList> <QtCore/QTimer> <QtCore/QUrl> <QtCore/QVariant>
    <QtGui/QColor> <QtGui/QImage>
    <QtQml/QQmlComponent> <QtQml/QQmlContext> <QtQml/QQmlEngine> <QtQuick/QQuickItem> <QtQuick/QQuickWindow>)
set(VELMO_PRECOMPILED_TEST_HEADERS ${VELMO_PRECOMPILED_MODULE_HEADERS}
    <QtTest/QSignalSpy> <QtTest/QTest> <gtest/gtest.h>)

# velmo_add_precompiled_headers(MODULE|TEST|TEST_WIDGETS)
# Makes the target that precompiles the headers of one kind. Call it after the folder's compile
# options and definitions, which it takes over.
function(velmo_add_precompiled_headers kind)
    if(NOT VELMO_PRECOMPILED_HEADERS)
        return()
    endif()
    string(TOLOWER "velmo_pch_${kind}" target)
    add_library(${target} OBJECT "${PROJECT_SOURCE_DIR}/cmake/PrecompiledHeaders.cpp")
    set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
    if(kind STREQUAL "MODULE")
        target_link_libraries(${target} PRIVATE Qt5::Core)
        target_precompile_headers(${target} PRIVATE ${VELMO_PRECOMPILED_MODULE_HEADERS})
    else()
        target_link_libraries(${target} PRIVATE Qt5::Core Qt5::Gui Qt5::Network Qt5::Test GTest::gtest)
        if(kind STREQUAL "TEST_WIDGETS")
            target_link_libraries(${target} PRIVATE Qt5::Widgets)
        endif()
        velmo_optimize_as_test(${target})
        target_precompile_headers(${target} PRIVATE ${VELMO_PRECOMPILED_TEST_HEADERS})
    endif()
endfunction()

# velmo_use_precompiled_headers(MODULE|TEST <targets...>)
# The targets' files begin with the precompiled headers of their kind: MODULE for code built with
# the program's flags, TEST for code built with velmo_optimize_as_test that links the test support
# (a target whose usage requirements bring QtWidgets takes TEST_WIDGETS instead). Targets that
# compile nothing are skipped, and so is a program's meta-object file.
function(velmo_use_precompiled_headers kind)
    if(NOT VELMO_PRECOMPILED_HEADERS)
        return()
    endif()
    foreach(target IN LISTS ARGN)
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
            continue()
        endif()
        set(owner ${kind})
        if(kind STREQUAL "TEST")
            velmo_uses_widgets(${target} widgets)
            if(widgets)
                set(owner TEST_WIDGETS)
            endif()
        endif()
        string(TOLOWER "velmo_pch_${owner}" owner)
        target_precompile_headers(${target} REUSE_FROM ${owner})
        # A program's meta-object file is mostly empty (test and benchmark classes seldom have
        # signals): loading the precompiled header would cost it more than it saves.
        if(type STREQUAL "EXECUTABLE")
            get_target_property(folder ${target} BINARY_DIR)
            set_source_files_properties("${folder}/${target}_autogen/mocs_compilation.cpp" TARGET_DIRECTORY ${target}
                PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
        endif()
    endforeach()
endfunction()

# velmo_uses_widgets(<target> <out>)
# Whether the compile definitions <target> gets from what it links include QtWidgets' (as far
# as the targets it links are known yet).
function(velmo_uses_widgets target out)
    set(seen "")
    set(pending ${target})
    set(found FALSE)
    while(pending)
        list(POP_FRONT pending current)
        if(current IN_LIST seen OR NOT TARGET ${current})
            continue()
        endif()
        list(APPEND seen ${current})
        get_target_property(aliased ${current} ALIASED_TARGET)
        if(aliased)
            set(current ${aliased})
        endif()
        if(current STREQUAL "Qt5::Widgets")
            set(found TRUE)
            break()
        endif()
        get_target_property(links ${current} INTERFACE_LINK_LIBRARIES)
        if(current STREQUAL target)
            get_target_property(links ${current} LINK_LIBRARIES)
        endif()
        foreach(link IN LISTS links)
            # $<LINK_ONLY:...> brings no definitions; other generator expressions are not followed.
            if(NOT link MATCHES "^\\$<")
                list(APPEND pending ${link})
            endif()
        endforeach()
    endwhile()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

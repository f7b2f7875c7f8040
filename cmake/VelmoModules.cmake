# One static library per module folder; the sources of a folder are its *.cpp and *.h files,
# so adding a class never means editing a shared list.

# velmo_add_module(<target> [EXCLUDE <files...>] [DEPENDS <targets...>])
function(velmo_add_module target)
    cmake_parse_arguments(ARG "" "" "DEPENDS;EXCLUDE" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS
        "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
    foreach(excluded IN LISTS ARG_EXCLUDE)
        list(REMOVE_ITEM sources "${CMAKE_CURRENT_SOURCE_DIR}/${excluded}")
    endforeach()
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${target} PUBLIC ${ARG_DEPENDS})
endfunction()

# velmo_add_test(<target> [DEPENDS <targets...>] [GUI])
# Builds every *.cpp of the current folder into one GoogleTest program. GUI tests need a
# display and run under xvfb-run (see scripts/test); they carry the "gui" label.
function(velmo_add_test target)
    cmake_parse_arguments(ARG "GUI" "" "DEPENDS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE ${ARG_DEPENDS} velmo_testsupport GTest::gtest GTest::gmock)
    set(labels unit)
    set(environment "")
    if(ARG_GUI)
        set(labels gui)
        set(environment "VELMO_TEST_USE_DISPLAY=1")
    endif()
    gtest_discover_tests(${target}
        DISCOVERY_TIMEOUT 60
        NO_PRETTY_VALUES
        PROPERTIES LABELS "${labels}" TIMEOUT 120 ENVIRONMENT "${environment}"
        DISCOVERY_MODE PRE_TEST)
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

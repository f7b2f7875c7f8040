# Libraries that Debian ships without a CMake package of their own.

find_path(CRYPTOPP_INCLUDE_DIR crypto++/cryptlib.h REQUIRED)
find_library(CRYPTOPP_LIBRARY NAMES crypto++ cryptopp REQUIRED)
add_library(velmo_cryptopp INTERFACE)
target_include_directories(velmo_cryptopp SYSTEM INTERFACE "${CRYPTOPP_INCLUDE_DIR}")
target_link_libraries(velmo_cryptopp INTERFACE "${CRYPTOPP_LIBRARY}")

find_path(LZMA_INCLUDE_DIR lzma.h REQUIRED)
find_library(LZMA_LIBRARY lzma REQUIRED)
add_library(velmo_lzma INTERFACE)
target_include_directories(velmo_lzma SYSTEM INTERFACE "${LZMA_INCLUDE_DIR}")
target_link_libraries(velmo_lzma INTERFACE "${LZMA_LIBRARY}")

# The X server's own view of the keyboard, asked over a connection of the client's own.
find_path(XCB_INCLUDE_DIR xcb/xcb.h REQUIRED)
find_library(XCB_LIBRARY xcb REQUIRED)
add_library(velmo_xcb INTERFACE)
target_include_directories(velmo_xcb SYSTEM INTERFACE "${XCB_INCLUDE_DIR}")
target_link_libraries(velmo_xcb INTERFACE "${XCB_LIBRARY}")

find_package(ZLIB REQUIRED)
find_package(Libzpaq REQUIRED)
find_package(Boost REQUIRED)

# easylogging++ comes as a header and a source file; it is compiled once, here, with the
# options the client relies on (thread safety, no default log file next to the program, and
# no crash handler of its own: ours writes the dumps).
find_path(EASYLOGGINGPP_INCLUDE_DIR easylogging++.h REQUIRED)
add_library(velmo_easylogging STATIC "${EASYLOGGINGPP_INCLUDE_DIR}/easylogging++.cc")
target_include_directories(velmo_easylogging SYSTEM PUBLIC "${EASYLOGGINGPP_INCLUDE_DIR}")
target_compile_definitions(velmo_easylogging PUBLIC
    ELPP_THREAD_SAFE ELPP_NO_DEFAULT_LOG_FILE ELPP_DISABLE_DEFAULT_CRASH_HANDLING
    ELPP_NO_CHECK_MACROS ELPP_STL_LOGGING)
target_compile_options(velmo_easylogging PRIVATE -w)
set_target_properties(velmo_easylogging PROPERTIES CXX_CLANG_TIDY "")
target_link_libraries(velmo_easylogging PUBLIC Threads::Threads)

# Finds libzpaq, which scripts/install-deps (through scripts/install-libzpaq) builds from
# Debian's source package, and provides the target Libzpaq::Libzpaq.
#
# The normal build links the installed static library. Builds that instrument everything
# (the sanitizers of the fuzz targets and of scripts/sanitize) compile the kept source with
# their own flags instead, so that the decoder's memory accesses are checked too.
#
# VELMO_LIBZPAQ_PREFIX (a cache variable, by default the environment variable that
# scripts/install-libzpaq reads) names a prefix the script installed into; the library is then
# looked for there alone, so that a build can try a changed library without installing it for
# every other build of the machine.
set(VELMO_LIBZPAQ_PREFIX "$ENV{VELMO_LIBZPAQ_PREFIX}" CACHE PATH "Prefix of libzpaq (empty: the system's paths)")
if(NOT VELMO_LIBZPAQ_PREFIX STREQUAL "${VELMO_LIBZPAQ_FOUND_IN}")
    unset(LIBZPAQ_INCLUDE_DIR CACHE)
    unset(LIBZPAQ_LIBRARY CACHE)
    unset(LIBZPAQ_SOURCE CACHE)
    set(VELMO_LIBZPAQ_FOUND_IN "${VELMO_LIBZPAQ_PREFIX}" CACHE INTERNAL "")
endif()
if(VELMO_LIBZPAQ_PREFIX)
    set(_velmo_libzpaq_where PATHS "${VELMO_LIBZPAQ_PREFIX}" NO_DEFAULT_PATH)
endif()
find_path(LIBZPAQ_INCLUDE_DIR libzpaq.h PATH_SUFFIXES include ${_velmo_libzpaq_where})
find_library(LIBZPAQ_LIBRARY NAMES libzpaq.a zpaq PATH_SUFFIXES lib ${_velmo_libzpaq_where})
find_file(LIBZPAQ_SOURCE libzpaq.cpp PATH_SUFFIXES src/libzpaq ${_velmo_libzpaq_where})

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(Libzpaq
    REQUIRED_VARS LIBZPAQ_INCLUDE_DIR LIBZPAQ_LIBRARY
    REASON_FAILURE_MESSAGE "libzpaq is built by scripts/install-deps (as root), run it first")

if(Libzpaq_FOUND AND NOT TARGET Libzpaq::Libzpaq)
    if((VELMO_BUILD_FUZZERS OR VELMO_SANITIZE) AND LIBZPAQ_SOURCE)
        add_library(velmo_libzpaq STATIC "${LIBZPAQ_SOURCE}")
        # As the installed library: no JIT, no assertions (see scripts/install-libzpaq).
        target_compile_definitions(velmo_libzpaq PRIVATE unix NOJIT NDEBUG)
        target_compile_options(velmo_libzpaq PRIVATE -w)
        set_target_properties(velmo_libzpaq PROPERTIES AUTOMOC OFF)
        target_include_directories(velmo_libzpaq SYSTEM PUBLIC "${LIBZPAQ_INCLUDE_DIR}")
        add_library(Libzpaq::Libzpaq ALIAS velmo_libzpaq)
    else()
        add_library(Libzpaq::Libzpaq STATIC IMPORTED)
        set_target_properties(Libzpaq::Libzpaq PROPERTIES
            IMPORTED_LOCATION "${LIBZPAQ_LIBRARY}"
            INTERFACE_INCLUDE_DIRECTORIES "${LIBZPAQ_INCLUDE_DIR}")
    endif()
endif()

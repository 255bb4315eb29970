# Settings for everything that is compiled, and the functions that declare our own targets.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

find_program(CCACHE ccache)
if(CCACHE AND NOT MSVC)
    set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE}")
endif()

# The sound depends on exact roundings and on NaN, so nothing may reorder or fuse arithmetic.
if(MSVC)
    set(CMAKE_MSVC_RUNTIME_LIBRARY "MultiThreaded$<$<CONFIG:Debug>:Debug>")
    add_compile_options(/fp:precise /utf-8 /bigobj /Zc:__cplusplus)
    set(KUV_WARNINGS /W4)
else()
    add_compile_options(-ffp-contract=off)
    set(KUV_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
                     -Wno-missing-field-initializers)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12's vectoriser drops the rounding from double to float and back of adjacent values.
    add_compile_options(-fno-tree-slp-vectorize)
    # It also sees overlaps and overruns that are not there in inlined standard library code.
    list(APPEND KUV_WARNINGS -Wno-restrict -Wno-maybe-uninitialized)
endif()

if(WIN32)
    add_compile_definitions(UNICODE _UNICODE NOMINMAX _WIN32_WINNT=0x0A00)
    set(KUV_PLATFORM windows)
    set(KUV_OTHER_PLATFORM linux)
else()
    set(KUV_PLATFORM linux)
    set(KUV_OTHER_PLATFORM windows)
endif()
if(MINGW)
    add_link_options(-static)
endif()

if(KUV_SANITIZERS)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_compile_options(-fsanitize=${KUV_SANITIZERS} -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${KUV_SANITIZERS})
    if(KUV_SANITIZERS MATCHES "undefined")
        # The SDK's interfaces cross module borders, where type information does not match.
        add_compile_options(-fno-sanitize=vptr)
    endif()
endif()
if(KUV_FUZZ)
    # Everything reports its coverage to the fuzzer, which only the fuzz targets link.
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Gives `target` our warnings and the sources in FOLDERS and, with their subfolders, in TREES.
# A file whose name ends in linux.cpp or windows.cpp is built on that platform only.
function(kuv_target_sources target)
    cmake_parse_arguments(arg "" "" "FOLDERS;TREES" ${ARGN})
    list(TRANSFORM arg_FOLDERS APPEND "/*.cpp")
    list(TRANSFORM arg_TREES APPEND "/*.cpp")
    if(arg_FOLDERS)
        file(GLOB in_folders CONFIGURE_DEPENDS ${arg_FOLDERS})
    endif()
    if(arg_TREES)
        file(GLOB_RECURSE in_trees CONFIGURE_DEPENDS ${arg_TREES})
    endif()
    set(sources ${in_folders} ${in_trees})
    list(FILTER sources EXCLUDE REGEX "${KUV_OTHER_PLATFORM}\\.cpp$")
    if(NOT sources)
        file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/empty.cpp" CONTENT "")
        set(sources "${PROJECT_BINARY_DIR}/empty.cpp")
    endif()
    target_sources(${target} PRIVATE ${sources})
    target_compile_options(${target} PRIVATE ${KUV_WARNINGS})
endfunction()

# A static library of our own; see kuv_target_sources. Its users also get what it USES.
function(kuv_add_library target)
    cmake_parse_arguments(arg "" "" "FOLDERS;TREES;USES" ${ARGN})
    add_library(${target} STATIC)
    kuv_target_sources(${target} FOLDERS ${arg_FOLDERS} TREES ${arg_TREES})
    target_link_libraries(${target} PUBLIC ${arg_USES})
endfunction()

# The standard layout of a VST3 bundle.

set(KUV_BUNDLE_NAME "Kuv Sample")
set(KUV_BUNDLE_DIR "${PROJECT_BINARY_DIR}/VST3/${KUV_BUNDLE_NAME}.vst3")
set(KUV_RESOURCES_DIR "${KUV_BUNDLE_DIR}/Contents/Resources")
if(WIN32)
    set(KUV_BUNDLE_ARCHITECTURE x86_64-win)
else()
    set(KUV_BUNDLE_ARCHITECTURE ${CMAKE_SYSTEM_PROCESSOR}-linux)
endif()

# Makes the module `target` the binary of the bundle, with the entry points as its only exports.
function(kuv_place_in_bundle target)
    if(WIN32)
        set(suffix .vst3)
    else()
        set(suffix .so)
        # The module stays mapped once loaded, and with it the drawing libraries that it brings
        # in. These register their object types for the life of the process and cannot be
        # unloaded safely: a host that unloads and loads the module again would crash in the
        # font map. It also lets the sanitizers name the module's functions, and keeps what those
        # libraries allocate when they load from counting as leaked.
        target_link_options(${target} PRIVATE
            "LINKER:--version-script=${CMAKE_CURRENT_FUNCTION_LIST_DIR}/exports.map"
            LINKER:-z,nodelete)
        if(NOT KUV_SANITIZERS)
            target_link_options(${target} PRIVATE LINKER:--no-undefined)
        endif()
    endif()
    # The empty generator expression keeps a folder per configuration from being added.
    set_target_properties(${target} PROPERTIES
        PREFIX "" OUTPUT_NAME "${KUV_BUNDLE_NAME}" SUFFIX ${suffix}
        LIBRARY_OUTPUT_DIRECTORY "${KUV_BUNDLE_DIR}/Contents/${KUV_BUNDLE_ARCHITECTURE}$<0:>")
endfunction()

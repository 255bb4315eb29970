# Fails when a source below SOURCE_DIR includes a header of a layer above its own.

cmake_minimum_required(VERSION 3.25)

set(layers platform engine document storage ui/theme ui/controls ui/dialogs ui/editor/model
           ui/editor/actions ui/editor/panels ui/editor plugin)

# The first layer that holds `path`, as an index into `layers`; -1 when none does.
function(layer_of path result)
    foreach(layer IN LISTS layers)
        if(path MATCHES "^${layer}/")
            list(FIND layers ${layer} ${result})
            return(PROPAGATE ${result})
        endif()
    endforeach()
    set(${result} -1 PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
foreach(source IN LISTS sources)
    layer_of("${source}" own_layer)
    file(STRINGS "${SOURCE_DIR}/${source}" includes REGEX "^#include \"")
    list(TRANSFORM includes REPLACE "^#include \"([^\"]*)\".*" "\\1")
    foreach(header IN LISTS includes)
        layer_of("${header}" header_layer)
        if(header_layer GREATER own_layer)
            message(SEND_ERROR "${source} includes ${header}, which lies in a layer above it")
        endif()
    endforeach()
endforeach()

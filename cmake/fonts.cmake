# Puts the two display fonts and their licences into the bundle, where VSTGUI finds them. A font
# that is missing is noted in one line: scripts/setup, which fetches the fonts, has already
# warned about it and said why.

set(KUV_MICHROMA_FONT "${PROJECT_SOURCE_DIR}/.deps/fonts/Michroma-Regular.ttf" CACHE FILEPATH "")
set(KUV_MICHROMA_LICENSE "${PROJECT_SOURCE_DIR}/.deps/fonts/Michroma-LICENSE.txt" CACHE FILEPATH "")
set(KUV_DSEG_FONT "/usr/share/fonts/truetype/dseg/DSEG7Classic-Regular.ttf" CACHE FILEPATH "")
set(KUV_DSEG_LICENSE "/usr/share/doc/fonts-dseg/copyright" CACHE FILEPATH "")

function(kuv_bundle_font name font license)
    if(NOT EXISTS "${font}" OR NOT EXISTS "${license}")
        message(STATUS "The font ${name} or its licence is missing: a system font will stand in")
        return()
    endif()
    configure_file("${font}" "${KUV_RESOURCES_DIR}/Fonts/${name}.ttf" COPYONLY)
    configure_file("${license}" "${KUV_RESOURCES_DIR}/Fonts/${name}-LICENSE.txt" COPYONLY)
endfunction()

kuv_bundle_font(Michroma "${KUV_MICHROMA_FONT}" "${KUV_MICHROMA_LICENSE}")
kuv_bundle_font(DSEG7Classic "${KUV_DSEG_FONT}" "${KUV_DSEG_LICENSE}")

# `cmake --install` puts the bundle into the user's own VST3 folder, unless told otherwise with
# CMAKE_INSTALL_PREFIX or `--prefix`: ~/.vst3 on Linux, %LOCALAPPDATA%\Programs\Common\VST3 on
# Windows. A Windows bundle built on another system has no such user: give it a prefix.
# `--strip` strips the module. A bundle that was there before is replaced whole.

# CMake's own defaults: /usr/local, or a folder in Program Files.
if((CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT OR CMAKE_INSTALL_PREFIX STREQUAL "/usr/local"
    OR CMAKE_INSTALL_PREFIX MATCHES "/Program Files( \\(x86\\))?/${PROJECT_NAME}$")
   AND NOT (WIN32 AND CMAKE_CROSSCOMPILING))
    if(WIN32)
        file(TO_CMAKE_PATH "$ENV{LOCALAPPDATA}/Programs/Common/VST3" user_folder)
    else()
        set(user_folder "$ENV{HOME}/.vst3")
    endif()
    set(CMAKE_INSTALL_PREFIX "${user_folder}" CACHE PATH "Where to install the bundle" FORCE)
endif()

install(CODE "file(REMOVE_RECURSE \"\${CMAKE_INSTALL_PREFIX}/${KUV_BUNDLE_NAME}.vst3\")")
install(TARGETS kuv_sample
    LIBRARY DESTINATION "${KUV_BUNDLE_NAME}.vst3/Contents/${KUV_BUNDLE_ARCHITECTURE}")
install(DIRECTORY "${KUV_RESOURCES_DIR}" DESTINATION "${KUV_BUNDLE_NAME}.vst3/Contents")

# The parts of the VST3 SDK and of VSTGUI that we use. The SDK's own CMake files are left aside:
# they build much more, and switch on fast math.

if(NOT EXISTS "${VST3_SDK_DIR}/pluginterfaces")
    message(FATAL_ERROR "No VST3 SDK in ${VST3_SDK_DIR}: run scripts/setup or set VST3_SDK_DIR.")
endif()
set(VST3_SOURCE_DIR "${VST3_SDK_DIR}/public.sdk/source")

# Gives `target` sources, named by patterns below `folder`, that are built as the SDK expects.
function(vst3_target_sources target folder)
    list(TRANSFORM ARGN PREPEND "${folder}/")
    file(GLOB sources ${ARGN})
    target_sources(${target} PRIVATE ${sources})
    target_compile_options(${target} PRIVATE $<IF:$<BOOL:${MSVC}>,/w,-w>)
    set_target_properties(${target} PROPERTIES CXX_STANDARD 17 CXX_EXTENSIONS ON
                                               COMPILE_WARNING_AS_ERROR OFF)
endfunction()

function(vst3_add_library target folder)
    add_library(${target} STATIC EXCLUDE_FROM_ALL)
    vst3_target_sources(${target} "${folder}" ${ARGN})
endfunction()

function(vst3_add_program target folder)
    add_executable(${target})
    vst3_target_sources(${target} "${folder}" ${ARGN})
    target_link_libraries(${target} PRIVATE vst3_hosting)
    if(MINGW)
        target_link_options(${target} PRIVATE -municode)
    endif()
endfunction()

find_package(Threads REQUIRED)

vst3_add_library(vst3_base "${VST3_SDK_DIR}"
    pluginterfaces/base/*.cpp
    base/source/baseiids.cpp base/source/fbuffer.cpp base/source/fdebug.cpp
    base/source/fobject.cpp base/source/fstreamer.cpp base/source/fstring.cpp
    base/source/timer.cpp base/source/updatehandler.cpp base/thread/source/flock.cpp
    public.sdk/source/common/commoniids.cpp public.sdk/source/common/commonstringconvert.cpp
    public.sdk/source/common/memorystream.cpp public.sdk/source/vst/vstinitiids.cpp
    public.sdk/source/vst/utility/stringconvert.cpp)
target_include_directories(vst3_base SYSTEM PUBLIC "${VST3_SDK_DIR}")
target_compile_definitions(vst3_base PUBLIC $<IF:$<CONFIG:Debug>,DEVELOPMENT=1,RELEASE=1>)
target_link_libraries(vst3_base PUBLIC Threads::Threads ${CMAKE_DL_LIBS})

vst3_add_library(vst3_plugin "${VST3_SOURCE_DIR}"
    common/pluginview.cpp main/moduleinit.cpp main/pluginfactory.cpp vst/vstaudioeffect.cpp
    vst/vstbus.cpp vst/vstcomponent.cpp vst/vstcomponentbase.cpp vst/vsteditcontroller.cpp
    vst/vstparameters.cpp)
target_link_libraries(vst3_plugin PUBLIC vst3_base)

if(WIN32)
    set(sdk_platform win32)
    set(module_entry dllmain.cpp)
else()
    set(sdk_platform linux)
    set(module_entry linuxmain.cpp)
endif()

vst3_add_library(vst3_hosting "${VST3_SOURCE_DIR}"
    common/readfile.cpp common/threadchecker_${sdk_platform}.cpp
    vst/hosting/connectionproxy.cpp vst/hosting/eventlist.cpp vst/hosting/hostclasses.cpp
    vst/hosting/module.cpp vst/hosting/module_${sdk_platform}.cpp vst/hosting/parameterchanges.cpp
    vst/hosting/pluginterfacesupport.cpp vst/hosting/plugprovider.cpp vst/hosting/processdata.cpp
    vst/moduleinfo/*.cpp vst/vstpresetfile.cpp)
target_link_libraries(vst3_hosting PUBLIC vst3_base)

vst3_add_library(vstgui "${VST3_SDK_DIR}/vstgui4/vstgui" vstgui_${sdk_platform}.cpp)
target_include_directories(vstgui SYSTEM PUBLIC "${VST3_SDK_DIR}/vstgui4")
target_compile_definitions(vstgui PUBLIC VSTGUI_OPENGL_SUPPORT=0)
target_link_libraries(vstgui PUBLIC vst3_base)
if(WIN32)
    target_link_libraries(vstgui PUBLIC
        d2d1 dwrite d3d11 dxgi windowscodecs shlwapi dwmapi imm32 comctl32 dxguid)
    if(MINGW)
        target_compile_options(vstgui PRIVATE -include "${CMAKE_CURRENT_LIST_DIR}/mingw_gaps.h")
    endif()
else()
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(VSTGUI_SYSTEM REQUIRED IMPORTED_TARGET
        cairo cairo-xcb fontconfig freetype2 glib-2.0 pangocairo pangoft2 x11 xcb xcb-cursor
        xcb-keysyms xcb-util xcb-xkb xkbcommon xkbcommon-x11)
    target_link_libraries(vstgui PUBLIC PkgConfig::VSTGUI_SYSTEM)
endif()

# The entry points, and the editor's base class, which starts and ends VSTGUI with the module.
# These are objects, because the linker would drop from an archive what nothing refers to.
add_library(vst3_module_entry OBJECT)
vst3_target_sources(vst3_module_entry "${VST3_SOURCE_DIR}"
    main/${module_entry} vst/vstguieditor.cpp)
target_link_libraries(vst3_module_entry PUBLIC vst3_plugin vstgui)

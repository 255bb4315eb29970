# Fails unless MODULE exports the entry points and nothing else and, on Windows, imports only
# DLLs that every system has. OBJDUMP is the toolchain's.

function(dump option result)
    execute_process(COMMAND "${OBJDUMP}" ${option} "${MODULE}" OUTPUT_VARIABLE text
                    COMMAND_ERROR_IS_FATAL ANY)
    set(${result} "${text}" PARENT_SCOPE)
endfunction()

if(MODULE MATCHES "\\.so$")
    set(entry_points GetPluginFactory ModuleEntry ModuleExit)
    dump(--dynamic-syms text)
    string(REGEX REPLACE "[^\n]*\\*UND\\*[^\n]*" "" text "${text}")
    string(REGEX MATCHALL "\n[0-9a-f]+ [^\n]*" exports "${text}")
else()
    set(entry_points ExitDll GetPluginFactory InitDll)
    dump(--private-headers text)
    string(REGEX MATCH "Name Pointer\\] Table(\n\t[^\n]+)*" exports "${text}")
    string(REGEX REPLACE "[][]" "" exports "${exports}")
    string(REGEX MATCHALL "\n\t[^\n]+" exports "${exports}")

    string(TOLOWER "${text}" text)
    string(REGEX MATCHALL "dll name: [^\n]+" imports "${text}")
    list(FILTER imports EXCLUDE REGEX ": (advapi32|comctl32|d2d1|d3d11|dwmapi|dwrite|dxgi|gdi32|\
imm32|kernel32|msvcrt|ole32|shell32|shlwapi|user32|windowscodecs)\\.dll$")
    if(imports)
        message(SEND_ERROR "The module imports more than system DLLs: ${imports}")
    endif()
endif()

list(TRANSFORM exports REPLACE "^.* " "")
list(SORT exports)
if(NOT exports STREQUAL entry_points)
    message(SEND_ERROR "The module exports ${exports}")
endif()

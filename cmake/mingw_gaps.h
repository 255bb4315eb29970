// Force-included into VSTGUI's Win32 layer: it closes two gaps in MinGW's headers.
#pragma once

#include <windows.h>

#include <dcomp.h>
#include <dwrite_3.h>

// MinGW spells the overload that matches by family name with an underscore.
#define GetMatchingFonts GetMatchingFonts_

// DirectComposition is switched off in MinGW builds, so this only has to compile. No object
// answers to the null id.
struct IDCompositionVisual3 : IUnknown {
    HRESULT SetOpacity(...) { return E_NOTIMPL; }
};
__CRT_UUID_DECL(IDCompositionVisual3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)

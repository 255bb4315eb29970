/*
 * Creates font descriptions for a few families, choosing the interface family by platform on each
 * call. Interface sizes are rounded, while the display and digit faces keep fractions.
 */
#include "ui/controls/fonts.h"

#include <cmath>

#include <vstgui/lib/platform/platformfactory.h>

namespace kuv::vst3::winui {
namespace {

/// The interface font comes with Windows. Elsewhere the system's own fallback is far too wide.
const char* FamilyOrStandIn(const char* family, const char* standIn) {
    // The factory converts to its Win32 form only on Windows and gives null elsewhere.
    return VSTGUI::getPlatformFactory().asWin32Factory() != nullptr ? family : standIn;
}

Font MakeFont(const char* family, double size, int style = VSTGUI::kNormalFace) {
    return VSTGUI::makeOwned<VSTGUI::CFontDesc>(family, size, style);
}

const char* InterfaceFamily() {
    return FamilyOrStandIn("Segoe UI", "Open Sans");
}

}  // namespace

Font MakeSegoeUiFont(double size) {
    return MakeFont(InterfaceFamily(), std::round(size));
}

Font MakeSegoeUiBoldFont(double size) {
    return MakeFont(InterfaceFamily(), std::round(size), VSTGUI::kBoldFace);
}

Font MakeSegoeUiSemiboldFont(double size) {
    // The weight is part of the family name here, so the style stays normal.
    return MakeFont(FamilyOrStandIn("Segoe UI Semibold", "Open Sans Semibold"), std::round(size));
}

Font MakeMichromaFont(double size) {
    return MakeFont("Michroma", size);
}

Font MakeDseg7Font(double size) {
    return MakeFont("DSEG7 Classic", size);
}

}  // namespace kuv::vst3::winui

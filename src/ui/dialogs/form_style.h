#pragma once

#include <cstdint>
#include <string_view>

#include "ui/controls/dialog_colors.h"

namespace kuv::vst3::winui {

// The look of the small centred dialogs: the modal dialog, the about dialog and the scene editor.

inline constexpr std::uint8_t kFormBackdropAlpha = 0x99;
inline constexpr CColor kFormLitFill = WithAlpha(DialogColors::accent, 217);
inline constexpr CColor kFormLitText = Rgb(0x000000);

[[nodiscard]] CRect FormTitleBox(const CRect& panel);
[[nodiscard]] CRect FormCloseButton(const CRect& panel);

/// The backdrop and the panel with its title and its close button.
void DrawFormFrame(CDrawContext& context, const CRect& view, const CRect& panel,
                   std::string_view title, bool closeHeld,
                   std::uint8_t backdropAlpha = kFormBackdropAlpha);

/// The box of a text field or of a button.
void DrawFormBox(CDrawContext& context, const CRect& rect,
                 const CColor& fill = DialogColors::field);

/// A disabled button is never lit.
void DrawFormButton(CDrawContext& context, const CRect& rect, std::string_view label, bool lit,
                    bool enabled = true);

}  // namespace kuv::vst3::winui

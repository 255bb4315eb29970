#pragma once

#include "ui/controls/colors.h"

namespace kuv::vst3::winui {

/// The colours that no theme changes: those of the dialogs, and a few states of the controls.
struct DialogColors {
    static constexpr CColor panel = Rgb(0x141518);   ///< Dialog panels.
    static constexpr CColor field = Rgb(0x16181C);   ///< Text-field boxes and idle buttons.
    static constexpr CColor title = Rgb(0xD7D9DD);   ///< Titles and button labels.
    static constexpr CColor text = Rgb(0x6E7480);    ///< Message text.
    static constexpr CColor accent = Rgb(0xBCB6A3);  ///< What is primary, selected or pressed.
    static constexpr CColor danger = Rgb(0xFF3B30);  ///< The armed overwrite button.
    static constexpr CColor hairline = Rgb(0x8A8F98, 0x1A);  ///< One-pixel frames.
    static constexpr CColor link = Rgb(0x607594);            ///< Folder paths.
    static constexpr CColor bright = Rgb(0xD0D0D3);          ///< Light titles and values.
    static constexpr CColor dim = Rgb(0x6B6B70);             ///< Hints and zero values.
    static constexpr CColor border = Rgb(0x232323);          ///< Panel and bar outlines.
    static constexpr CColor box = Rgb(0x1C1C20);      ///< Settings boxes and chord memory bars.
    static constexpr CColor caption = Rgb(0xA0A5AE);  ///< Row labels of the settings.
    static constexpr CColor warning = Rgb(0xCB585B);  ///< A large undo-memory figure.
    static constexpr CColor neutral = Rgb(0xCBCACB);  ///< The scene editor's first accent.
    static constexpr CColor miniKnobRing = Rgb(0x20272D);  ///< Inner ring of the small knob.
    static constexpr CColor laneEnd = Rgb(0x78141B);       ///< End marker of a step lane.
    static constexpr CColor litBorder = Rgb(0x0F1012);     ///< Default border of a lit chip.
    static constexpr CColor disabledText = Rgb(0x76797D);  ///< Text of a disabled chip.
    static constexpr CColor ink = Rgb(0x111111);           ///< Text on a highlighted row.
};

}  // namespace kuv::vst3::winui

#pragma once

#include <array>

#include "ui/controls/toolkit.h"

namespace kuv::vst3::winui {

/// The rates that the waveform dialog offers to resample to, in the order of their buttons.
inline constexpr std::array kResampleRatesHz{20000, 16000, 10000, 8000};

/// Where the waveform dialog's parts lie.
struct WaveformDialogLayout {
    /// Centred in `view`.
    explicit WaveformDialogLayout(const CRect& view);

    CRect panel;
    CRect titleBox;
    CRect memoryBox;
    CRect saveSelectionButton;
    CRect undoButton;
    CRect redoButton;
    CRect closeButton;
    CRect waveBox;
    CRect infoLine;
    CRect levelBar;
    CRect playButton;
    CRect gainLabel;
    CRect gainBox;
    CRect nameLabel;
    CRect nameBox;  ///< The owner lays its text field over this box.
    CRect resampleLabel;
    std::array<CRect, kResampleRatesHz.size()> rateButtons;
    CRect saveRamButton;
    CRect trimButton;
};

}  // namespace kuv::vst3::winui

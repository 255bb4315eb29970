#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "engine/limits.h"
#include "ui/controls/chip.h"
#include "ui/controls/decorations.h"
#include "ui/controls/led.h"
#include "ui/controls/pad_button.h"
#include "ui/editor/actions/one_shot_modes.h"
#include "ui/editor/model/editor_document.h"
#include "ui/editor/panels/ui_section.h"

namespace kuv::vst3 {

/// The six slot columns of the sampler panel: selection LED, slot pad, activity bar, record LED,
/// record pad and mute chip.
class SlotPadRow {
public:
    /// Gets the slot whose mute chip holds the pointer (-1 for none), and whether it was the press.
    using PaintMute = std::function<void(int slot, bool pressed)>;

    void Build(BuildTarget& target, const PaintMute& paintMute);
    /// Selection, record pads, record LEDs and mute chips as the document and the held record
    /// pads say.
    void Refresh(const EditorDocument& document, std::uint32_t recordArmBits);
    /// Dims all six slot pads together in the dimmed half of the copy-slot blink.
    void RefreshPadBlink(const OneShotModes& modes);
    /// Bit n lights activity bar n.
    void ShowActivity(std::uint32_t activityBits);

    /// The column whose mute chip holds the point, or -1.
    [[nodiscard]] int MuteChipAt(const VSTGUI::CPoint& where) const;

private:
    std::array<winui::Led*, kSlotCount> selectionLeds_{};
    std::array<winui::PadButton*, kSlotCount> slotPads_{};
    std::array<winui::Rule*, kSlotCount> activityBars_{};
    std::array<winui::Led*, kSlotCount> recordLeds_{};
    std::array<winui::PadButton*, kSlotCount> recordPads_{};
    std::array<winui::Chip*, kSlotCount> padMuteChips_{};
};

}  // namespace kuv::vst3

/*
 * Builds one column of controls per slot and keeps them in line with the document, the record arm
 * bits and the activity bits. Build creates the views and stores plain pointers to them; the
 * refresh methods then write state into those views and accept pointers that are still null.
 * Activity and blinking have methods of their own, so they can change without a full Refresh. A
 * drag over the mute chips goes through MuteChipAt, which turns the pointer position into a slot.
 */
#include "ui/editor/panels/slot_pad_row.h"

#include <string>

#include "ui/controls/chip_style.h"
#include "ui/controls/colors.h"
#include "ui/editor/model/control_tag.h"

namespace kuv::vst3 {
namespace {

using VSTGUI::CRect;
using winui::PaletteColor;
using winui::ThemeColor;

/// From one column to the next, in design units.
constexpr double kColumnPitch = 39.985;

// Moves a rectangle given for column 0 sideways and keeps its size. For column 2 the shift is
// 79.97, so a left edge of 192.53 becomes 272.50.
CRect InColumn(int column, double left, double top, double right, double bottom) {
    const double dx = kColumnPitch * column;
    return {left + dx, top, right + dx, bottom};
}

template <typename View, typename... Arguments>
View* AddView(VSTGUI::CFrame& frame, Arguments&&... arguments) {
    // The frame takes ownership in addView. The returned pointer is for access alone and must not
    // be deleted or used after the frame has let go of the view.
    auto* view = new View(std::forward<Arguments>(arguments)...);
    frame.addView(view);
    return view;
}

}  // namespace

void SlotPadRow::Build(BuildTarget& target, const PaintMute& paintMute) {
    auto& frame = target.frame;
    for (int n = 0; n < kSlotCount; ++n) {
        selectionLeds_[n] = AddView<winui::Led>(frame, InColumn(n, 192.53, 72.98, 208.53, 76.98));
        slotPads_[n] = AddView<winui::PadButton>(
            frame, InColumn(n, 185.34, 79.98, 215.73, 108.78), &target.listener,
            TagNumber(Tag::SlotPad, n), std::to_string(n + 1), PaletteColor(ThemeColor::SlotPad),
            PaletteColor(ThemeColor::SlotPadBorder), PaletteColor(ThemeColor::SlotPadBorderActive));
        activityBars_[n] = AddView<winui::Rule>(frame, InColumn(n, 192.53, 112.78, 208.53, 116.78),
                                                PaletteColor(ThemeColor::SlotMidiActivity));
        // Starts hidden; ShowActivity brings it up when the slot's bit is set.
        activityBars_[n]->setVisible(false);
        recordLeds_[n] = AddView<winui::Led>(frame, InColumn(n, 192.53, 126.37, 208.53, 130.37));
        recordPads_[n] = AddView<winui::PadButton>(
            frame, InColumn(n, 185.34, 133.37, 215.73, 162.17), &target.listener,
            TagNumber(Tag::RecordPad, n), "", PaletteColor(ThemeColor::RecPad),
            PaletteColor(ThemeColor::RecPadBorder), PaletteColor(ThemeColor::RecPadBorder));
        recordPads_[n]->SetHoldMode(true);
        padMuteChips_[n] = AddView<winui::Chip>(
            frame, InColumn(n, 185.34, 185.78, 215.73, 204.98), &target.listener,
            TagNumber(Tag::PadMute, n), "M",
            winui::ToggleChipStyle(PaletteColor(ThemeColor::MuteActive)), true);
        // The callback holds its own copy of paintMute, so the argument may go away after Build.
        // It also holds this, so the row has to live as long as the chips can report drags.
        padMuteChips_[n]->onDrag = [this, paintMute](const VSTGUI::CPoint& where, bool pressed) {
            paintMute(MuteChipAt(where), pressed);
        };
    }
}

void SlotPadRow::Refresh(const EditorDocument& document, std::uint32_t recordArmBits) {
    const bool inputOff = document.preset.rec_input_mode == 0;
    for (int n = 0; n < kSlotCount; ++n) {
        const bool selected = n == document.selectedSlot;
        if (slotPads_[n] != nullptr) {
            slotPads_[n]->SetSelected(selected);
        }
        if (selectionLeds_[n] != nullptr) {
            selectionLeds_[n]->SetOn(selected);
        }
        if (recordPads_[n] != nullptr) {
            recordPads_[n]->SetDisabled(inputOff);
        }
        if (recordLeds_[n] != nullptr) {
            recordLeds_[n]->SetOn((recordArmBits & (1U << n)) != 0);
        }
        if (padMuteChips_[n] != nullptr) {
            padMuteChips_[n]->SetLit(document.preset.slots[n].mute);
        }
    }
}

void SlotPadRow::RefreshPadBlink(const OneShotModes& modes) {
    // Both conditions are needed. Once the copy source is gone, the next call passes false and so
    // ends the dimming, whatever the blink phase.
    const bool dimmed = modes.CopySlotSource().has_value() && modes.BlinkDimmed();
    for (auto* pad : slotPads_) {
        if (pad != nullptr) {
            pad->SetDimmed(dimmed);
        }
    }
}

void SlotPadRow::ShowActivity(std::uint32_t activityBits) {
    for (int n = 0; n < kSlotCount; ++n) {
        const bool active = (activityBits & (1U << n)) != 0;
        // Compares first, so repeated calls with the same bits cause no redraw.
        if (activityBars_[n] != nullptr && activityBars_[n]->isVisible() != active) {
            activityBars_[n]->setVisible(active);
            activityBars_[n]->invalid();
        }
    }
}

int SlotPadRow::MuteChipAt(const VSTGUI::CPoint& where) const {
    for (int n = 0; n < kSlotCount; ++n) {
        if (padMuteChips_[n] != nullptr && padMuteChips_[n]->getViewSize().pointInside(where)) {
            return n;
        }
    }
    return -1;
}

}  // namespace kuv::vst3

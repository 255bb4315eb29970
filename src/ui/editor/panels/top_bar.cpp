/*
 * Builds the top bar, keeps it in line with the document and turns its clicks into actions. Build
 * creates the views once, and Refresh then writes the current state into them, either on request
 * or from Tick. Clicks enter through HandleControl, which takes the master knob itself and passes
 * the rest to HandleButton; the returned bool says whether the control was dealt with here. Some
 * views change place with the sequencer switch, so their rectangles are worked out again in
 * PlaceShiftedViews.
 */
#include "ui/editor/panels/top_bar.h"

#include <cmath>

#include "ui/controls/click_hotspot.h"
#include "ui/controls/colors.h"
#include "ui/controls/decorations.h"
#include "ui/editor/model/master_knob.h"
#include "ui/editor/panels/text_labels.h"

namespace kuv::vst3 {
namespace {

using VSTGUI::CRect;
using winui::PaletteColor;
using winui::ThemeColor;
using winui::TopBarChip;
using winui::TopBarIcon;

/// Of the small print over the logo; no palette colour.
constexpr VSTGUI::CColor kVersionTextColor{0x9A, 0x9E, 0xA5, 0xFF};
constexpr double kVersionTextSize = 6.0;
constexpr double kPresetNameSize = 12.0;
constexpr double kDocumentSizeSize = 8.0;
/// How far the shifted views move while the sequencer is off and "Rec" is away.
constexpr double kShiftWithoutSequencer = 70.0;
constexpr double kMasterKnobSize = 16.0;
constexpr double kSwitchedOffTextAlpha = 0.6;

bool IsTag(const VSTGUI::CControl& control, Tag tag) {
    return control.getTag() == TagNumber(tag);
}

// Half-open range over the tags of all slots. It relies on the slot tags being consecutive, as
// TagNumber is given the slot as an offset.
bool IsSlotPad(std::int32_t tag) {
    return tag >= TagNumber(Tag::SlotPad) && tag < TagNumber(Tag::SlotPad, kSlotCount);
}

template <typename View, typename... Arguments>
View* AddView(VSTGUI::CFrame& frame, Arguments&&... arguments) {
    auto* view = new View(std::forward<Arguments>(arguments)...);
    frame.addView(view);
    return view;
}

TopBarChip* AddChip(BuildTarget& target, const CRect& rect, Tag tag, const char* text,
                    TopBarIcon icon = TopBarIcon::None) {
    return AddView<TopBarChip>(target.frame, rect, &target.listener, TagNumber(tag), text, icon);
}

// Does nothing when the view is already in place, which matters because the regular refresh comes
// through here. Otherwise it marks the old area and then the new one for redrawing. The mouse area
// is kept apart from the view size, so it has to move too, or clicks would still land at the old
// place.
void MoveView(VSTGUI::CView* view, const CRect& rect) {
    if (view == nullptr || view->getViewSize() == rect) {
        return;
    }
    view->invalid();
    view->setViewSize(rect);
    view->setMouseableArea(rect);
    view->invalid();
}

}  // namespace

void TopBar::Build(BuildTarget& target) {
    auto& frame = target.frame;
    frame.addView(MakeTextLabel({6, 0, 120, 8}, "vov48", winui::MakeMichromaFont(kVersionTextSize),
                                kVersionTextColor, VSTGUI::kLeftText));
    AddView<winui::LogoMark>(frame, CRect{17, 16, 86.8625792, 34},
                             PaletteColor(ThemeColor::TopbarLogo));
    // Reaches beyond the drawn logo on every side but the left, which gives a larger target for
    // the click.
    auto* logo = AddView<winui::ClickHotspot>(frame, CRect{17, 5, 112, 45});
    // The menu marks the chosen scale: the frame's own zoom also holds the host's content scale.
    logo->onClick = [this] { actions_.library.menus.OpenTopBar(context_.feedback.Zoom()); };
    lastChangedLabel_ = AddView<winui::LastChangedLabel>(frame, CRect{20, 35, 230, 49});
    midiFollowChip_ =
        AddChip(target, {128, 11, 164, 39}, Tag::MidiFollow, "", TopBarIcon::Keyboard);
    midiFollowChip_->SetLitStyle(true);
    presetNameButton_ = AddView<winui::TextButton>(frame, CRect{185.34, 11, 490.34, 39},
                                                   &target.listener, TagNumber(Tag::PresetName));
    presetNameButton_->setFont(winui::MakeSegoeUiSemiboldFont(kPresetNameSize));
    presetNameButton_->setHoriAlign(VSTGUI::kLeftText);
    documentSizeLabel_ = MakeTextLabel(
        {185.34, 35, 395.34, 49}, "", winui::MakeSegoeUiSemiboldFont(kDocumentSizeSize),
        PaletteColor(ThemeColor::TopbarTextAccent), VSTGUI::kLeftText);
    frame.addView(documentSizeLabel_);
    masterKnob_ = AddView<winui::MiniKnob>(frame, CRect{510, 17, 526, 33}, &target.listener,
                                           TagNumber(Tag::MasterVolume), 0, kMasterKnobMax);
    undoChip_ = AddChip(target, {546, 11, 578, 39}, Tag::Undo, "", TopBarIcon::Undo);
    // Both history chips start dimmed, and RefreshUndoRedoButtons lifts that once there is a step
    // to take.
    undoChip_->SetDimmed(true);
    redoChip_ = AddChip(target, {588, 11, 620, 39}, Tag::Redo, "", TopBarIcon::Redo);
    redoChip_->SetDimmed(true);
    // This chip and the one for leaving MIDI Learn share the area from 458 to 490, over the right
    // end of the preset name. Both start hidden. The MIDI Learn chip is added later, so it is
    // drawn on top when both are visible.
    soloIndicatorChip_ = AddChip(target, {458, 11, 490, 39}, Tag::SoloIndicator, "S");
    soloIndicatorChip_->SetCustomColors(PaletteColor(ThemeColor::TopbarSolo),
                                        PaletteColor(ThemeColor::ButtonActiveText));
    soloIndicatorChip_->SetActive(true);
    soloIndicatorChip_->setVisible(false);
    exitMidiLearnChip_ = AddChip(target, {374, 11, 490, 39}, Tag::ExitMidiLearn, "Exit MIDI Learn");
    exitMidiLearnChip_->SetActive(true);
    exitMidiLearnChip_->SetLitStyle(true);
    exitMidiLearnChip_->setVisible(false);
    stepRecordChip_ =
        AddChip(target, {630, 11, 690, 39}, Tag::StepRecord, "Rec", TopBarIcon::Record);
    stepRecordChip_->SetLitStyle(true);
    sequencerChip_ = AddChip(target, {700, 11, 788, 39}, Tag::Sequencer, "Sequencer");
    // The pointers of these last three chips are not kept, since nothing here changes them after
    // the build.
    AddChip(target, {798, 11, 886, 39}, Tag::Presets, "Presets");
    AddChip(target, {896, 11, 972, 39}, Tag::SavePreset, "Save", TopBarIcon::Save);
    AddChip(target, {982, 11, 1014, 39}, Tag::MainMenu, "", TopBarIcon::Menu);
}

// MIDI Learn can be refreshed on its own, which touches a single chip. A refresh of the top bar
// covers that chip too, along with everything else.
void TopBar::Refresh(PanelId panel) {
    if (panel == PanelId::MidiLearn) {
        RefreshMidiLearnChip();
    }
    if (panel != PanelId::TopBar) {
        return;
    }
    auto& document = context_.document;
    if (presetNameButton_ != nullptr) {
        presetNameButton_->SetText(document.preset.preset_name);
    }
    // The label is compared here first, so an unchanged size text does not set it again on each
    // refresh.
    if (documentSizeLabel_ != nullptr &&
        document.DocumentSizeText() != documentSizeLabel_->getText().getString()) {
        documentSizeLabel_->setText(document.DocumentSizeText().c_str());
    }
    if (sequencerChip_ != nullptr) {
        sequencerChip_->SetActive(document.useSequencer);
        const auto text = PaletteColor(ThemeColor::TopbarButtonText);
        sequencerChip_->SetTextColor(
            document.useSequencer ? text : winui::ScaleAlpha(text, kSwitchedOffTextAlpha));
    }
    if (midiFollowChip_ != nullptr) {
        midiFollowChip_->SetActive(actions_.sampler.MidiFollowsSelectedSlot());
    }
    if (stepRecordChip_ != nullptr) {
        stepRecordChip_->SetActive(actions_.sequencer.recorder.Armed());
    }
    RefreshMidiLearnChip();
    RefreshMasterKnob();
    RefreshSoloIndicator();
    if (stepRecordChip_ != nullptr) {
        stepRecordChip_->setVisible(document.useSequencer);
    }
    PlaceShiftedViews();
    RefreshUndoRedoButtons();
    if (lastChangedLabel_ != nullptr) {
        lastChangedLabel_->SetTexts(context_.status.Title(), context_.status.Value());
    }
}

// With the sequencer off, the knob and the chips beside it move 70 units to the right. Redo then
// goes from 588..620 to 658..690 and ends where the hidden "Rec" chip ended. The unshifted numbers
// repeat those in Build, so a change of layout has to be made in both places.
void TopBar::PlaceShiftedViews() {
    const double shift = context_.document.useSequencer ? 0.0 : kShiftWithoutSequencer;
    const auto shifted = [shift](double x, double y, double width, double height) {
        return CRect{x + shift, y, x + width + shift, y + height};
    };
    // The knob is centred in a larger cell. The unshifted cell 500..536 by 11..39 has its centre
    // at (518, 25), and half of 16 on each side gives 510..526 by 17..33, the rectangle used in
    // Build.
    const CRect knobBase = shifted(500, 11, 36, 28);
    const auto knobCentre = knobBase.getCenter();
    const double half = kMasterKnobSize / 2;
    MoveView(masterKnob_,
             {knobCentre.x - half, knobCentre.y - half, knobCentre.x + half, knobCentre.y + half});
    MoveView(undoChip_, shifted(546, 11, 32, 28));
    MoveView(redoChip_, shifted(588, 11, 32, 28));
    MoveView(exitMidiLearnChip_, shifted(374, 11, 116, 28));
    MoveView(soloIndicatorChip_, shifted(458, 11, 32, 28));
}

void TopBar::RefreshMidiLearnChip() {
    const bool learning = actions_.library.midiLearn.Active();
    if (exitMidiLearnChip_ != nullptr && exitMidiLearnChip_->isVisible() != learning) {
        exitMidiLearnChip_->setVisible(learning);
        exitMidiLearnChip_->invalid();
    }
}

void TopBar::RefreshMasterKnob() {
    if (masterKnob_ == nullptr) {
        return;
    }
    // Only when the knob does not already say so: a value between two decibels would jump back.
    const int db = context_.document.preset.master_output_db;
    // Compares in whole decibels. A knob position that converts to the stored number is left where
    // the user put it; any other is moved to that number's position.
    if (MasterDbFromKnob(masterKnob_->getValue()) != db) {
        masterKnob_->ShowValue(MasterKnobFromDb(db));
    }
}

// Called from Refresh and from a tick step of its own, so it returns without a redraw while the
// solo state is unchanged.
void TopBar::RefreshSoloIndicator() {
    if (soloIndicatorChip_ == nullptr) {
        return;
    }
    const bool any = actions_.sampler.slots.AnySolo();
    const bool shown = soloIndicatorChip_->isVisible();
    if (any != shown) {
        soloIndicatorChip_->invalid();
        soloIndicatorChip_->setVisible(any);
        soloIndicatorChip_->invalid();
    }
}

void TopBar::RefreshUndoRedoButtons() {
    const auto& undo = context_.document.undo;
    if (undoChip_ != nullptr) {
        undoChip_->SetDimmed(!undo.CanUndo());
    }
    if (redoChip_ != nullptr) {
        redoChip_->SetDimmed(!undo.CanRedo());
    }
}

// Has to see every control and not just those of the top bar, because the copy-slot mode is
// cancelled before it is known whether the control belongs here. Slot pads and the copy chip are
// spared, as they are the controls that carry the copy out.
bool TopBar::HandleControl(VSTGUI::CControl& control) {
    const auto tag = control.getTag();
    if (!IsSlotPad(tag) && tag != TagNumber(Tag::CopySlot)) {
        context_.modes.CancelCopySlotMode();
    }
    if (IsTag(control, Tag::MasterVolume)) {
        actions_.sampler.SetMasterFromKnob(control.getValue());
        return true;
    }
    return HandleButton(control);
}

bool TopBar::HandleButton(const VSTGUI::CControl& control) {
    // A button reports its release as well as its press. Each branch acts on the high value alone
    // but still ends in true, so a release is also reported as handled.
    const bool on = control.getValue() > 0.5F;
    auto& sampler = actions_.sampler;
    if (IsTag(control, Tag::Undo) || IsTag(control, Tag::Redo)) {
        if (on) {
            StepHistory(IsTag(control, Tag::Redo));
        }
    } else if (IsTag(control, Tag::MidiFollow)) {
        if (on) {
            sampler.ToggleMidiFollow();
        }
    } else if (IsTag(control, Tag::SoloIndicator)) {
        if (on) {
            sampler.slots.ClearAllSolo();
        }
    } else if (IsTag(control, Tag::Sequencer)) {
        if (on) {
            actions_.sequencer.ToggleSequencer();
        }
    } else if (IsTag(control, Tag::StepRecord)) {
        if (on) {
            actions_.sequencer.recorder.ToggleStepRecord();
            // Shows the new armed state at once instead of at the next tick.
            Refresh(PanelId::TopBar);
        }
    } else if (IsTag(control, Tag::PresetName)) {
        if (on) {  // As "Presets" does; the logo opens the top-bar menu.
            actions_.library.presets.Open(PresetBrowserActions::Mode::Load);
        }
    } else if (IsTag(control, Tag::ExitMidiLearn)) {
        if (on && actions_.library.midiLearn.Active()) {
            actions_.library.midiLearn.Exit();
        }
    } else {
        // Tags without a branch above are left to the caller. That includes the bar's own
        // "Presets", "Save" and menu chips.
        return false;
    }
    return true;
}

// Undo and Redo report whether they changed anything. With no step left in that direction the rest
// of the editor is not told of a new document.
void TopBar::StepHistory(bool forward) {
    auto& sampler = actions_.sampler;
    if (forward ? sampler.Redo() : sampler.Undo()) {
        actions_.OnDocumentReplaced();
    }
}

// Each step does its own share of the regular update. Status texts and the solo chip have steps
// besides the full refresh, so they can follow changes without it; steps meant for other panels
// fall through to the default.
void TopBar::Tick(TickStep step) {
    switch (step) {
        case TickStep::TopBar:
            Refresh(PanelId::TopBar);
            break;
        case TickStep::StatusLine:
            if (lastChangedLabel_ != nullptr) {
                lastChangedLabel_->SetTexts(context_.status.Title(), context_.status.Value());
            }
            break;
        case TickStep::SoloIndicator:
            RefreshSoloIndicator();
            break;
        default:
            break;
    }
}

}  // namespace kuv::vst3

/*
 * Creates the sampler panel's views and records in SamplerPanelViews the pointers that later
 * refreshes need. BuildSamplerPanelViews draws the background and then runs one helper for each
 * area, all sharing a Builder that supplies the frame, the listener and the tag numbers.
 * Rectangles are fixed frame coordinates. A control's tag is the link back: the panel recognises
 * changes by it, so tag, view pointer and slot field have to agree.
 */
#include <utility>

#include "ui/controls/chip_style.h"
#include "ui/controls/colors.h"
#include "ui/controls/decorations.h"
#include "ui/editor/panels/sampler_panel_views.h"
#include "ui/editor/panels/text_labels.h"

namespace kuv::vst3 {
namespace {

using VSTGUI::CRect;
using winui::Chip;
using winui::ChipStyle;
using winui::KnobKind;
using winui::PaletteColor;
using winui::ThemeColor;

constexpr double kKnobSideRoom = 4.5;   // The ring reaches beyond the knob's own width.
constexpr double kKnobLabelRoom = 1.2;  // Under the label.
// AddKnob raises smaller counts to this, so 0 or 1 in the table becomes 2.
constexpr int kFewestTicks = 2;
constexpr double kMiniCaptionSize = 7.2;
constexpr double kMiniCaptionSpacing = 0.6;
constexpr double kKnobCaptionSize = 7.9;
constexpr double kKnobCaptionSpacing = 0.9;

// Creates a view and returns it with its own type. In VSTGUI the frame takes over the reference
// given to addView, so callers keep the pointer only to use the view and must not release it.
template <typename View, typename... Arguments>
View* Add(VSTGUI::CFrame& frame, Arguments&&... arguments) {
    auto* view = new View(std::forward<Arguments>(arguments)...);
    frame.addView(view);
    return view;
}

// Holds a reference to the target, so it must not outlive the build call. The methods can be const
// because they change the frame behind the reference and not the builder.
struct Builder {
    BuildTarget& target;

    // Only MUTE and SOLO pass true for toggle; the other chips keep the default.
    Chip* AddChip(const CRect& rect, Tag tag, const char* text, const ChipStyle& style,
                  bool toggle = false) const {
        return Add<Chip>(target.frame, rect, &target.listener, TagNumber(tag), text, style, toggle);
    }
    winui::MiniKnob* AddMiniKnob(const CRect& rect, Tag tag, int defaultValue) const {
        // The range is fixed at 0 to 100, so this suits only fields that stay within it.
        auto* knob =
            Add<winui::MiniKnob>(target.frame, rect, &target.listener, TagNumber(tag), 0, 100);
        knob->SetDefaultValue(defaultValue);
        return knob;
    }
    // Takes a plain number as the tag, because the slot knobs use computed tags, counted from
    // SlotKnob.
    winui::Knob* AddKnob(const CRect& rect, int tag, int min, int max, KnobKind kind,
                         const char* label, int ticks) const {
        return Add<winui::Knob>(target.frame, rect, &target.listener, tag, min, max,
                                winui::KnobRingColor(kind), winui::KnobDialColor(kind), label,
                                std::max(ticks, kFewestTicks));
    }
    // For captions that are never refreshed, so the pointer is dropped. X-FADE uses AddCaptionView
    // instead, because it is dimmed later.
    void AddCaption(const CRect& rect, const char* text, bool miniKnob) const {
        AddCaptionView(rect, text, miniKnob);
    }
    winui::Caption* AddCaptionView(const CRect& rect, const char* text, bool miniKnob) const {
        // The flag switches size, colour and spacing together: 7.2 with 0.6 for a mini knob, 7.9
        // with 0.9 for a full one.
        return Add<winui::Caption>(
            target.frame, rect, text,
            winui::MakeSegoeUiSemiboldFont(miniKnob ? kMiniCaptionSize : kKnobCaptionSize),
            PaletteColor(miniKnob ? ThemeColor::MiniKnobLabel : ThemeColor::KnobLabel),
            miniKnob ? kMiniCaptionSpacing : kKnobCaptionSpacing, VSTGUI::kCenterText);
    }
};

ChipStyle ActionStyle(ThemeColor background, ThemeColor border, ThemeColor text) {
    return winui::ActionChipStyle(PaletteColor(background), PaletteColor(border),
                                  PaletteColor(text));
}

void BuildRecordingSection(const Builder& build, SamplerPanelViews& views) {
    auto& frame = build.target.frame;
    // The first rectangle is in frame coordinates and measures 114.86 by 43.77. The other three
    // fit inside that size, counted from the meter's own corner: they start 9.8 or 10.6 from its
    // left edge.
    views.recMeter = Add<winui::RecMeter>(
        frame, CRect{28.59, 72.98, 143.45, 116.75}, CRect{9.8, 6.6, 105.07, 15.6},
        CRect{9.8, 17.52, 105.07, 23.92}, CRect{10.6, 28.79, 104.27, 34.38}, 11.33, 13.72);
    views.inputToggle =
        Add<winui::InputToggle>(frame, CRect{28.59, 124.75, 143.45, 144.75}, &build.target.listener,
                                TagNumber(Tag::RecordInputMode));
    views.inputKnob = build.AddKnob({31.09, 154.75, 73.09, 202.75}, TagNumber(Tag::RecordLevel), 0,
                                    100, KnobKind::Input, "INPUT", 11);
    views.monitorKnob = build.AddKnob({99.09, 154.75, 141.09, 202.75}, TagNumber(Tag::MonitorLevel),
                                      0, 100, KnobKind::Monitor, "MONITOR", 11);
}

void BuildSampleSection(const Builder& build, SamplerPanelViews& views) {
    auto& frame = build.target.frame;
    views.slotTitle =
        Add<winui::ModelTitle>(frame, CRect{446.55, 77.98, 696.1, 105.98}, &build.target.listener,
                               TagNumber(Tag::SlotTitle), 26.0, 9.0, 6.0);
    // MakeTextLabel only creates the label, so unlike the views made by Add it still has to be
    // added to the frame. The text starts empty and is filled in by the refresh.
    views.sampleNameLabel =
        MakeTextLabel({461.55, 135.98, 625.55, 155.17}, "", winui::MakeSegoeUiSemiboldFont(11.5),
                      PaletteColor(ThemeColor::SampleName), VSTGUI::kLeftText);
    frame.addView(views.sampleNameLabel);
    using enum ThemeColor;
    views.editChip = build.AddChip({633.55, 135.98, 676.1, 155.17}, Tag::EditSample, "EDIT",
                                   winui::EditChipStyle());
    const auto copyStyle = ActionStyle(ActionCopyBg, ActionCopyBorder, ActionCopyText);
    views.copyChip =
        build.AddChip({461.55, 176.98, 509.72, 204.98}, Tag::CopySlot, "COPY", copyStyle);
    views.clearChip =
        build.AddChip({516.11, 176.98, 569.09, 204.98}, Tag::ClearSlot, "CLEAR", copyStyle);
    // The refresh disables COPY, CLEAR and SAVE in a slot without a sample but leaves LOAD alone,
    // since that is how an empty slot gets filled.
    views.loadChip = build.AddChip({575.48, 176.98, 623.07, 204.98}, Tag::LoadSample, "LOAD",
                                   ActionStyle(ActionLoadBg, ActionLoadBorder, ActionLoadText));
    views.saveSampleChip =
        build.AddChip({629.47, 176.98, 676.1, 204.98}, Tag::SaveSample, "SAVE",
                      ActionStyle(ActionSaveBg, ActionSaveBorder, ActionSaveText));
}

void BuildSliderSection(const Builder& build, SamplerPanelViews& views) {
    auto& frame = build.target.frame;
    auto* listener = &build.target.listener;
    // A fresh slot supplies the knobs' default values, so they follow SlotPreset and are not
    // repeated here as numbers.
    const SlotPreset defaults;
    // The caption runs on past the slider, which ends at 954.4: 721.98 plus 273.42 is 995.4, the
    // right edge of the small controls beside it.
    frame.addView(MakeSliderCaption(721.98, 75.98, 273.42, 11, "START"));
    views.startSlider = Add<winui::HSlider>(frame, CRect{721.98, 90.97, 954.4, 103.77}, listener,
                                            TagNumber(Tag::SampleStart));
    build.AddCaption({959.41, 79.17, 995.41, 86.37}, "RANDOM", true);
    views.randomStartKnob = build.AddMiniKnob({970.41, 90.38, 984.41, 104.38}, Tag::RandomStart,
                                              defaults.random_start_perc);
    frame.addView(MakeSliderCaption(721.98, 120.3, 273.42, 11, "END"));
    views.endSlider = Add<winui::HSlider>(frame, CRect{721.98, 136.28, 954.4, 149.08}, listener,
                                          TagNumber(Tag::SampleEnd));
    // OFF is only the starting text, as are POLY, FREE, PITCH and MASTER in the lower row; the
    // refresh writes the slot's own state over them.
    views.loopModeChip = build.AddChip({963.41, 134.69, 991.41, 150.69}, Tag::LoopMode, "OFF",
                                       winui::LoopChipStyle());
    // Kept in views, unlike the START and END captions, because the refresh dims it while the loop
    // is off.
    views.loopCaption = MakeSliderCaption(721.98, 166.61, 273.42, 11, "LOOP");
    frame.addView(views.loopCaption);
    views.loopSlider = Add<winui::HSlider>(frame, CRect{721.98, 181.59, 954.4, 194.39}, listener,
                                           TagNumber(Tag::SampleLoop));
    views.crossfadeCaption = build.AddCaptionView({959.41, 169.8, 995.41, 177.0}, "X-FADE", true);
    views.crossfadeKnob = build.AddMiniKnob({970.41, 181.0, 984.41, 195.0}, Tag::Crossfade,
                                            defaults.loop_crossfade_perc);
}

void BuildLowerRow(const Builder& build, SamplerPanelViews& views) {
    auto& frame = build.target.frame;
    const SlotPreset defaults;
    // Naming std::pair in the first entry fixes the type that the other braced entries take.
    for (const auto& [rect, text] : {std::pair{CRect{28.59, 236, 128.59, 245}, "MIDI"},
                                     {CRect{182.0, 236, 368.33, 245}, "TUNE"},
                                     {CRect{399.34, 236, 538.34, 245}, "LFO"},
                                     {CRect{569.38, 236, 708.38, 245}, "FILTER"},
                                     {CRect{739.39, 236, 825.39, 245}, "SHAPE"},
                                     {CRect{856.41, 236, 995.41, 245}, "OUTPUT"}}) {
        Add<winui::GroupLabel>(frame, rect, text);
    }
    auto* listener = &build.target.listener;
    views.channelDisplay = Add<winui::SegDisplay>(frame, CRect{28.59, 257, 76.59, 292}, listener,
                                                  TagNumber(Tag::Channel), 1, 16, true);
    build.AddCaption({28.59, 300, 76.59, 310}, "CHANNEL", false);
    views.muteChip =
        build.AddChip({96.59, 257.5, 144.59, 277.5}, Tag::Mute, "MUTE",
                      winui::ToggleChipStyle(PaletteColor(ThemeColor::MuteActive)), true);
    views.soloChip =
        build.AddChip({96.59, 289.5, 144.59, 309.5}, Tag::Solo, "SOLO",
                      winui::ToggleChipStyle(PaletteColor(ThemeColor::SoloActive)), true);
    build.AddCaption({182.0, 263.2, 209.33, 273.2}, "ROOT", false);
    // The range matches the clamp in RefreshSamplerPanelViews, so that the display is never given
    // a number it was not built for.
    views.rootDisplay = Add<winui::SegDisplay>(frame, CRect{182.0, 283.3, 209.2, 307.9}, listener,
                                               TagNumber(Tag::RootKey), 1, 99, false);
    const auto compact = winui::CompactChipStyle();
    views.voiceModeChip =
        build.AddChip({221.33, 245.2, 270.33, 259.2}, Tag::VoiceMode, "POLY", compact);
    // Always built, whatever the slot's voice mode: the refresh hides it for POLY and shows it for
    // MONO.
    views.portamentoKnob = build.AddMiniKnob({291.83, 245.2, 305.83, 259.2}, Tag::Portamento,
                                             defaults.portamento_time);
    views.lfoPhaseChip =
        build.AddChip({399.34, 245.2, 448.34, 259.2}, Tag::LfoPhase, "FREE", compact);
    views.lfoTargetChip =
        build.AddChip({489.34, 245.2, 538.34, 259.2}, Tag::LfoTarget, "PITCH", compact);
    views.velToLpfKnob = build.AddMiniKnob({684.88, 245.2, 698.88, 259.2}, Tag::VelocityToLpf,
                                           defaults.filter_vel_to_lpf);
    views.outputChip =
        build.AddChip({901.41, 245.2, 950.41, 259.2}, Tag::Output, "MASTER", compact);
    views.velToLevelKnob = build.AddMiniKnob({971.91, 245.2, 985.91, 259.2}, Tag::VelocityToLevel,
                                             defaults.vel_to_level);
    SlotPreset knobDefaults;
    for (int n = 0; n < kSamplerKnobCount; ++n) {
        // Table order is a contract. The tag, the entry in slotKnobs and the field from KnobField
        // all use n, and the refresh code names some knobs by position as well, so moving a row
        // means changing those too.
        const SamplerKnob& row = kSamplerKnobs[static_cast<std::size_t>(n)];
        // The view is larger than the knob's place in the table. A knob at x 200 and y 250, 30
        // wide and 50 high, gets a view from 195.5 to 234.5 across and from 250 to 301.2 down.
        const CRect rect{row.x - kKnobSideRoom, row.y, row.x + row.width + kKnobSideRoom,
                         row.y + row.height + kKnobLabelRoom};
        auto* knob = build.AddKnob(rect, TagNumber(Tag::SlotKnob, n), row.min, row.max, row.kind,
                                   row.label, row.ticks);
        // Read through the same mapping that supplies the shown values, so default and value
        // belong to one field. The result is dereferenced unchecked: KnobField must have a field
        // for every n below kSamplerKnobCount.
        knob->SetDefaultValue(*KnobField(knobDefaults, n));
        views.slotKnobs[static_cast<std::size_t>(n)] = knob;
    }
}

}  // namespace

void BuildSamplerPanelViews(BuildTarget& target, SamplerPanelViews& views,
                            const SlotPadRow::PaintMute& paintMute) {
    auto& frame = target.frame;
    const Builder build{target};
    // Added before everything else, because VSTGUI draws children in the order they were added and
    // a later panel would cover the controls.
    Add<winui::Panel>(frame, CRect{10, 49.98, 1014, 325}, 8.0,
                      PaletteColor(ThemeColor::PanelBorder));
    // Dividers one unit wide, between the recording, pad, sample and slider areas; they end at
    // 205, above the lower row.
    for (const double x : {161.95, 438.16, 698.59}) {
        Add<winui::Rule>(frame, CRect{x, 72.98, x + 1, 205.0},
                         PaletteColor(ThemeColor::PanelDivider));
    }
    BuildRecordingSection(build, views);
    views.pads.Build(target, paintMute);
    BuildSampleSection(build, views);
    BuildSliderSection(build, views);
    BuildLowerRow(build, views);
}

}  // namespace kuv::vst3

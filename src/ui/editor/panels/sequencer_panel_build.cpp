/*
 * Creates the sequencer panel's views at fixed design coordinates: the scene row at the top, then
 * the step lanes with their selectors, then the page and pattern rows. BuildSequencerPanelViews
 * gathers the target and one set of chip styles in a Builder and passes it to the three row
 * functions. Views are added in drawing order, and those needed later are stored in
 * SequencerPanelViews as pointers. Chips report to the target's listener under a tag plus an
 * index, so the order in which a row is built decides what its clicks mean.
 */
#include <string>
#include <utility>

#include "ui/controls/chip_style.h"
#include "ui/controls/colors.h"
#include "ui/controls/decorations.h"
#include "ui/editor/model/control_tag.h"
#include "ui/editor/panels/sequencer_panel_views.h"

namespace kuv::vst3 {
namespace {

using VSTGUI::CRect;
using winui::Chip;
using winui::ChipStyle;
using winui::PaletteColor;
using winui::ThemeColor;

// The lanes' sixteen columns, and the rows under them.
constexpr double kLanesLeft = 125.2;
// This is kLanesLeft plus sixteen columns: 125.2 + 16 * 54.95 = 1004.4. The three numbers must
// change together, or the lanes' cells no longer line up with the chips placed by Column.
constexpr double kLanesRight = 1004.4;
constexpr double kColumnWidth = 54.95;
constexpr double kColumnGap = 1.0;
constexpr double kPageRowTop = 675.4;
constexpr double kPatternRowTop = 714.6;
constexpr double kToolRowHeight = 20.0;
constexpr double kSceneRowTop = 342.6;
constexpr double kSceneRowBottom = 369.0;
constexpr double kScenePadLeft = 157.2;
constexpr double kScenePadWidth = 68.3;
// The pitch is the pad width plus a gap of 6.4. Eight pitches from kScenePadLeft reach 157.2 + 8 *
// 74.7 = 754.8, the left edge of the launch quantize chip, so there is no room for a ninth pad.
constexpr double kScenePadPitch = 74.7;
constexpr double kValueLaneTop = 477.8;
constexpr double kValueLaneBottom = 649.8;
constexpr double kSelectorGap = 6.4;
constexpr double kRowLabelLeft = 19.6;
constexpr double kLabelSize = 9.6;
constexpr double kLabelSpacing = 0.6;
constexpr double kLaneScale = 0.8;
// The same colour that SequencerPanel::TrackAccentColor falls back to.
constexpr VSTGUI::CColor kLaneAccent = winui::Rgb(0xBCB6A3);

// Must keep the order of kLaneSelectorLanes and have a text for each entry: the build loop uses
// one index for the text, the tag and the stored pointer, and a click looks the lane up by that
// index.
constexpr std::array kLaneSelectorTexts{"PITCH",       "OCTAVE", "VELOCITY", "LENGTH",
                                        "PROBABILITY", "CTL A",  "CTL B"};
// The position of a text is added to Tag::DoublePattern to form the chip's tag. The order here
// must therefore be that of the enumerators: double, halve, transpose up, transpose down, rotate
// left, rotate right.
constexpr std::array kToolTexts{"x2", "/2", "\u2191", "\u2193", "\u2190", "\u2192"};

// The rectangle of a tool chip in one of the sixteen columns, drawn in by the gap on both sides.
// Column 5 starts at 125.2 + 5 * 54.95 = 399.95, so its chip runs from 400.95 to 453.9, and
// neighbours stand 2 apart.
CRect Column(int column, double top) {
    const double left = kLanesLeft + kColumnWidth * column;
    return {left + kColumnGap, top, left + kColumnWidth - kColumnGap, top + kToolRowHeight};
}

// The frame takes over the new view and deletes it with its other children, so the returned
// pointer must not be deleted by the caller. Views added later are drawn on top.
template <typename View, typename... Arguments>
View* Add(VSTGUI::CFrame& frame, Arguments&&... arguments) {
    auto* view = new View(std::forward<Arguments>(arguments)...);
    frame.addView(view);
    return view;
}

/// The chip looks of the panel, from the palette of the moment.
struct ChipStyles {
    // The order of the assignments matters. Each style copies another as it is at that point, so
    // base must be complete before the first copy, and sequencer before patternCopySwap is made
    // from it.
    ChipStyles() {
        base.cornerRadius = 2.0;
        base.fontSize = 9.0;
        base.letterSpacing = 0.0;
        base.background = PaletteColor(ThemeColor::ButtonBg);
        base.border = PaletteColor(ThemeColor::ButtonBorder);
        base.text = PaletteColor(ThemeColor::ButtonText);
        base.progress = winui::ScaleAlpha(PaletteColor(ThemeColor::SceneActiveBg), 0.7);

        resync = base;
        resync.litText = PaletteColor(ThemeColor::SceneActiveText);
        scene = Lit(base, ThemeColor::SceneActiveBg, PaletteColor(ThemeColor::ButtonBorder),
                    ThemeColor::SceneActiveText);
        menu = base;
        menu.align = VSTGUI::kLeftText;
        menu.textInset = 8.0;
        menu.chevron = true;
        copySwap = TopBarLit(base);
        sequencer = Lit(base, ThemeColor::SequencerActiveBg, PaletteColor(ThemeColor::ButtonBorder),
                        ThemeColor::SequencerActiveText);
        patternCopySwap = TopBarLit(sequencer);

        selector = winui::CompactChipStyle();
        selector.fontSize = 9.6;
        selector.letterSpacing = 0.6;
        // Both backgrounds are the same, so a lit selector differs from an unlit one by its border
        // and text alone.
        selector.background = selector.litBackground = PaletteColor(ThemeColor::PanelBg);
        selector.border = winui::kNoColor;
        selector.text = PaletteColor(ThemeColor::StepsMuted);
        selector.litBorder = winui::Rgb(0x666666);
        selector.litText = PaletteColor(ThemeColor::StepsText);
        selector.align = VSTGUI::kLeftText;
        selector.textInset = 6.4;
        selector.topInset = 3.2;
        selector.rightInset = 4.0;
        selector.subTextSize = 8.8;
        selector.litWhilePressed = false;
    }

    // Takes the style by value and returns the changed copy, so the style passed in keeps its own
    // lit colours.
    static ChipStyle Lit(ChipStyle style, ThemeColor background, const VSTGUI::CColor& border,
                         ThemeColor text) {
        style.litBackground = PaletteColor(background);
        style.litBorder = border;
        style.litText = PaletteColor(text);
        return style;
    }
    static ChipStyle TopBarLit(const ChipStyle& style) {
        return Lit(style, ThemeColor::TopbarLitBg, PaletteColor(ThemeColor::TopbarLitBorder),
                   ThemeColor::TopbarLitText);
    }

    ChipStyle base, resync, scene, menu, copySwap, sequencer, patternCopySwap, selector;
};

// Holds what the row functions share. The target is a reference, so the const methods can still
// add views to its frame.
struct Builder {
    BuildTarget& target;
    ChipStyles styles;

    /// A latching chip flips between 0 and 1 with each click; another reports 1 once.
    Chip* AddChip(const CRect& rect, Tag tag, std::string text, const ChipStyle& style,
                  bool latching, int index = 0) const {
        return Add<Chip>(target.frame, rect, &target.listener, TagNumber(tag, index),
                         std::move(text), style, latching);
    }
    void AddRowLabel(double top, const char* text) const {
        auto* label = Add<winui::Caption>(
            target.frame, CRect{kRowLabelLeft, top, kLanesLeft, top + kToolRowHeight}, text,
            winui::MakeSegoeUiSemiboldFont(kLabelSize), PaletteColor(ThemeColor::StepsMuted),
            kLabelSpacing, VSTGUI::kLeftText);
        label->SetDimmed(false);
    }
};

void BuildSceneRow(const Builder& build, SequencerPanelViews& views) {
    const auto& styles = build.styles;
    views.resyncChip = build.AddChip({10.0, kSceneRowTop, 93.2, kSceneRowBottom}, Tag::Resync,
                                     "Resync", styles.resync, false);
    // The knob is taller than the chips beside it and reaches 3.2 beyond the row both above and
    // below.
    views.swingKnob =
        Add<winui::SwingKnob>(build.target.frame, CRect{99.6, 339.4, 150.8, 372.2},
                              &build.target.listener, TagNumber(Tag::Swing), kLaneScale);
    // Starts at the lowest swing allowed, until a document's value is shown.
    views.swingKnob->SetSwing(kuv::kSwingRange.min);
    for (int pad = 0; pad < kScenePads; ++pad) {
        const double left = kScenePadLeft + kScenePadPitch * pad;
        views.scenePads[static_cast<std::size_t>(pad)] = build.AddChip(
            {left, kSceneRowTop, left + kScenePadWidth, kSceneRowBottom}, Tag::ScenePad,
            "Scene " + std::to_string(pad + 1), styles.scene, true, pad);
    }
    views.launchQuantizeChip = build.AddChip({754.8, kSceneRowTop, 860.4, kSceneRowBottom},
                                             Tag::LaunchQuantize, "1 bar", styles.menu, false);
    views.sceneCopyChip = build.AddChip({866.8, kSceneRowTop, 937.2, kSceneRowBottom},
                                        Tag::SceneCopy, "Copy", styles.copySwap, true);
    views.sceneSwapChip = build.AddChip({943.6, kSceneRowTop, 1014.0, kSceneRowBottom},
                                        Tag::SceneSwap, "Swap", styles.copySwap, true);
}

void BuildLanes(const Builder& build, SequencerPanelViews& views, Lane shownLane) {
    auto& frame = build.target.frame;
    // Added before the lanes and the pattern rows because it lies behind them; its rectangle
    // encloses both, and added later it would cover them.
    Add<winui::Panel>(frame, CRect{10.0, 386.6, 1014.0, 744.2}, 8.0,
                      PaletteColor(ThemeColor::PanelBorder));
    build.AddRowLabel(404.2, "GATE");
    views.gateLane =
        Add<winui::ToggleLane>(frame, CRect{kLanesLeft, 404.2, kLanesRight, 424.2}, 2, kLaneAccent);
    build.AddRowLabel(435.4, "HOLD/LEGATO");
    views.holdLane =
        Add<winui::ToggleLane>(frame, CRect{kLanesLeft, 435.4, kLanesRight, 455.4}, 3, kLaneAccent);
    // One caption above each column, without a gap so that the centred text sits over the middle
    // of the bar. They start empty.
    for (int column = 0; column < winui::StepLane::kColumns; ++column) {
        const double left = kLanesLeft + kColumnWidth * column;
        auto* caption =
            Add<winui::Caption>(frame, CRect{left, 461.8, left + kColumnWidth, 473.0}, "",
                                winui::MakeSegoeUiSemiboldFont(kLabelSize),
                                PaletteColor(ThemeColor::StepsMuted), 0.0, VSTGUI::kCenterText);
        views.stepValueCaptions[static_cast<std::size_t>(column)] = caption;
    }
    const auto range = LaneValueRange(shownLane);
    // The two false flags are placeholders; SetValueLaneKind sets the right ones for the shown
    // lane just below.
    views.valueLane =
        Add<winui::BarLane>(frame, CRect{kLanesLeft, kValueLaneTop, kLanesRight, kValueLaneBottom},
                            range.min, range.max, false, false, kLaneAccent, kLaneScale);
    SetValueLaneKind(*views.valueLane, shownLane);

    constexpr auto kSelectors = static_cast<double>(kLaneSelectorLanes.size());
    // The selectors share the height of the value lane, less the gaps between them. With seven
    // selectors that is (172 - 6 * 6.4) / 7, about 19.09 each, and the last one ends level with
    // the lane at 649.8.
    const double height =
        (kValueLaneBottom - kValueLaneTop - (kSelectors - 1) * kSelectorGap) / kSelectors;
    for (std::size_t index = 0; index < kLaneSelectorLanes.size(); ++index) {
        const double top = kValueLaneTop + (height + kSelectorGap) * static_cast<double>(index);
        views.laneSelectors[index] = build.AddChip(
            {kRowLabelLeft, top, kLanesLeft, top + height}, Tag::LaneSelector,
            kLaneSelectorTexts[index], build.styles.selector, true, static_cast<int>(index));
    }
}

void BuildPatternRows(const Builder& build, SequencerPanelViews& views) {
    const auto& style = build.styles.sequencer;
    build.AddRowLabel(kPageRowTop, "PAGES");
    for (int page = 0; page < kStepPages; ++page) {
        views.pageButtons[static_cast<std::size_t>(page)] = build.AddChip(
            Column(page, kPageRowTop), Tag::StepPage, std::to_string(page + 1), style, true, page);
    }
    // The chips from here on have fixed columns, so the pages must fit into columns 0 to 4. In the
    // row below, the pattern pads must likewise end before column 10.
    views.lastAllChip =
        build.AddChip(Column(5, kPageRowTop), Tag::LastStepAll, "Last A", style, true);
    views.lastLaneChip =
        build.AddChip(Column(6, kPageRowTop), Tag::LastStepLane, "Last L", style, true);
    views.stepLengthChip =
        build.AddChip(Column(7, kPageRowTop), Tag::StepLength, "1/16", style, false);
    // Wider than a column: it stands in the space of columns 8 and 9, 13.2 away from the chips on
    // either side.
    views.directionChip = build.AddChip({577.0, kPageRowTop, 662.5, kPageRowTop + kToolRowHeight},
                                        Tag::Direction, "->", style, false);
    for (int tool = 0; tool < static_cast<int>(kToolTexts.size()); ++tool) {
        // Tool 3, for instance, is the down arrow in column 13 and reports the third tag after
        // DoublePattern. These chips are not kept in the views.
        build.AddChip(Column(10 + tool, kPageRowTop), Tag::DoublePattern,
                      kToolTexts[static_cast<std::size_t>(tool)], style, false, tool);
    }
    build.AddRowLabel(kPatternRowTop, "PATTERNS");
    for (int pad = 0; pad < kPatternPads; ++pad) {
        views.patternPads[static_cast<std::size_t>(pad)] =
            build.AddChip(Column(pad, kPatternRowTop), Tag::PatternPad, std::to_string(pad + 1),
                          style, true, pad);
    }
    views.patternCopyChip = build.AddChip(Column(10, kPatternRowTop), Tag::PatternCopy, "Copy",
                                          build.styles.patternCopySwap, true);
    views.patternSwapChip = build.AddChip(Column(11, kPatternRowTop), Tag::PatternSwap, "Swap",
                                          build.styles.patternCopySwap, true);
    views.patternClearChip =
        build.AddChip(Column(12, kPatternRowTop), Tag::PatternClear, "Clear", style, false);
    // Spans columns 14 and 15, from 895.5 to 1003.4, by taking the right edge of the second.
    // Column 13 is left empty.
    auto chordRect = Column(14, kPatternRowTop);
    chordRect.right = Column(15, kPatternRowTop).right;
    views.chordMemoryChip = build.AddChip(chordRect, Tag::ChordMemory, "Chord memory", style, true);
}

}  // namespace

// Fits the one value lane to the kind of lane it shows, range and flags together. It has to be
// called again when another lane is shown, or the bars would keep the former lane's range.
void SetValueLaneKind(winui::BarLane& lane, Lane kind) {
    const auto range = LaneValueRange(kind);
    const bool bipolar =
        kind == Lane::Notes || kind == Lane::Octave || kind == Lane::CcA || kind == Lane::CcB;
    // The two flags are independent: Notes sets both, Octave is bipolar only, Probability is
    // discrete only, and Velocity has neither. A new kind of lane gets neither unless it is added
    // here.
    const bool discrete = kind == Lane::Notes || kind == Lane::Fix || kind == Lane::Probability;
    lane.SetRange(range.min, range.max, bipolar, discrete);
}

void BuildSequencerPanelViews(BuildTarget& target, SequencerPanelViews& views, Lane shownLane) {
    // The empty braces run the ChipStyles constructor, which reads the palette once, so the three
    // functions build with the same colours.
    const Builder build{target, {}};
    BuildSceneRow(build, views);
    BuildLanes(build, views, shownLane);
    BuildPatternRows(build, views);
}

}  // namespace kuv::vst3

// Brings the sequencer panel's views in line with the document, the selection, the modes and the
// engine's play positions. Every setter compares before it redraws.

#include <cmath>
#include <string>

#include "ui/controls/colors.h"
#include "ui/editor/actions/pattern_edits.h"
#include "ui/editor/actions/sequencer_texts.h"
#include "ui/editor/panels/sequencer_panel.h"

namespace kuv::vst3 {
namespace {

using winui::Chip;
using winui::PaletteColor;
using winui::ScaleAlpha;
using winui::ThemeColor;

// Page p starts at step p * kStepsPerPage. Every conversion between a step and a column below goes
// through this width, so it has to stay the lane's own column count.
constexpr int kStepsPerPage = winui::StepLane::kColumns;
// Index of Lane::Probability in kLaneSelectorLanes, counted from 0: Notes, Octave, Velocity,
// Length, Probability. Reordering that array means changing this number too, or the bar counter
// appears on another selector.
constexpr std::size_t kProbabilitySelector = 4;
constexpr int kBarsOfProbability = 4;
constexpr int kShortestProgressGrid = 4;  // Sixteenths; shorter launch grids show no progress.
constexpr double kPlayingPageAlpha = 0.2;
constexpr double kBarCounterAlpha = 0.85;

// Accepts null, so callers can pass a view pointer without testing it. The exact float comparison
// is enough because the value written is either 0 or 1, and a chip that already agrees is not
// redrawn.
void SetLit(Chip* chip, bool lit) {
    const float value = lit ? 1.0F : 0.0F;
    if (chip != nullptr && chip->getValue() != value) {
        chip->setValue(value);
        chip->invalid();
    }
}

/// The gate lane's content among the steps that it plays.
bool HasGates(const PatternDoc& pattern) {
    const auto& gate = pattern[Lane::Gate];
    // The smaller of the lane's last step and the vector's size keeps the end iterator inside the
    // vector. With 64 stored values and a last step of 16, a gate stored at index 20 does not
    // count.
    const auto count = std::min<std::size_t>(static_cast<std::size_t>(UsableLastStep(gate)),
                                             gate.stepValues.size());
    return std::any_of(gate.stepValues.begin(),
                       gate.stepValues.begin() + static_cast<std::ptrdiff_t>(count),
                       [](int value) { return value != 0; });
}

// Decides the mark of a pattern pad. A pattern without gates still counts as filled when one of
// its two control lanes holds a positive value within its own last step. Scene pads use the
// narrower HasGates instead.
bool HasContent(const PatternDoc& pattern) {
    // Here a value has to be above 0, whereas HasGates accepts any value other than 0. Each lane
    // is cut at its own last step, so lanes of different lengths are judged separately.
    const auto rises = [](const LaneDoc& lane) {
        const auto count = std::min<std::size_t>(static_cast<std::size_t>(UsableLastStep(lane)),
                                                 lane.stepValues.size());
        return std::any_of(lane.stepValues.begin(),
                           lane.stepValues.begin() + static_cast<std::ptrdiff_t>(count),
                           [](int value) { return value > 0; });
    };
    return HasGates(pattern) || rises(pattern[Lane::CcA]) || rises(pattern[Lane::CcB]);
}

/// The run state's control lane step as the lane shows it: 0 when the lane has no target.
int ShownControlValue(int stored, ControlTarget target) {
    // A stored 0 has to return before the bias is taken off. Otherwise an empty step would be
    // drawn as the clamped value of -kControlStepBias instead of 0.
    if (target == ControlTarget::None || stored == 0) {
        return 0;
    }
    return kModulationRange.Clamp(stored - kControlStepBias);
}

}  // namespace

// The gate lane stands for all three lanes here: once it is set, the methods below dereference
// holdLane and valueLane without a test, so the three have to be filled in together. Other chips
// are tested one by one where they are used.
void SequencerPanel::Refresh(PanelId panel) {
    if (panel != PanelId::Sequencer || views_.gateLane == nullptr) {
        return;
    }
    const int track = context_.document.selectedTrack;
    // RefreshLanes indexes the run state's tracks with this number and has no check of its own, so
    // an index outside 0 to kMaxTracks - 1 has to stop here.
    if (track < 0 || track >= kMaxTracks) {
        return;
    }
    // The lanes come before the captions because the captions read back the cells that
    // RefreshLanes has just put into the value lane. The other way round, the captions would show
    // the previous track, page or lane.
    RefreshLanes();
    RefreshStepValueCaptions();
    RefreshLaneSelectors();
    RefreshProbabilityBar();
    RefreshPads();
    RefreshContentMarks();
    RefreshCopySwapButtons();
    RefreshPatternChips();
}

void SequencerPanel::RefreshLanes() {
    const auto& editor = actions_.sequencer.editor;
    const auto& track = context_.document.runState
                            .tracks[static_cast<std::size_t>(context_.document.selectedTrack)];
    // First step of the shown page. With 16 columns to a page, page 2 would start at step 32.
    const int offset = editor.StepPage() * kStepsPerPage;
    const auto events = PaletteColor(ThemeColor::SequencerEvents);
    const bool stepClicks = editor.LastStepClickMode() != LastStepMode::Off;
    const auto show = [&](winui::StepLane& view, Lane lane, std::span<const std::int32_t> values) {
        view.SetAccentColor(events);
        view.SetSteps(values, offset);
        // Counts the columns of this page that lie before the lane's last step. With 16 columns
        // and a last step of 20, page 0 gets 16, page 1 gets 4, and page 2 gets 20 - 32 = -12,
        // which the clamp turns into 0.
        view.SetVisibleSteps(std::clamp(track.LastStep(lane) - offset, 0, kStepsPerPage));
        view.SetStepClickMode(stepClicks);
    };
    show(*views_.gateLane, Lane::Gate, track.Steps(Lane::Gate));
    show(*views_.holdLane, Lane::Tie, track.Steps(Lane::Tie));

    const Lane kind = editor.ShownLane();
    SetValueLaneKind(*views_.valueLane, kind);
    // Stays empty for every lane but Probability, and is handed over even then, so the labels do
    // not outlive a change to another lane.
    std::vector<std::string> labels;
    if (kind == Lane::Probability) {
        const auto range = LaneValueRange(kind);
        // Both ends are included, so there are max - min + 1 labels, the lowest value first.
        for (int value = range.min; value <= range.max; ++value) {
            labels.push_back(ValueText(kind, value));
        }
    }
    views_.valueLane->SetLabels(std::move(labels));
    LaneSteps shown = track.Steps(kind);
    if (kind == Lane::CcA || kind == Lane::CcB) {
        // The step values come from the run state but the target comes from the document's track.
        // A missing track counts as a lane without a target, which shows every step as 0.
        const auto* doc = actions_.sequencer.editor.SelectedTrack();
        const auto target = doc == nullptr      ? ControlTarget::None
                            : kind == Lane::CcA ? doc->controlATarget
                                                : doc->controlBTarget;
        for (int& value : shown) {
            value = ShownControlValue(value, target);
        }
    }
    show(*views_.valueLane, kind, shown);
}

// Writes the value under each column of the value lane. It checks the track index itself, so it
// does not depend on the caller having done so, but it does expect valueLane to be set and already
// filled.
void SequencerPanel::RefreshStepValueCaptions() {
    const auto& editor = actions_.sequencer.editor;
    const int selected = context_.document.selectedTrack;
    if (selected < 0 || selected >= kMaxTracks) {
        return;
    }
    const Lane kind = editor.ShownLane();
    const auto& track = context_.document.runState.tracks[static_cast<std::size_t>(selected)];
    const int offset = editor.StepPage() * kStepsPerPage;
    const int count = std::clamp(track.LastStep(kind) - offset, 0, kStepsPerPage);
    // These are the lane's own cells, indexed by column and not by step, so no page offset is
    // added. Reading them instead of the run state makes a control lane's caption show the value
    // with the bias already removed.
    const auto& cells = views_.valueLane->Cells();
    for (int column = 0; column < kStepsPerPage; ++column) {
        if (auto* caption = views_.stepValueCaptions[static_cast<std::size_t>(column)]) {
            // Columns past the last step get an empty text, which wipes what an earlier page or a
            // longer lane left there.
            caption->SetText(column < count
                                 ? ValueText(kind, cells[static_cast<std::size_t>(column)])
                                 : std::string{});
        }
    }
}

void SequencerPanel::RefreshLaneSelectors() {
    const auto& editor = actions_.sequencer.editor;
    const auto* track = actions_.sequencer.editor.SelectedTrack();
    // One index serves both arrays: laneSelectors is sized from kLaneSelectorLanes and has to be
    // filled in the same order.
    for (std::size_t index = 0; index < kLaneSelectorLanes.size(); ++index) {
        auto* chip = views_.laneSelectors[index];
        const Lane kind = kLaneSelectorLanes[index];
        SetLit(chip, kind == editor.ShownLane());
        // SetLit above copes with a null chip, but the calls below do not. Lanes other than the
        // two control lanes have no target to name and are done at this point.
        if (chip == nullptr || (kind != Lane::CcA && kind != Lane::CcB)) {
            continue;
        }
        const auto target = track == nullptr    ? ControlTarget::None
                            : kind == Lane::CcA ? track->controlATarget
                                                : track->controlBTarget;
        chip->SetSubText(ControlTargetName(target));
        const bool off = target == ControlTarget::None;
        // Without a target both colours drop to 85 percent of their usual opacity: 0.55 * 0.85 =
        // 0.4675 and 0.65 * 0.85 = 0.5525.
        chip->SetAccentColors(ScaleAlpha(PaletteColor(ThemeColor::StepsMuted), off ? 0.4675 : 0.55),
                              ScaleAlpha(PaletteColor(ThemeColor::StepsText), off ? 0.5525 : 0.65));
    }
}

// Shows which bar of the cycle of four is playing, as a number from 1 to 4 under the probability
// selector. Both Refresh and RefreshPlayheads call it, so it makes its own checks of the chip and
// the track.
void SequencerPanel::RefreshProbabilityBar() {
    auto* chip = views_.laneSelectors[kProbabilitySelector];
    if (chip == nullptr) {
        return;
    }
    const auto& engine = context_.engine;
    const int selected = context_.document.selectedTrack;
    std::string bar;
    if (engine.Call<&EngineHooks::isPlaying>() && selected >= 0 && selected < kMaxTracks) {
        // A negative count means that there is no position to show, and the text then stays empty.
        const auto steps =
            engine.CallOr<&EngineHooks::trackStep>(-1, static_cast<std::uint32_t>(selected));
        if (steps >= 0) {
            const auto* pattern = actions_.sequencer.editor.CurrentPattern();
            // Without a current pattern the count is read as sixteenths. The step length and the
            // bar length have to be in the same unit, since their quotient is taken as a number of
            // bars.
            const double quarters =
                pattern != nullptr ? StepLength(pattern->resolution) : kSixteenth;
            double barLength = engine.Call<&EngineHooks::barLength>();
            // Written as a negated comparison so that NaN is replaced as well as zero and negative
            // lengths. The division below needs a positive length.
            if (!(barLength > 0.0)) {
                barLength = kDefaultBarLength;
            }
            // Whole bars since the start: with steps of 0.25 and a bar of 4.0, step 40 gives 2.5
            // and so 2. The epsilon lifts a quotient that rounding has left just under a whole
            // number, which floor would otherwise put in the bar before.
            const auto count = static_cast<std::int64_t>(
                std::floor(static_cast<double>(steps) * quarters / barLength + kPositionEpsilon));
            // Counts 0, 1, 2, 3, 4 become 1, 2, 3, 4, 1. Adding the cycle length before the second
            // remainder keeps the result in range for a negative count too: -1 gives 4.
            bar = std::to_string(
                (count % kBarsOfProbability + kBarsOfProbability) % kBarsOfProbability + 1);
        }
    }
    // Set even when the text is empty, so the number disappears once playback stops.
    chip->SetSubText(bar);
    chip->SetAccentColors(ScaleAlpha(PaletteColor(ThemeColor::StepsMuted), kBarCounterAlpha),
                          ScaleAlpha(PaletteColor(ThemeColor::StepsText), kBarCounterAlpha));
}

void SequencerPanel::RefreshPads() {
    auto& sequencer = actions_.sequencer;
    const auto& document = context_.document;
    for (int page = 0; page < kStepPages; ++page) {
        SetLit(views_.pageButtons[static_cast<std::size_t>(page)],
               page == sequencer.editor.StepPage());
    }
    const auto& pendingPattern = sequencer.launcher.PendingPattern();
    const int selected = document.selectedTrack;
    // A launch that is waiting on the selected track moves the light to its target pad straight
    // away, before the pattern changes. One waiting on another track is ignored, because these
    // pads belong to the selected track.
    const int pattern = pendingPattern.active && pendingPattern.launchTrack == selected
                            ? pendingPattern.launchIndex
                            : sequencer.editor.TrackPatternIndex(selected);
    for (int pad = 0; pad < kPatternPads; ++pad) {
        SetLit(views_.patternPads[static_cast<std::size_t>(pad)], pad == pattern);
    }
    const auto& pendingScene = sequencer.launcher.PendingScene();
    const auto& scenes = document.sequencer.chordPresets;
    for (int pad = 0; pad < kScenePads; ++pad) {
        auto* chip = views_.scenePads[static_cast<std::size_t>(pad)];
        // While a scene launch is pending its pad alone is lit, and the current scene's pad goes
        // dark. Otherwise the current index counts only once the sequencer is ready and has
        // scenes, so a default index does not light a pad.
        const bool current = pendingScene.active ? pendingScene.launchIndex == pad
                                                 : document.sequencerReady && !scenes.empty() &&
                                                       document.sequencer.currentSceneIndex == pad;
        SetLit(chip, current);
        if (chip != nullptr) {
            chip->SetText(SceneChipLabel(document.sequencer, pad));
        }
    }
}

void SequencerPanel::RefreshContentMarks() {
    auto& editor = actions_.sequencer.editor;
    const auto& document = context_.document;
    // Sets the marker in both cases, since passing kNoColor is what removes a mark that no longer
    // applies.
    const auto mark = [](Chip* chip, bool on, ThemeColor color) {
        if (chip != nullptr) {
            chip->SetBottomMarker(on ? PaletteColor(color) : winui::kNoColor);
        }
    };
    const auto* current = editor.CurrentPattern();
    for (int page = 0; page < kStepPages; ++page) {
        // A page is marked when at least one lane runs past the page's first column. With 16
        // columns, a last step of 16 marks page 0 alone, and 17 also marks page 1.
        const bool reaches =
            current != nullptr && std::ranges::any_of(current->lanes, [page](const LaneDoc& lane) {
                return lane.lastStep > kStepsPerPage * page;
            });
        mark(views_.pageButtons[static_cast<std::size_t>(page)], reaches,
             ThemeColor::SequencerActiveBg);
    }
    const auto* track = editor.SelectedTrack();
    for (int pad = 0; pad < kPatternPads; ++pad) {
        // A track may hold fewer patterns than there are pads. The size test comes first so that
        // the pads beyond it are unmarked and not read.
        const bool filled = track != nullptr && pad < static_cast<int>(track->patterns.size()) &&
                            HasContent(track->patterns[static_cast<std::size_t>(pad)]);
        mark(views_.patternPads[static_cast<std::size_t>(pad)], filled,
             ThemeColor::SequencerActiveBg);
    }
    const auto& scenes = document.sequencer.chordPresets;
    const auto& tracks = document.sequencer.tracks;
    for (int pad = 0; pad < kScenePads; ++pad) {
        bool filled = false;
        if (document.sequencerReady && pad < static_cast<int>(scenes.size())) {
            const auto& patterns = scenes[static_cast<std::size_t>(pad)].patterns;
            // The index t goes into both the scene's pattern numbers and the document's tracks,
            // hence the smaller of the two limits.
            for (std::size_t t = 0; t < std::min<std::size_t>(kMaxTracks, tracks.size()); ++t) {
                const auto& number = patterns[t];
                // The number is tested for presence before it is read, then against the allowed
                // range and the track's own pattern count. Pattern numbers start at 1, so number 3
                // reads patterns[2]. Tracks that fail a test add nothing to the scene.
                if (number && kPatternNumberRange.Contains(*number) &&
                    *number <= static_cast<int>(tracks[t].patterns.size())) {
                    // Gates alone fill a scene; a pattern with just control values marks its own
                    // pad but not the scene's. After the first hit the search of further patterns
                    // is skipped.
                    filled = filled ||
                             HasGates(tracks[t].patterns[static_cast<std::size_t>(*number - 1)]);
                }
            }
        }
        mark(views_.scenePads[static_cast<std::size_t>(pad)], filled, ThemeColor::SceneActiveBg);
    }
}

void SequencerPanel::RefreshCopySwapButtons() {
    const auto& modes = context_.modes;
    const bool phase = modes.BlinkDimmed();
    // Passing false for a chip that is not armed matters as much as dimming an armed one: it
    // undoes the dimming if the mode ends during the dimmed half of the blink.
    const auto show = [phase](Chip* chip, bool armed) {
        SetLit(chip, armed);
        if (chip != nullptr) {
            chip->SetDimmed(armed && phase);
        }
    };
    show(views_.sceneCopyChip, modes.SceneMode() == PadMode::Copy);
    show(views_.sceneSwapChip, modes.SceneMode() == PadMode::Swap);
    show(views_.patternCopyChip, modes.PatternMode() == PadMode::Copy);
    show(views_.patternSwapChip, modes.PatternMode() == PadMode::Swap);
    // All scene pads blink together in any mode other than None, not just the copy or swap source.
    // The single phase read above keeps them in step with the mode chips.
    for (auto* chip : views_.scenePads) {
        if (chip != nullptr) {
            chip->SetDimmed(modes.SceneMode() != PadMode::None && phase);
        }
    }
    for (auto* chip : views_.patternPads) {
        if (chip != nullptr) {
            chip->SetDimmed(modes.PatternMode() != PadMode::None && phase);
        }
    }
}

void SequencerPanel::RefreshPatternChips() {
    const auto& editor = actions_.sequencer.editor;
    const auto mode = editor.LastStepClickMode();
    SetLit(views_.lastAllChip, mode == LastStepMode::AllLanes);
    SetLit(views_.lastLaneChip, mode == LastStepMode::OneLane);
    const auto& document = context_.document;
    if (views_.swingKnob != nullptr) {
        views_.swingKnob->SetSwing(kSwingRange.Clamp(document.runState.swingPercent));
    }
    if (views_.launchQuantizeChip != nullptr) {
        views_.launchQuantizeChip->SetText(
            LaunchResolutionLabel(document.sequencer.sceneLaunchResolution));
    }
    const auto* track = actions_.sequencer.editor.SelectedTrack();
    // Lit for either of two reasons: the chord memory is open, or the selected track already has
    // an output chord.
    SetLit(views_.chordMemoryChip, (chordMemory_ != nullptr && chordMemory_->IsOpen()) ||
                                       (track != nullptr && !track->outputChord.empty()));
    const auto* pattern = actions_.sequencer.editor.CurrentPattern();
    // Without a pattern the two chips below keep their last texts. Whatever does not depend on a
    // pattern has to be refreshed above this return.
    if (pattern == nullptr) {
        return;
    }
    if (views_.stepLengthChip != nullptr) {
        views_.stepLengthChip->SetText(StepLengthLabel(pattern->resolution));
    }
    if (views_.directionChip != nullptr) {
        views_.directionChip->SetText(DirectionSymbol(pattern->direction));
    }
}

// Moves the lane playheads, the playing page's marker and the bar counter without refilling any
// steps. Like Refresh, it takes a set gateLane to mean that all three lanes exist.
void SequencerPanel::RefreshPlayheads() {
    if (views_.gateLane == nullptr) {
        return;
    }
    const auto& engine = context_.engine;
    const int selected = context_.document.selectedTrack;
    if (selected < 0 || selected >= kMaxTracks) {
        return;
    }
    // A running step count, not a position within a lane. Each lane folds it into its own length
    // below, so lanes of different lengths drift apart. -1 stands for stopped.
    const std::int64_t steps =
        engine.Call<&EngineHooks::isPlaying>()
            ? engine.CallOr<&EngineHooks::trackStep>(-1, static_cast<std::uint32_t>(selected))
            : -1;
    const auto& track = context_.document.runState.tracks[static_cast<std::size_t>(selected)];
    const int offset = actions_.sequencer.editor.StepPage() * kStepsPerPage;
    const auto place = [&](winui::StepLane& view, int length) {
        int column = winui::StepLane::kNoColumn;
        if (steps >= 0 && length > 0) {
            // Turns the lane's playing step into a column of the shown page. With 16 columns, step
            // 20 is column 4 on page 1; on page 0 it is 20 and on page 2 it is -12, and both of
            // those hide the playhead.
            column = StepIndexForDirection(steps, length, track.direction, selected) - offset;
        }
        view.SetPlayhead(column >= 0 && column < kStepsPerPage ? column
                                                               : winui::StepLane::kNoColumn);
    };
    place(*views_.gateLane, track.gateLastStep);
    place(*views_.holdLane, track.tieLastStep);
    place(*views_.valueLane, track.LastStep(actions_.sequencer.editor.ShownLane()));

    // Follows the gate lane, whichever lane the value view shows. -1 matches no page, so the loop
    // below clears every top marker when nothing plays.
    int playingPage = -1;
    if (steps >= 0 && track.gateLastStep > 0) {
        playingPage =
            std::clamp(StepIndexForDirection(steps, track.gateLastStep, track.direction, selected) /
                           kStepsPerPage,
                       0, kStepPages - 1);
    }
    for (int page = 0; page < kStepPages; ++page) {
        if (auto* chip = views_.pageButtons[static_cast<std::size_t>(page)]) {
            chip->SetTopMarker(page == playingPage ? ScaleAlpha(PaletteColor(ThemeColor::StepsText),
                                                                kPlayingPageAlpha)
                                                   : winui::kNoColor);
        }
    }
    // The bar number changes with the position and not with an edit, so it has to be updated along
    // with the playheads.
    RefreshProbabilityBar();
}

void SequencerPanel::RefreshLaunchProgress() {
    const auto& launcher = actions_.sequencer.launcher;
    const auto now = launcher.CurrentSixteenth();
    // Fraction of the last launch grid unit that has passed. With a launch at sixteenth 32 and a
    // unit of 16, the count begins at 16, so position 20 gives 4 / 16 = 0.25. Positions before or
    // after that span are held at 0 and 1.
    const auto progress = [&now](const LaunchMarker& marker) {
        const int unit = marker.stepDivisor;
        // Refusing short units also keeps zero out of the division below.
        if (!now || unit < kShortestProgressGrid) {
            return Chip::kNoProgress;
        }
        return std::clamp((*now - (marker.launchStep - unit)) / unit, 0.0, 1.0);
    };
    const auto& scene = launcher.PendingScene();
    for (int pad = 0; pad < kScenePads; ++pad) {
        if (auto* chip = views_.scenePads[static_cast<std::size_t>(pad)]) {
            // Every pad is written on each call, so a pad whose launch has happened or was
            // replaced loses its progress display.
            chip->SetProgress(scene.active && scene.launchIndex == pad ? progress(scene)
                                                                       : Chip::kNoProgress);
        }
    }
    const auto& pattern = launcher.PendingPattern();
    // The pads show the selected track, so a pattern waiting on another track must not draw
    // progress on them.
    const bool ownTrack = pattern.active && pattern.launchTrack == context_.document.selectedTrack;
    for (int pad = 0; pad < kPatternPads; ++pad) {
        if (auto* chip = views_.patternPads[static_cast<std::size_t>(pad)]) {
            chip->SetProgress(ownTrack && pattern.launchIndex == pad ? progress(pattern)
                                                                     : Chip::kNoProgress);
        }
    }
    if (views_.resyncChip != nullptr) {
        const auto& engine = context_.engine;
        // Asks whether the phase hook is present before anything else, since the phase is read
        // below as soon as a restart is pending.
        const bool pending =
            engine.Has<&EngineHooks::barPhase>() && engine.Call<&EngineHooks::barRestartPending>();
        views_.resyncChip->SetProgress(
            pending ? std::clamp(engine.Call<&EngineHooks::barPhase>(), 0.0, 1.0)
                    : Chip::kNoProgress);
    }
}

}  // namespace kuv::vst3

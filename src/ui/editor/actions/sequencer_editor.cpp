/*
 * Turns the panel's gestures into changes of the sequencer document. Edits look up the selected
 * track, pattern or lane anew on each call, do nothing when the lookup gives null, write in place
 * and then notify the document, often through Commit, which also refreshes the panel. The shown
 * lane, the step page and the last-step mode belong to the view, so changing them only refreshes
 * the panel. Transforms of whole patterns are left to free functions; the methods here choose the
 * pattern and announce the change.
 */
#include "ui/editor/actions/sequencer_editor.h"

#include <algorithm>
#include <string>

#include "ui/editor/actions/pattern_edits.h"

namespace kuv::vst3 {
namespace {

constexpr int kStepsPerPage = 16;
constexpr IntRange kPageRange{0, kMaxSteps / kStepsPerPage - 1};
constexpr IntRange kStepRange{0, kMaxSteps - 1};

}  // namespace

bool SequencerEditor::SelectLane(Lane lane) {
    if (shownLane_ == lane) {
        return lane == Lane::CcA || lane == Lane::CcB;
    }
    shownLane_ = lane;
    RefreshPanel();
    return false;
}

void SequencerEditor::SelectStepPage(int page) {
    if (const int shown = kPageRange.Clamp(page); shown != stepPage_) {
        stepPage_ = shown;
        RefreshPanel();
    }
}

// Includes the ready check, so SelectedTrack, PatternOf and what builds on them give null while
// the document is not ready.
bool SequencerEditor::HasTrack(int track) const {
    const auto& document = context_.document;
    return document.sequencerReady && track >= 0 &&
           track < static_cast<int>(document.sequencer.tracks.size());
}

TrackDoc* SequencerEditor::SelectedTrack() {
    const int track = context_.document.selectedTrack;
    return HasTrack(track) ? &context_.document.sequencer.tracks[static_cast<std::size_t>(track)]
                           : nullptr;
}

int SequencerEditor::TrackPatternIndex(int track) const {
    return track >= 0 && track < kMaxTracks
               ? context_.document.selection.patternIndex[static_cast<std::size_t>(track)]
               : 0;
}

PatternDoc* SequencerEditor::PatternOf(int track, int pattern) {
    if (!HasTrack(track)) {
        return nullptr;
    }
    auto& patterns = context_.document.sequencer.tracks[static_cast<std::size_t>(track)].patterns;
    return pattern >= 0 && pattern < static_cast<int>(patterns.size())
               ? &patterns[static_cast<std::size_t>(pattern)]
               : nullptr;
}

PatternDoc* SequencerEditor::CurrentPattern() {
    const auto* track = SelectedTrack();
    // An empty list has to leave here: its last index would be -1, and std::clamp needs a lower
    // bound that is not above the upper. A stored index of 7 with 4 patterns gives the pattern at
    // index 3.
    if (track == nullptr || track->patterns.empty()) {
        return nullptr;
    }
    const int last = static_cast<int>(track->patterns.size()) - 1;
    const int selected = context_.document.selectedTrack;
    return PatternOf(selected, std::clamp(TrackPatternIndex(selected), 0, last));
}

LaneDoc* SequencerEditor::CurrentLane(Lane lane) {
    auto* pattern = CurrentPattern();
    if (pattern == nullptr) {
        return nullptr;
    }
    auto& values = (*pattern)[lane].stepValues;
    // A lane with 16 values gets 48 defaults appended, so callers may index any step in
    // kStepRange. The padding itself is not announced as a change.
    if (values.size() < static_cast<std::size_t>(kMaxSteps)) {
        values.resize(kMaxSteps, DefaultStepValue(lane));
    }
    return &(*pattern)[lane];
}

void SequencerEditor::SetToggleLaneStep(Lane lane, int column, int value) {
    auto* doc = CurrentLane(lane);
    // Column 5 on page 2 is step 2 * 16 + 5 = 37. The sum is what gets checked, not the column.
    const int step = stepPage_ * kStepsPerPage + column;
    if (doc == nullptr || !kStepRange.Contains(step)) {
        return;
    }
    auto& cell = doc->stepValues[static_cast<std::size_t>(step)];
    const int stored = LaneValueRange(lane).Clamp(value);
    if (cell == stored) {
        return;
    }
    cell = stored;
    context_.document.NotifyDocumentChanged();
    RefreshPanel();
}

void SequencerEditor::SetLaneStepValue(Lane lane, int step, int value) {
    auto* doc = CurrentLane(lane);
    if (doc == nullptr || !kStepRange.Contains(step)) {
        return;
    }
    auto& cell = doc->stepValues[static_cast<std::size_t>(step)];
    const int stored = LaneValueRange(lane).Clamp(value);
    if (cell == stored) {
        return;
    }
    cell = stored;
    // A notes lane with per-step lists holds its value twice; the first list entry has to follow
    // stepValues, or the two would disagree.
    if (lane == Lane::Notes && doc->perStepLists) {
        SetFirstListValue(*doc, step, stored);
    }
    context_.document.NotifyDocumentChanged();
    RefreshPanel();
}

void SequencerEditor::ResetLaneValues() {
    auto* doc = CurrentLane(shownLane_);
    if (doc == nullptr) {
        return;
    }
    const int value = DefaultStepValue(shownLane_);
    std::ranges::fill(doc->stepValues, value);
    // Each step gets a list with the one default, which drops any further entries, and there are
    // as many lists as values.
    if (doc->perStepLists) {
        doc->stepLists.assign(doc->stepValues.size(), {value});
    }
    Commit();
}

void SequencerEditor::SetLastStepMode(LastStepMode mode) {
    lastStepMode_ = lastStepMode_ == mode ? LastStepMode::Off : mode;
    RefreshPanel();
}

void SequencerEditor::SetLaneLastStep(Lane lane, int column) {
    auto* pattern = CurrentPattern();
    // Read before it is reset, since a click ends the mode even when there is no pattern to
    // change.
    const auto mode = lastStepMode_;
    lastStepMode_ = LastStepMode::Off;
    RefreshPanel();
    if (pattern == nullptr || mode == LastStepMode::Off) {
        return;
    }
    // The last step counts from 1: column 3 on page 1 gives 16 + 3 + 1 = 20.
    const int last = kLastStepRange.Clamp(stepPage_ * kStepsPerPage + column + 1);
    if (mode == LastStepMode::AllLanes) {
        for (auto& doc : pattern->lanes) {
            doc.lastStep = last;
        }
    } else {
        (*pattern)[lane].lastStep = last;
        // The Fix lane takes over the length of the notes lane, so that the two end together in
        // the one-lane mode as well.
        if (lane == Lane::Notes) {
            (*pattern)[Lane::Fix].lastStep = last;
        }
    }
    Commit();
}

void SequencerEditor::DoublePattern() {
    if (auto* pattern = CurrentPattern()) {
        // The qualified name is needed: inside the class, the plain one finds this method and not
        // the free function.
        vst3::DoublePattern(*pattern);
        Commit();
    }
}

void SequencerEditor::HalvePattern() {
    if (auto* pattern = CurrentPattern()) {
        vst3::HalvePattern(*pattern);
        Commit();
    }
}

void SequencerEditor::TransposePattern(int delta) {
    auto* pattern = CurrentPattern();
    if (pattern == nullptr || delta == 0) {
        return;
    }
    // SelectedTrack cannot be null here, because CurrentPattern has just found a pattern in that
    // track.
    vst3::TransposePattern(*pattern, delta, SelectedTrack()->poly);
    Commit();
}

void SequencerEditor::RotatePattern(bool left) {
    if (auto* pattern = CurrentPattern()) {
        vst3::RotatePattern(*pattern, left);
        Commit();
    }
}

void SequencerEditor::AskClearCurrentPattern() {
    const int number = TrackPatternIndex(context_.document.selectedTrack) + 1;
    // Index 2 asks about pattern 3. The callback holds `this`, so the editor must still exist when
    // the question is answered.
    context_.feedback.AskConfirm("Clear pattern", "Clear pattern " + std::to_string(number) + " ?",
                                 "Clear", [this] { ClearCurrentPattern(); });
}

void SequencerEditor::ClearCurrentPattern() {
    if (auto* pattern = CurrentPattern()) {
        *pattern = MakeDefaultPattern();
        context_.document.NotifyDocumentChanged();
        RefreshPanel();
    }
}

void SequencerEditor::SetStepLength(int resolution) {
    auto* pattern = CurrentPattern();
    // Normalized before the comparison, so that another code for the stored length is not taken
    // for an edit.
    const int code = NormalizeResolution(resolution);
    if (pattern != nullptr && pattern->resolution != code) {
        pattern->resolution = code;
        Commit();
    }
}

void SequencerEditor::SetDirection(Direction direction) {
    auto* pattern = CurrentPattern();
    if (pattern != nullptr && pattern->direction != direction) {
        pattern->direction = direction;
        Commit();
    }
}

void SequencerEditor::SetLaneTarget(Lane lane, ControlTarget target) {
    auto* track = SelectedTrack();
    if (track == nullptr) {
        return;
    }
    // Every lane but CcA lands on the second target, so callers must pass CcA or CcB.
    auto& stored = lane == Lane::CcA ? track->controlATarget : track->controlBTarget;
    if (stored != target) {
        stored = target;
        Commit();
    }
}

void SequencerEditor::SetSwing(int swingPercent) {
    auto& document = context_.document;
    if (document.sequencerReady && document.sequencer.swingPercent != swingPercent) {
        document.sequencer.swingPercent = kSwingRange.Clamp(swingPercent);
        document.NotifyDocumentChanged();
    }
}

void SequencerEditor::SetLaunchResolution(int launchResolution) {
    auto& document = context_.document;
    if (document.sequencerReady && document.sequencer.sceneLaunchResolution != launchResolution) {
        document.sequencer.sceneLaunchResolution = launchResolution;
        Commit();
    }
}

// Call it once, after the whole change is written, so that one gesture makes one notification:
// SetLaneLastStep sets all lanes first.
void SequencerEditor::Commit() {
    context_.document.NotifyDocumentChanged();
    RefreshPanel();
}

void SequencerEditor::RefreshPanel() {
    context_.feedback.Refresh(PanelId::Sequencer);
}

void SequencerEditor::OnDocumentReplaced() {
    // A mode left on would turn the next column click into a last step in the new document.
    lastStepMode_ = LastStepMode::Off;
}

}  // namespace kuv::vst3

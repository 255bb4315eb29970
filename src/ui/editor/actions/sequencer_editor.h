#pragma once

#include <array>
#include <optional>
#include <vector>

#include "ui/editor/actions/action_context.h"

namespace kuv::vst3 {

/// What the lane buttons "Last A" and "Last L" put the lanes into.
enum class LastStepMode { Off, AllLanes, OneLane };

/// Edits the sequencer document from the sequencer panel and the chord memory, and hands every
/// edit to the engine and the undo history in one step. Each operation does nothing while the
/// document is not ready, or for a track, pattern, scene or step that does not exist.
/// User-interface thread only.
class SequencerEditor {
public:
    explicit SequencerEditor(const ActionContext& context) : context_{context} {}

    // What the panel shows.

    /// The lane kind of the value lane; velocity at first.
    [[nodiscard]] Lane ShownLane() const { return shownLane_; }
    /// The page of 16 steps that the lanes show, 0..3.
    [[nodiscard]] int StepPage() const { return stepPage_; }
    [[nodiscard]] LastStepMode LastStepClickMode() const { return lastStepMode_; }
    /// A lane selector was pressed. Pressing the shown control lane again asks for its target
    /// menu: then the result is true.
    [[nodiscard]] bool SelectLane(Lane lane);
    void SelectStepPage(int page);

    // The document.

    /// The selected track's current pattern; null when there is none.
    [[nodiscard]] PatternDoc* CurrentPattern();
    /// A lane of it, 64 steps long at least.
    [[nodiscard]] LaneDoc* CurrentLane(Lane lane);
    [[nodiscard]] TrackDoc* SelectedTrack();
    /// The pattern each track plays, from 0.
    [[nodiscard]] int TrackPatternIndex(int track) const;
    /// Each scene's pattern number for a track.
    [[nodiscard]] std::vector<std::optional<int>> CollectScenePatterns(int track) const;
    /// The pattern index, from 0, that a scene chooses for each track.
    [[nodiscard]] std::vector<int> ScenePatternIndices(int scene) const;

    // Step edits.

    /// A cell of the gate or the tie lane, on the shown page.
    void SetToggleLaneStep(Lane lane, int column, int value);
    /// Any step of a lane; `step` counts from the first page.
    void SetLaneStepValue(Lane lane, int step, int value);
    /// The shown lane back to its default values.
    void ResetLaneValues();
    /// Pressing the mode that is on turns it off.
    void SetLastStepMode(LastStepMode mode);
    /// A column clicked in last-step mode; always ends the mode.
    void SetLaneLastStep(Lane lane, int column);

    // Whole patterns.

    void DoublePattern();
    void HalvePattern();
    void TransposePattern(int delta);
    void RotatePattern(bool left);
    /// Asks first; the confirmation makes the current pattern a default one.
    void AskClearCurrentPattern();
    void ClearCurrentPattern();
    void SetStepLength(int resolution);
    void SetDirection(Direction direction);
    void SetLaneTarget(Lane lane, ControlTarget target);
    /// 50..75.
    void SetSwing(int swingPercent);
    void SetLaunchResolution(int launchResolution);

    // Pads in a copy or swap mode.

    void CopyCurrentPattern();
    void PastePattern(int pattern);
    void SwapCurrentPatternWith(int pattern);
    void CopyCurrentScene();
    void PasteScene(int scene);
    void SwapCurrentSceneWith(int scene);

    // Selections: no undo step. With `push` the engine plays the new selection at once.

    void SelectTrackPattern(int track, int pattern, bool push);
    void SelectScene(int scene, bool push);

    // Tracks.

    /// Gives a track another's patterns, chords, lane targets and scene patterns.
    void PasteTrackIntoDocument(const TrackDoc& source,
                                const std::vector<std::optional<int>>& scenePatterns, int track);
    /// A cleared slot's track: default patterns, no scene patterns, the first pattern playing.
    void ClearTrack(int track);

    // The chord memory.

    /// The four cells that the chord memory shows for the selected track; the notes beyond them
    /// are kept aside until the next opening.
    [[nodiscard]] std::array<int, 4> BeginChordMemory();
    /// The cells' non-zero notes, followed by those kept aside, become the track's chord.
    void ApplyChordMemory(const std::array<int, 4>& cells);

    /// The three steps after an edit and the refresh of the panel.
    void Commit();
    /// Ends the last-step mode and forgets the chord memory, as after a new document.
    void OnDocumentReplaced();

private:
    [[nodiscard]] bool HasTrack(int track) const;
    [[nodiscard]] PatternDoc* PatternOf(int track, int pattern);
    [[nodiscard]] ChordPreset* CurrentScene();
    void RefreshPanel();

    ActionContext context_;
    Lane shownLane_ = Lane::Velocity;
    int stepPage_ = 0;
    LastStepMode lastStepMode_ = LastStepMode::Off;
    std::optional<PatternDoc> patternClipboard_;
    std::optional<ChordPreset> sceneClipboard_;
    std::vector<int> chordOverflow_;
};

}  // namespace kuv::vst3

// The selection, scene and track operations of `SequencerEditor`.

#include <algorithm>

#include "ui/editor/actions/sequencer_editor.h"
#include "ui/editor/model/slot_copies.h"

namespace kuv::vst3 {
namespace {

// Has to equal the 4 in the array types of BeginChordMemory and ApplyChordMemory: the cells are
// returned as std::array<int, 4>, so another value here does not build.
constexpr std::size_t kChordMemoryCells = 4;

}  // namespace

// Null while the document has no scenes. The pointer goes into the scene vector, so it must not be
// kept across anything that resizes that vector.
ChordPreset* SequencerEditor::CurrentScene() {
    auto& scenes = context_.document.sequencer.chordPresets;
    return scenes.empty()
               ? nullptr
               : &scenes[static_cast<std::size_t>(context_.document.CurrentSceneIndex())];
}

std::vector<std::optional<int>> SequencerEditor::CollectScenePatterns(int track) const {
    if (!context_.document.sequencerReady || track < 0) {
        return {};
    }
    // The qualifier is needed because the plain name would find the member function first; the
    // same holds for the free functions called by PasteTrackIntoDocument and ClearTrack below.
    return vst3::CollectScenePatterns(context_.document.sequencer, track);
}

std::vector<int> SequencerEditor::ScenePatternIndices(int scene) const {
    return kuv::ScenePatternIndices(context_.document.sequencer, scene);
}

// A track out of range is refused, but a pattern out of range is clamped to the nearest valid
// index.
void SequencerEditor::SelectTrackPattern(int track, int pattern, bool push) {
    auto& document = context_.document;
    // The guard lives until the function returns, so the notification or rebuild at the end still
    // runs under it.
    const UndoSuppressGuard quiet{document.undo};
    if (!document.sequencerReady || track < 0 || track >= kMaxTracks) {
        return;
    }
    const int index = kPatternIndexRange.Clamp(pattern);
    MakeTrackPatternCurrent(document.sequencer, track, index);
    // The document and the selection each store the current pattern; both get the clamped index so
    // that they agree.
    document.selection.patternIndex[static_cast<std::size_t>(track)] = index;
    if (push) {
        document.NotifyDocumentChanged();
    } else {
        document.RebuildRunState();
    }
    RefreshPanel();
}

// MakeSceneCurrent does the switch in the document; the rest copies the resulting pattern of each
// track into the selection.
void SequencerEditor::SelectScene(int scene, bool push) {
    auto& document = context_.document;
    const UndoSuppressGuard quiet{document.undo};
    if (!document.sequencerReady || !MakeSceneCurrent(document.sequencer, scene)) {
        return;
    }
    // Dereferenced without a test, which relies on a successful MakeSceneCurrent having left the
    // indices set.
    const auto& indices = *document.sequencer.currentTrackPatternIndices;
    // The list may be shorter or longer than kMaxTracks. Tracks beyond its end keep the pattern
    // they had selected.
    for (std::size_t track = 0; track < std::min<std::size_t>(kMaxTracks, indices.size());
         ++track) {
        document.selection.patternIndex[track] = indices[track];
    }
    if (push) {
        document.NotifyDocumentChanged();
    } else {
        document.RebuildRunState();
    }
    RefreshPanel();
}

void SequencerEditor::PasteTrackIntoDocument(const TrackDoc& source,
                                             const std::vector<std::optional<int>>& scenePatterns,
                                             int track) {
    auto& document = context_.document;
    if (document.sequencerReady &&
        vst3::PasteTrackIntoDocument(document.sequencer, document.selection,
                                     {source, scenePatterns}, track)) {
        Commit();
    }
}

void SequencerEditor::ClearTrack(int track) {
    auto& document = context_.document;
    if (document.sequencerReady &&
        vst3::ClearTrack(document.sequencer, document.selection, track)) {
        Commit();
    }
}

// Works as a toggle. The pattern is copied when the mode is armed, not when it is pasted, so later
// edits of the source do not reach the clipboard. Pressing again only ends the mode and leaves the
// clipboard filled.
void SequencerEditor::CopyCurrentPattern() {
    if (context_.modes.PatternMode() != PadMode::Copy) {
        if (const auto* pattern = CurrentPattern()) {
            patternClipboard_ = *pattern;
        }
    }
    const bool arm = context_.modes.PatternMode() != PadMode::Copy;
    context_.modes.SetPatternMode(arm ? PadMode::Copy : PadMode::None);
}

// Neither the clipboard nor the copy mode is changed here, so one copy can be pasted into several
// patterns.
void SequencerEditor::PastePattern(int pattern) {
    auto* target = PatternOf(context_.document.selectedTrack, pattern);
    if (patternClipboard_ && target != nullptr) {
        *target = *patternClipboard_;
        context_.document.NotifyDocumentChanged();
    }
}

// Contents change places while the current index is left alone. With pattern 2 current and 5
// given, 2 stays current but now holds what 5 held.
void SequencerEditor::SwapCurrentPatternWith(int pattern) {
    const int track = context_.document.selectedTrack;
    const int current = TrackPatternIndex(track);
    auto* from = PatternOf(track, current);
    auto* to = PatternOf(track, pattern);
    if (pattern != current && from != nullptr && to != nullptr) {
        std::swap(*from, *to);
        context_.document.NotifyDocumentChanged();
    }
}

// The scene counterpart of CopyCurrentPattern, with a clipboard and a mode of its own.
void SequencerEditor::CopyCurrentScene() {
    if (context_.modes.SceneMode() != PadMode::Copy && context_.document.sequencerReady) {
        if (const auto* scene = CurrentScene()) {
            sceneClipboard_ = *scene;
        }
    }
    const bool arm = context_.modes.SceneMode() != PadMode::Copy;
    context_.modes.SetSceneMode(arm ? PadMode::Copy : PadMode::None);
}

void SequencerEditor::PasteScene(int scene) {
    auto& document = context_.document;
    auto& scenes = document.sequencer.chordPresets;
    if (document.sequencerReady && sceneClipboard_ && scene >= 0 &&
        scene < static_cast<int>(scenes.size())) {
        scenes[static_cast<std::size_t>(scene)] = *sceneClipboard_;
        document.NotifyDocumentChanged();
    }
}

void SequencerEditor::SwapCurrentSceneWith(int scene) {
    auto& document = context_.document;
    auto& scenes = document.sequencer.chordPresets;
    const int current = document.CurrentSceneIndex();
    if (document.sequencerReady && scene != current && scene >= 0 &&
        scene < static_cast<int>(scenes.size())) {
        // Whole scenes are exchanged and the current index is not touched here, so the current
        // position now holds the other scene.
        std::swap(scenes[static_cast<std::size_t>(current)],
                  scenes[static_cast<std::size_t>(scene)]);
        document.NotifyDocumentChanged();
    }
}

// Splits the selected track's chord into four cells and a remainder kept in chordOverflow_. A
// chord 60, 64, 67, 71, 74 gives the first four as cells and leaves 74 in the overflow; a shorter
// chord leaves zeros in the unused cells. Call it before ApplyChordMemory and for the same track,
// because the overflow is appended there.
std::array<int, 4> SequencerEditor::BeginChordMemory() {
    std::array<int, kChordMemoryCells> cells{};
    chordOverflow_.clear();
    if (const auto* track = SelectedTrack()) {
        const auto& chord = track->outputChord;
        for (std::size_t k = 0; k < chord.size(); ++k) {
            if (k < kChordMemoryCells) {
                cells[k] = chord[k];
            } else {
                chordOverflow_.push_back(chord[k]);
            }
        }
    }
    return cells;
}

void SequencerEditor::ApplyChordMemory(const std::array<int, 4>& cells) {
    auto* track = SelectedTrack();
    if (track == nullptr) {
        return;
    }
    std::vector<int> chord;
    // Zero marks an empty cell and is dropped, which closes gaps: cells 60, 0, 67, 0 with an
    // overflow of 74 become the chord 60, 67, 74.
    std::ranges::copy_if(cells, std::back_inserter(chord), [](int note) { return note != 0; });
    chord.insert(chord.end(), chordOverflow_.begin(), chordOverflow_.end());
    // An unchanged chord is not committed.
    if (chord != track->outputChord) {
        track->outputChord = std::move(chord);
        Commit();
    }
}

}  // namespace kuv::vst3

/*
 * Routes timer steps and pad presses to the editor, the launcher and the recorder, and keeps the
 * state that spans several presses. A pad press first reads the copy or swap mode: with a mode on,
 * the document is edited and the mode ends; without one, the press is a launch. A scene edit runs
 * from BeginSceneEdit through PickScenePattern to ApplySceneEdit or EndSceneEdit, with the scene
 * and the pick held in members between the calls. Live modulation is polled on a tick and
 * refreshes the sampler panel only when a value differs.
 */
#include "ui/editor/actions/sequencer_actions.h"

#include <algorithm>
#include <utility>

#include "document/text.h"
#include "document/utf8.h"

namespace kuv::vst3 {
namespace {

constexpr double kScenePadDoubleClickMs = 350.0;

}  // namespace

void SequencerActions::Tick(TickStep step) {
    switch (step) {
        case TickStep::MidiInput:
            recorder.TakeMidiInput();
            break;
        case TickStep::Notifications:
            launcher.TakeNotifications();
            break;
        case TickStep::SceneReport:
            launcher.ReportScene();
            break;
        case TickStep::LiveModulation:
            TakeLiveModulation();
            break;
        case TickStep::PendingLaunches:
            launcher.ResolvePendingLaunches();
            break;
        case TickStep::Blink:
            context_.modes.AdvanceBlink();
            break;
        default:
            break;
    }
}

void SequencerActions::OnDocumentReplaced() {
    editor.OnDocumentReplaced();
}

void SequencerActions::ToggleSequencer() {
    auto& document = context_.document;
    document.useSequencer = !document.useSequencer;
    document.SendUseSequencer();
    if (document.useSequencer) {
        // The guard covers the rebuild and the push, so that switching on leaves no undo step of
        // its own; it ends with this block.
        const UndoSuppressGuard quiet{document.undo};
        document.RebuildRunState();
        document.PushSequencerToEngine();
    }
    context_.feedback.Refresh(PanelId::TopBar);
    context_.feedback.ApplySequencerVisibility();
    context_.feedback.ShowLastChanged("SEQUENCER", document.useSequencer ? "ON" : "OFF");
}

void SequencerActions::PressPatternPad(int pattern) {
    const auto mode = context_.modes.PatternMode();
    if (mode == PadMode::None) {
        launcher.LaunchTrackPattern(pattern);
        return;
    }
    if (context_.document.sequencerReady) {
        mode == PadMode::Copy ? editor.PastePattern(pattern)
                              : editor.SwapCurrentPatternWith(pattern);
    }
    // The mode ends even when the document was not ready. The pattern is then selected with push,
    // so the engine plays it at once and not at the next sixteenth.
    context_.modes.SetPatternMode(PadMode::None);
    editor.SelectTrackPattern(context_.document.selectedTrack, pattern, true);
}

bool SequencerActions::PressScenePad(int scene) {
    const double now = context_.feedback.NowMs();
    // Presses of one pad at 1000 and 1300 ms are 300 ms apart and count as a double press. Pad and
    // time are stored before the mode is looked at, so a press that pasted can also be the first
    // of a pair.
    const bool twice = lastScenePad_ == scene && now - lastScenePadMs_ < kScenePadDoubleClickMs;
    lastScenePad_ = scene;
    lastScenePadMs_ = now;
    const auto mode = context_.modes.SceneMode();
    if (twice && mode == PadMode::None) {
        return true;
    }
    if (mode == PadMode::Copy) {
        editor.PasteScene(scene);
    } else if (mode == PadMode::Swap) {
        editor.SwapCurrentSceneWith(scene);
    }
    context_.modes.SetSceneMode(PadMode::None);
    launcher.LaunchScene(scene);
    return false;
}

void SequencerActions::PressSceneSwap() {
    const bool arm = context_.modes.SceneMode() != PadMode::Swap;
    context_.modes.SetSceneMode(arm ? PadMode::Swap : PadMode::None);
}

void SequencerActions::PressPatternSwap() {
    const bool arm = context_.modes.PatternMode() != PadMode::Swap;
    context_.modes.SetPatternMode(arm ? PadMode::Swap : PadMode::None);
}

bool SequencerActions::BeginSceneEdit(int scene) {
    const auto& document = context_.document;
    if (!document.sequencerReady || scene < 0 ||
        scene >= static_cast<int>(document.sequencer.chordPresets.size())) {
        return false;
    }
    editedScene_ = scene;
    scenePickedPattern_ = 0;
    return true;
}

void SequencerActions::ApplySceneEdit(const std::string& typedName) {
    auto& document = context_.document;
    // Both members are cleared before any return, so a second call finds -1 and changes nothing.
    // The scene is checked again because the list may have changed since BeginSceneEdit.
    const int scene = std::exchange(editedScene_, -1);
    const int picked = std::exchange(scenePickedPattern_, 0);
    auto& scenes = document.sequencer.chordPresets;
    if (!document.sequencerReady || scene < 0 || scene >= static_cast<int>(scenes.size())) {
        return;
    }
    // Trimming first keeps outer spaces from using up the byte limit, and they alone make no edit
    // in the comparison below.
    const auto name = CutUtf8(Trim(typedName), kMaxSceneNameBytes);
    auto& edited = scenes[static_cast<std::size_t>(scene)];
    const bool pickedPattern = kPatternNumberRange.Contains(picked);
    if (name == edited.name && !pickedPattern) {
        return;
    }
    edited.name = name;
    if (pickedPattern) {
        const auto tracks = std::min<std::size_t>(kMaxTracks, document.sequencer.tracks.size());
        for (std::size_t track = 0; track < tracks; ++track) {
            edited.patterns[track] = picked;
        }
    }
    document.NotifyDocumentChanged();
    // Only the current scene is selected again, with push, so that the engine takes up the picked
    // pattern at once; a new name alone does not need it.
    if (pickedPattern && scene == document.CurrentSceneIndex()) {
        editor.SelectScene(scene, true);
    }
    context_.feedback.Refresh(PanelId::Sequencer);
}

int SequencerActions::PickScenePattern(int pattern) {
    if (kPatternNumberRange.Contains(pattern)) {
        // Picking 3 twice gives 0, while 3 and then 5 gives 5. A number out of range leaves the
        // pick as it was.
        scenePickedPattern_ = scenePickedPattern_ == pattern ? 0 : pattern;
    }
    return scenePickedPattern_;
}

void SequencerActions::EndSceneEdit() {
    editedScene_ = -1;
    scenePickedPattern_ = 0;
}

void SequencerActions::TakeLiveModulation() {
    const auto& engine = context_.engine;
    if (!engine.Has<&EngineHooks::liveModulation>()) {
        return;
    }
    const auto slot = static_cast<std::uint32_t>(context_.document.SelectedSlot());
    bool changed = false;
    for (int code = kControlTargetCodes.min; code <= kControlTargetCodes.max; ++code) {
        const int value = engine.Call<&EngineHooks::liveModulation>(slot, code);
        // The exchange runs for each code, even after a difference was found, so the whole array
        // is current before the one refresh. The code is the index, so the array must reach the
        // highest code.
        changed |= std::exchange(liveModulation_[static_cast<std::size_t>(code)], value) != value;
    }
    if (changed) {
        context_.feedback.Refresh(PanelId::Sampler);
    }
}

}  // namespace kuv::vst3

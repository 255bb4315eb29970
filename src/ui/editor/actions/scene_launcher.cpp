/*
 * Launches scenes and track patterns at a coming sixteenth while the engine plays, and at once
 * otherwise. A launch compiles the selection, queues it in the engine and leaves a marker;
 * ResolvePendingLaunches compares the markers with the song position and lets the editor's
 * selection follow once the point has passed. Scene notifications from the engine set the same
 * scene marker. HandOverQueuedLaunches drops the markers and leaves the waiting launches to the
 * engine, from which AdoptWaitingLaunch can take a scene up again.
 */
#include "ui/editor/actions/scene_launcher.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/audio_engine.h"
#include "engine/sequencer/pattern_record.h"

namespace kuv::vst3 {
namespace {

// The song position counts quarters, the markers count sixteenths: 2.5 quarters are sixteenth 10.
constexpr double kSixteenthsPerQuarter = 4.0;
/// Positions beyond this many sixteenths are not launched on; about 80 000 hours at 120 bpm.
constexpr double kLatestLaunchStep = std::numeric_limits<int>::max() / 2.0;

PatternRecord CompileSelection(const EditorDocument& document, const PatternSelection& selection) {
    return EncodePatternRecord(CompilePatternSnapshot(document.sequencer, selection, kMaxTracks));
}

// The second test covers a jump back, as at a loop's end. With a marker at 64, a last check at
// 63.9 and now 0.1, the position never reads 64, yet the point counts as passed because it lay
// ahead of the last check.
bool PointPassed(const LaunchMarker& marker, double now, double last, bool wrapped) {
    return marker.launchStep <= now + kPositionEpsilon ||
           (wrapped && last + kPositionEpsilon < marker.launchStep);
}

}  // namespace

// Empty when a hook is missing, playback is stopped or the position is unusable. Callers take that
// as nothing to wait for.
std::optional<double> SceneLauncher::CurrentSixteenth() const {
    const auto& engine = context_.engine;
    if (!engine.Has<&EngineHooks::isPlaying>() || !engine.Has<&EngineHooks::songPosition>() ||
        !engine.Call<&EngineHooks::isPlaying>()) {
        return std::nullopt;
    }
    const double sixteenth = engine.Call<&EngineHooks::songPosition>() * kSixteenthsPerQuarter;
    // Half the range of int leaves room for the callers' casts and for adding a grid step. NaN and
    // infinity are caught first, as casting them to int is undefined.
    if (!std::isfinite(sixteenth) || std::abs(sixteenth) > kLatestLaunchStep) {
        return std::nullopt;
    }
    return sixteenth;
}

int SceneLauncher::SceneLaunchGrid() const {
    return LaunchGridSixteenths(context_.document.sequencer.sceneLaunchResolution);
}

void SceneLauncher::MarkSceneLaunch(int scene, int launchStep) {
    // There is one scene marker, so a later launch replaces one that still waits.
    pendingScene_ = {true, scene, 0, launchStep, SceneLaunchGrid()};
    context_.feedback.Refresh(PanelId::Sequencer);
}

void SceneLauncher::LaunchScene(int scene) {
    auto& document = context_.document;
    if (!document.sequencerReady || scene < 0 ||
        scene >= static_cast<int>(document.sequencer.chordPresets.size())) {
        return;
    }
    const auto now = CurrentSixteenth();
    if (!context_.engine.Has<&EngineHooks::queueScene>() || !now) {
        editor_.SelectScene(scene, true);
        return;
    }
    const int unit = SceneLaunchGrid();
    // Strictly after the current position: on a grid of 16, a launch at 15.2 goes to 16, but one
    // at exactly 16 gives next 17, rest 1 and goes to 32.
    const int next = static_cast<int>(std::floor(*now)) + 1;
    // The remainder in C++ takes the sign of the dividend, so the second step makes it positive
    // for positions before the start. With unit 16, next -3 gives rest 13 and a launch at 0.
    const int rest = ((next % unit) + unit) % unit;
    const int launchStep = rest == 0 ? next : next - rest + unit;

    PatternSelection selection = document.selection;
    const auto indices = editor_.ScenePatternIndices(scene);
    // Tracks for which the scene gives no index keep the pattern they have now.
    for (std::size_t track = 0; track < std::min<std::size_t>(kMaxTracks, indices.size());
         ++track) {
        selection.patternIndex[track] = indices[track];
    }
    const auto record = CompileSelection(document, selection);
    if (AudioEngine* engine = context_.engine.Engine()) {
        // Named, the scene becomes current at the launch even when no editor is open then. A
        // restore on another thread may have replaced the song that the document holds.
        if (!engine->Sequencer.QueueSceneRecord(record, launchStep * kSixteenth, scene,
                                                document.SequencerSong())) {
            // No marker for a refused launch, or the editor would switch to a scene that the
            // engine never plays.
            return;
        }
    } else {
        context_.engine.Call<&EngineHooks::queueScene>(
            record.data(), static_cast<std::int32_t>(record.size()), launchStep * kSixteenth);
    }
    MarkSceneLaunch(scene, launchStep);
}

void SceneLauncher::LaunchTrackPattern(int pattern) {
    auto& document = context_.document;
    const int track = document.selectedTrack;
    if (!document.sequencerReady || track < 0 || track >= kMaxTracks) {
        return;
    }
    const int index = kPatternIndexRange.Clamp(pattern);
    if (auto& scenes = document.sequencer.chordPresets; !scenes.empty()) {
        // Scenes store patterns counted from 1, so index 4 is kept as 5. This is written before
        // the launch is queued and stays even if the engine refuses it.
        scenes[static_cast<std::size_t>(document.CurrentSceneIndex())]
            .patterns[static_cast<std::size_t>(track)] = index + 1;
    }
    const auto now = CurrentSixteenth();
    if (!context_.engine.Has<&EngineHooks::queueTrackPattern>() || !now) {
        editor_.SelectTrackPattern(track, index, true);
        return;
    }
    // The next sixteenth, whatever the pattern launch grid says.
    const int launchStep = static_cast<int>(std::floor(*now)) + 1;
    PatternSelection selection = document.selection;
    // Only this track's index changes; the others keep the current selection, as the record is
    // compiled for all tracks.
    selection.patternIndex[static_cast<std::size_t>(track)] = index;
    const auto record = CompileSelection(document, selection);
    if (AudioEngine* engine = context_.engine.Engine()) {
        // Named, the pattern becomes current at the launch even when no editor is open then.
        if (!engine->Sequencer.QueueTrackRecord(record, launchStep * kSixteenth, track, index,
                                                document.SequencerSong())) {
            return;
        }
    } else {
        context_.engine.Call<&EngineHooks::queueTrackPattern>(
            record.data(), static_cast<std::int32_t>(record.size()), launchStep * kSixteenth,
            static_cast<std::uint32_t>(track));
    }
    // The last value is the grid: 1, for a launch on the next sixteenth.
    pendingPattern_ = {true, index, track, launchStep, 1};
    context_.feedback.Refresh(PanelId::Sequencer);
}

void SceneLauncher::TakeNotifications() {
    auto& engine = context_.engine;
    if (!engine.Has<&EngineHooks::popNotification>()) {
        return;
    }
    for (;;) {
        // Starts as NaN, so that a position which the hook leaves unset fails the finite test
        // below and the scene is selected at once.
        double position = std::numeric_limits<double>::quiet_NaN();
        const auto scene = engine.Call<&EngineHooks::popNotification>(&position);
        if (scene == kNothingAvailable) {
            return;
        }
        const auto& document = context_.document;
        if (!document.sequencerReady || scene >= document.sequencer.chordPresets.size()) {
            // A scene that the document does not have is skipped, but the loop goes on to empty
            // the queue.
            continue;
        }
        const double launchStep = position * kSixteenthsPerQuarter;
        if (std::isfinite(launchStep) && std::abs(launchStep) <= kLatestLaunchStep) {
            // Rounded, not cut off: a position that floating-point error puts just below a step
            // must still give that step.
            MarkSceneLaunch(static_cast<int>(scene), static_cast<int>(std::lround(launchStep)));
        } else {
            // Nothing was queued: the engine switched at once, or not at all.
            editor_.SelectScene(static_cast<int>(scene), true);
        }
    }
}

void SceneLauncher::ResolvePendingLaunches() {
    if (!pendingScene_.active && !pendingPattern_.active) {
        // Forgets the last position, or the first check of a later launch could take an old,
        // higher one for a jump back.
        lastLaunchCheckValid_ = false;
        return;
    }
    // The engine has switched already; pushing gives it the same selection as its live pattern,
    // so that it keeps playing without a restart, and adds no undo step.
    const auto now = CurrentSixteenth();
    if (!now) {
        // Playback has stopped, so no launch point will be reached: whatever waits is followed
        // now.
        for (auto* marker : {&pendingScene_, &pendingPattern_}) {
            if (marker->active) {
                Follow(*marker, true);
            }
        }
        lastLaunchCheckValid_ = false;
        return;
    }
    const bool wrapped = lastLaunchCheckValid_ && lastLaunchCheckStep_ > *now + kPositionEpsilon;
    // The scene comes before the pattern: when both are due in one check, the track's pattern is
    // laid over the scene and not replaced by it.
    for (auto* marker : {&pendingScene_, &pendingPattern_}) {
        if (marker->active && PointPassed(*marker, *now, lastLaunchCheckStep_, wrapped)) {
            Follow(*marker, true);
        }
    }
    lastLaunchCheckStep_ = *now;
    lastLaunchCheckValid_ = true;
}

void SceneLauncher::HandOverQueuedLaunches() {
    // Notifications first: they may set a scene marker, which the next call can still follow if
    // its point has passed, before the markers are cleared below.
    TakeNotifications();
    ResolvePendingLaunches();
    lastLaunchCheckValid_ = false;
    // Those that still wait carry their scene or pattern in the engine, which makes it current at
    // the launch.
    pendingScene_ = {};
    pendingPattern_ = {};
}

void SceneLauncher::AdoptWaitingLaunch() {
    const auto& document = context_.document;
    const AudioEngine* engine = context_.engine.Engine();
    if (!engine || !document.sequencerReady) {
        return;
    }
    const auto waiting = engine->Sequencer.WaitingSceneLaunch();
    // std::ssize is signed, so the comparison with the signed scene number involves no conversion
    // to unsigned.
    if (!waiting || waiting->scene >= std::ssize(document.sequencer.chordPresets)) {
        return;
    }
    const double launchStep = waiting->position * kSixteenthsPerQuarter;
    if (std::isfinite(launchStep) && std::abs(launchStep) <= kLatestLaunchStep) {
        // Sets the marker only. The launch is already queued in the engine, and queueing it again
        // is not needed.
        MarkSceneLaunch(waiting->scene, static_cast<int>(std::lround(launchStep)));
    }
}

// Drops the markers without following them: the editor's selection stays as it is, and the
// engine's queue is not touched from here.
void SceneLauncher::ForgetQueuedLaunches() {
    pendingScene_ = {};
    pendingPattern_ = {};
    lastLaunchCheckValid_ = false;
    context_.feedback.Refresh(PanelId::Sequencer);
}

void SceneLauncher::Follow(LaunchMarker& marker, bool push) {
    // Cleared before the selection changes, so that code called from there no longer sees this
    // launch as waiting.
    const LaunchMarker followed = std::exchange(marker, LaunchMarker{});
    // The address tells the kinds apart, so callers must pass the member itself; a copy of the
    // scene marker would be taken for a pattern.
    if (&marker == &pendingScene_) {
        editor_.SelectScene(followed.launchIndex, push);
    } else {
        editor_.SelectTrackPattern(followed.launchTrack, followed.launchIndex, push);
    }
}

void SceneLauncher::ReportScene() {
    const auto& document = context_.document;
    if (!document.sequencerReady || !context_.engine.Has<&EngineHooks::reportScene>()) {
        return;
    }
    // Sent only when the scene differs from the last one reported, so repeated calls cost no
    // further reports.
    if (const int scene = document.CurrentSceneIndex(); scene != lastReportedScene_) {
        lastReportedScene_ = scene;
        context_.engine.Call<&EngineHooks::reportScene>(scene);
    }
}

}  // namespace kuv::vst3

#pragma once

#include <optional>

#include "ui/editor/actions/sequencer_editor.h"

namespace kuv::vst3 {

/// A launch that the engine has queued and the document has not followed yet.
struct LaunchMarker {
    bool active = false;
    int launchIndex = 0;  ///< The scene, or the pattern of a pattern launch.
    int launchTrack = 0;  ///< The track of a pattern launch.
    /// Where it launches, in sixteenths.
    int launchStep = 0;
    /// Sixteenths in one unit of the launch grid, at least 1.
    int stepDivisor = 1;
};

/// Launches scenes and patterns at the next point of the launch grid while the host plays, and
/// at once while it does not. The engine switches on the audio thread; once the launch point has
/// passed, the document follows, and the engine is given what it now plays as its live pattern,
/// so that a saved state, a later edit and the host's echo of the scene agree with what is heard.
/// User-interface thread only.
class SceneLauncher {
public:
    SceneLauncher(const ActionContext& context, SequencerEditor& editor)
        : context_{context}, editor_{editor} {}

    void LaunchScene(int scene);
    /// A pattern of the selected track, from the next sixteenth on.
    void LaunchTrackPattern(int pattern);

    /// Scenes that the engine launched by itself: a learned controller, automation.
    void TakeNotifications();
    /// Lets the document follow every launch whose point has passed, or at once when the
    /// transport has stopped.
    void ResolvePendingLaunches();
    /// Before the editor closes, so that a save with no editor names what is heard: the document
    /// follows the launches whose point has passed. A scene or a pattern that still waits is left
    /// to the engine, which makes it current at its launch, or not at all when the transport stops
    /// first.
    void HandOverQueuedLaunches();
    /// As the editor opens: shows, and follows at its point, the scene launch that waits in the
    /// engine, which an editor that has closed since may have queued.
    void AdoptWaitingLaunch();
    /// After a restored state, whose restore dropped the launches queued for the song before it:
    /// the document follows none of them.
    void ForgetQueuedLaunches();
    /// Tells the host which scene is current, when that changed.
    void ReportScene();

    [[nodiscard]] const LaunchMarker& PendingScene() const { return pendingScene_; }
    [[nodiscard]] const LaunchMarker& PendingPattern() const { return pendingPattern_; }
    /// The song position in sixteenths while the host plays.
    [[nodiscard]] std::optional<double> CurrentSixteenth() const;

private:
    [[nodiscard]] int SceneLaunchGrid() const;
    void MarkSceneLaunch(int scene, int launchStep);
    /// The document takes up the marked launch; with `push`, the engine is given it as well.
    void Follow(LaunchMarker& marker, bool push);

    ActionContext context_;
    SequencerEditor& editor_;
    LaunchMarker pendingScene_;
    LaunchMarker pendingPattern_;
    double lastLaunchCheckStep_ = 0.0;
    bool lastLaunchCheckValid_ = false;
    int lastReportedScene_ = -1;
};

}  // namespace kuv::vst3

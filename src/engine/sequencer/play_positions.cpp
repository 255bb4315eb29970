/*
 * Publishes the sequencer's position, bar phase and sounding notes as separate atomics for other
 * threads to read. Starting and stopping write the same fields, apart from the pattern start,
 * which stopping leaves alone. `playing` is written last when running and first when stopping.
 */
#include "engine/sequencer/play_positions.h"

#include <cmath>

namespace kuv {
namespace {

// Relaxed order makes each value whole but promises nothing about how it fits with the others.
constexpr auto kOrder = std::memory_order_relaxed;

void ShowTrack(PlayPositions::Track& track, std::int64_t step, const NoteBits& sounding) {
    track.step.store(step, kOrder);
    track.soundingNotesLow.store(sounding.front(), kOrder);
    track.soundingNotesHigh.store(sounding.back(), kOrder);
}

// `fmod` keeps the sign of the position: -1 in a bar of 4 gives -1, then 3, and so a phase of
// 0.75.
double PhaseInBar(double position, double bar) {
    const double remainder = std::fmod(position, bar);
    const double phase = (remainder < 0.0 ? remainder + bar : remainder) / bar;
    // A tiny negative remainder plus the bar can round up to the whole bar; that 1.0 becomes 0.
    return phase < 1.0 ? phase : 0.0;
}

}  // namespace

void PlayPositions::ShowRunning(const Schedule& schedule, double position, double bar,
                                const GeneratedNoteList& output) noexcept {
    const PatternSnapshot& pattern = schedule.PatternAt(position);
    const double start = schedule.LatestLaunchTime(position);
    for (int track = 0; track < kMaxTracks; ++track) {
        const double length = StepLength(pattern.tracks[track].resolution);
        // Both indices are on the track's own grid, so the step is 0 in the grid cell where the
        // latest launch lies.
        const std::int64_t step = GridIndex(position, length) - GridIndex(start, length);
        ShowTrack(tracks[track], track < pattern.trackCount ? step : kNotPlaying,
                  output.Sounding(track));
    }
    patternStart.store(start, kOrder);
    songPosition.store(position, kOrder);
    barLength.store(bar, kOrder);
    barPhase.store(PhaseInBar(position, bar), kOrder);
    // A reader that loads this with acquire and sees true also sees the values stored before it.
    playing.store(true, std::memory_order_release);
}

void PlayPositions::ShowStopped() noexcept {
    playing.store(false, kOrder);
    for (Track& track : tracks) {
        ShowTrack(track, kNotPlaying, {});
    }
    songPosition.store(0.0, kOrder);
    barLength.store(kDefaultBarLength, kOrder);
    barPhase.store(0.0, kOrder);
}

}  // namespace kuv

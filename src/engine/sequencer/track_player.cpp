/*
 * Plays one track block by block: Play turns the block's output span into pattern time, cuts it at
 * the schedule's changes and walks the steps of each piece in order. Each step is evaluated, its
 * controls go to the output list and its notes to the note slot, which also handles the note-offs.
 * `playedUntil_` joins one block to the next, and `catchUp_` asks the next piece to play the step
 * that is already under way.
 */
#include "engine/sequencer/track_player.h"

#include <algorithm>
#include <utility>

namespace kuv {
namespace {

// Far beyond any real block. It keeps an absurd tempo from stalling the audio thread.
constexpr std::int64_t kMaxStepsPerRange = 256;

}  // namespace

void TrackPlayer::Play(const Schedule& schedule, const PlaySpan& span, int offsetMs) noexcept {
    // A new offset setting moves the track against the host, so the old resume point is dropped
    // and playing starts from this block.
    if (std::exchange(offsetMs_, offsetMs) != offsetMs) {
        playedUntil_.reset();
    }
    offset_ = offsetMs * span.quartersPerMs;
    const double first = playedUntil_.value_or(span.from - offset_);
    // If the offset has grown by more than the block, the range is empty instead of running
    // backwards: resuming at 8.0 with an end at 7.9 plays nothing and stays at 8.0.
    const double end = std::max(span.to - offset_, first);
    playedUntil_ = end;

    notes_.EmitDueNoteOffs(span.from, span.from);
    double start = first;
    for (const ScheduledChange& change : schedule.Changes()) {
        // A change exactly at `end` is left to the next block, which resumes there.
        if (change.start < first || change.start >= end) {
            continue;
        }
        // Each piece asks for its pattern only once, so the old pattern must be played up to the
        // change first. Two changes at one time leave an empty piece between them, which is
        // skipped.
        EvaluateTrackRange(schedule, span, start, change.start);
        start = std::max(start, change.start);
        if ((change.trackMask & TrackBit(track_)) != 0) {
            notes_.EmitDueNoteOffs(change.start + offset_);
            notes_.FlushTrackNotes(change.start + offset_);
        }
        catchUp_ = catchUp_ || change.Restarts();
    }
    EvaluateTrackRange(schedule, span, start, end);
    notes_.EmitDueNoteOffs(span.to);
}

void TrackPlayer::Relocate() noexcept {
    playedUntil_.reset();
    catchUp_ = true;
}

void TrackPlayer::MoveBack(double quarters, double gridQuarters) noexcept {
    notes_.MoveBack(quarters);
    if (playedUntil_) {
        *playedUntil_ -= gridQuarters;
    }
}

// A tie waits for the track's next note, which a pattern without notes would never bring.
void TrackPlayer::ReleaseEndlessTie(const PatternSnapshot& pattern, double time) noexcept {
    if (notes_.IsTied() && !CanPlayNotes(pattern, track_)) {
        notes_.FlushTrackNotes(time + offset_);
    }
}

// No scheduled change lies within [from, to).
void TrackPlayer::EvaluateTrackRange(const Schedule& schedule, const PlaySpan& span, double from,
                                     double to) noexcept {
    if (to <= from) {
        return;
    }
    // Cleared only once the piece is known to have some length, so an empty piece passes the
    // request on to the next.
    const bool catchUp = std::exchange(catchUp_, false);
    const PatternSnapshot& pattern = schedule.PatternAt(from);
    ReleaseEndlessTie(pattern, from);
    if (track_ >= pattern.trackCount) {
        return;
    }
    const int resolution = pattern.tracks[track_].resolution;
    const double length = StepLength(resolution);
    // Lanes count from the step in which the pattern was launched: with steps of 0.25, a launch at
    // 8.0 gives origin 32, and grid step 35 is played as step 3.
    const std::int64_t origin = GridIndex(schedule.LatestLaunchTime(from), length);
    const auto timeOf = [&](std::int64_t step) {
        return SwingOffset(step, resolution, pattern.swingPercent) +
               static_cast<double>(step) * length;
    };

    // A late track reaches the pattern's start after the host: before it, it has nothing to play.
    if (const std::int64_t current = GridIndex(from, length);
        catchUp && current >= origin && timeOf(current) < from) {
        // Placed at `from`, as its own time has passed. A step due exactly at `from` is left to
        // the loop, so it does not sound twice.
        PlayStep(pattern, span, current - origin, from);
    }
    // Swing can carry a step that starts before `from` into the range, so the search begins
    // earlier by the largest swing. The time test in the loop drops the steps that fall outside.
    const std::int64_t first = std::max(GridIndex(from - kMaxSwingOffset, length), origin);
    const std::int64_t last = std::min(GridIndex(to, length), first + kMaxStepsPerRange);
    for (std::int64_t step = first; step <= last; ++step) {
        if (const double time = timeOf(step); time >= from && time < to) {
            PlayStep(pattern, span, step - origin, time);
        }
    }
}

void TrackPlayer::PlayStep(const PatternSnapshot& pattern, const PlaySpan& span, std::int64_t step,
                           double time) noexcept {
    const TrackSnapshot& track = pattern.tracks[track_];
    const double outputTime = time + offset_;
    notes_.EmitDueNoteOffs(outputTime);
    // A muted step ends the held notes and sends no controls either.
    if (track.mute) {
        notes_.FlushTrackNotes(outputTime);
        return;
    }
    const StepOutput output = EvaluateLaneStep(pattern, track_, step, span.barLength);
    for (const auto& control : output.controls) {
        if (control) {
            output_.Append({outputTime, track_, EngineEvent::Kind::Controller, track.midiChannel,
                            control->data1, control->data2});
        }
    }
    if (output.notes) {
        notes_.ScheduleStepNotes(*output.notes, outputTime, span.legatoOverlap);
    }
}

}  // namespace kuv

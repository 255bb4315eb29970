#include "engine/sequencer/sequencer_core.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kuv {
namespace {

using Kind = EngineEvent::Kind;

constexpr double kMsPerMinute = 60000.0;
constexpr double kLegatoOverlapFrames = 64.0;
// Hosts round their positions, so a block may start this far from where it should.
constexpr double kHostJitter = 0.001;

constexpr int kStatusKindBits = 0xF0;
constexpr int kStatusChannelBits = 0x0F;
constexpr int kNoteOffStatus = 0x80;
constexpr int kNoteOnStatus = 0x90;
constexpr int kControllerStatus = 0xB0;

std::optional<Kind> KindOf(const InjectedMidi& message) {
    switch (message.status & kStatusKindBits) {
        case kNoteOffStatus:
            return Kind::NoteOff;
        case kNoteOnStatus:
            return message.data2 == 0 ? Kind::NoteOff : Kind::NoteOn;
        case kControllerStatus:
            return Kind::Controller;
        default:
            return std::nullopt;
    }
}

// The multiple of `unit` that `value` is but for the host's rounding, if there is one.
std::optional<double> NearMultiple(double value, double unit) {
    const double multiple = std::round(value / unit) * unit;
    return std::abs(value - multiple) <= kHostJitter ? std::optional{multiple} : std::nullopt;
}

void AddLaneMasks(const PatternSnapshot& pattern, LaneMasks& masks) {
    constexpr IntRange kMaskableCodes{1, std::numeric_limits<LaneMasks::value_type>::digits};
    for (const TrackSnapshot& track : std::span{pattern.tracks}.first(pattern.trackCount)) {
        for (const int code : {track.controlATarget, track.controlBTarget}) {
            if (!track.mute && kMaskableCodes.Contains(code)) {
                masks[track.midiChannel] |= static_cast<std::uint16_t>(1 << (code - 1));
            }
        }
    }
}

// How far the earliest track plays ahead of the host.
double EarliestTrackLead(const TrackOffsetsMs& offsetsMs, double quartersPerMs) {
    return std::max(-std::ranges::min(offsetsMs) * quartersPerMs, 0.0);
}

// A launch that has begun counts too, or its first lane values would be reset at once.
LaneMasks LanesInUse(const Schedule& schedule, double playedUntil) {
    LaneMasks masks{};
    AddLaneMasks(schedule.PatternAt(kBlockStart), masks);
    for (const ScheduledChange& change : schedule.Changes()) {
        if (!change.Restarts() && change.start < playedUntil) {
            AddLaneMasks(*change.pattern, masks);
        }
    }
    return masks;
}

EngineEvent ToEngineEvent(const GeneratedNote& note, double blockStart, double quartersPerFrame,
                          int frames) {
    const double frame = quartersPerFrame > 0.0 ? (note.ppq - blockStart) / quartersPerFrame : 0.0;
    const double lastFrame = std::max(frames - 1, 0);
    return {.offset = frame > 0.0 ? static_cast<int>(std::lround(std::min(frame, lastFrame))) : 0,
            .kind = note.kind,
            .fromSequencer = true,
            .channel = static_cast<std::uint8_t>(note.channel),
            .data1 = static_cast<std::uint8_t>(note.data1),
            .value = static_cast<double>(note.data2) / kMaxMidiValue};
}

}  // namespace

void SequencerCore::Activate() noexcept {
    ResetSequencerRuntime();
    generated_.Clear();  // The sampler has no voices left that the note-offs could end.
}

void SequencerCore::RunSequencerBlock(const HostTransport& transport, double sampleRate, int frames,
                                      BlockEventList& events, LaneMasks& laneMasks) noexcept {
    const bool enabled = useSequencer_;
    BeginSequencerBlock();

    const double quartersPerFrame = transport.QuartersPerFrame(sampleRate);
    const double blockLength = std::max(frames, 0) * quartersPerFrame;
    const bool running = transport.state == HostTransport::State::Running &&
                         std::isfinite(transport.tempoBpm) &&
                         std::isfinite(transport.position + blockLength);
    if (running && enabled) {
        AdvanceSequencer(transport, blockLength, sampleRate);
    } else if (transport.state != HostTransport::State::Unknown) {
        StopSequencerTransport();
    }

    // A track that plays early has begun a launch before the host reaches it.
    const double earliestTrackAt =
        PlayedUntil() +
        (running ? EarliestTrackLead(LoadTrackOffsets(), transport.tempoBpm / kMsPerMinute) : 0.0);
    laneMasks = enabled ? LanesInUse(arrangement_.BuildSchedule(), earliestTrackAt) : LaneMasks{};
    for (const GeneratedNote& note : generated_.Notes()) {
        events.Append(ToEngineEvent(note, transport.position, quartersPerFrame, frames));
    }
    generated_.Clear();
}

std::optional<double> SequencerCore::LaunchScene(int scene) noexcept {
    const std::uint64_t song = song_.load();
    if (const InstalledScenes* installed = sceneInstalls_.Take()) {
        scenes_ = installed;
    }
    if (!positions_.playing || !scenes_ || !scenes_->launches[scene].armed) {
        return std::nullopt;
    }
    const double position = NextLaunchPosition(positions_.songPosition, scenes_->launchResolution);
    LaunchSlot launch = scenes_->launches[scene];
    launch.scene = scene;
    launch.song = song;
    sceneLaunches_.PublishFromAudioThread(launch, position);
    return position;
}

void SequencerCore::BeginSequencerBlock() noexcept {
    const PatternSnapshot* pattern = livePatterns_.Take();
    // Read after the pattern: a restore begins its song before it gives the song's pattern, which
    // must not go into a launch of the song before.
    if (const std::uint64_t song = song_.load(); song != blockSong_) {
        blockSong_ = song;
        arrangement_.ForgetEarlierSongs(song);
        ShowWaitingSceneLaunch();
    }
    if (pattern && arrangement_.SetLivePattern(*pattern, PlayedUntil())) {
        FlushTracks(kAllTracks);
    }
    FlushTracks(dirtyTracks_.exchange(0));
    if (resetRequested_.exchange(false)) {
        ResetSequencerRuntime();
    }
    while (const auto message = injectedMidi_.Pop()) {
        if (const auto kind = KindOf(*message)) {
            generated_.Append({kBlockStart, kNoTrack, *kind, message->status & kStatusChannelBits,
                               message->data1 & kMaxMidiValue, message->data2 & kMaxMidiValue});
        }
    }
}

void SequencerCore::AdvanceSequencer(const HostTransport& transport, double blockLength,
                                     double sampleRate) noexcept {
    const TrackOffsetsMs offsetsMs = LoadTrackOffsets();
    const double quartersPerMs = transport.tempoBpm / kMsPerMinute;
    const bool continues = std::abs(transport.position - PlayedUntil()) <= kHostJitter;
    const bool jumpedBack = !continues && transport.position < PlayedUntil();
    const BlockPlace place{
        .position = continues ? PlayedUntil() : transport.position,
        .barLength = transport.barLength > 0.0 ? transport.barLength : kDefaultBarLength,
        .lead = std::max(std::ranges::max(offsetsMs) * quartersPerMs, 0.0),
        .loopEnd = jumpedBack ? lastBlockEnd_ : std::nullopt,
    };

    arrangement_.TakeLaunches(sceneLaunches_, trackLaunches_, PlayedUntil(), blockSong_);
    arrangement_.CommitLaunches(place);
    ShowWaitingSceneLaunch();
    const bool restarted = arrangement_.FollowRestart(barRestart_, place, PlayedUntil());

    double from = place.position;
    if (!continues) {
        from = jumpedBack && !restarted ? LoopBack(place) : Relocate(place);
    }
    const double overlap = sampleRate > 0.0 ? kLegatoOverlapFrames / sampleRate *
                                                  transport.tempoBpm / kSecondsPerMinute
                                            : 0.0;
    const PlaySpan span{from, std::max(transport.position + blockLength, from), place.barLength,
                        quartersPerMs, std::max(overlap, kPositionEpsilon)};
    const Schedule schedule = arrangement_.BuildSchedule();
    for (int track = 0; track < kMaxTracks && span.to > span.from; ++track) {
        players_[track].Play(schedule, span, offsetsMs[track]);
    }
    lastBlockEnd_ = span.to;
    positions_.ShowRunning(schedule, transport.position, place.barLength, generated_);
}

double SequencerCore::Relocate(const BlockPlace& place) noexcept {
    for (TrackPlayer& player : players_) {
        player.Flush();
        player.Relocate();
    }
    const double bar = place.barLength;
    const double barLine =
        NearMultiple(place.position, bar).value_or(std::floor(place.position / bar) * bar);
    arrangement_.SetPatternStart(barLine);
    return std::max(barLine, place.position);
}

// The sequencer's time moves back with the host, so notes end and steps count as without the loop.
// A loop of whole bars or sixteenths is taken as exact, or the count would slip with each pass.
double SequencerCore::LoopBack(const BlockPlace& place) noexcept {
    // Erring on the long side keeps rounding from skipping a step at the loop's start.
    const double jump = *place.loopEnd - place.position + kPositionEpsilon;
    const double shift =
        NearMultiple(jump, place.barLength).value_or(NearMultiple(jump, kSixteenth).value_or(jump));
    const PatternSnapshot& pattern = arrangement_.BuildSchedule().PatternAt(place.position);
    arrangement_.MoveBack(shift);
    for (int track = 0; track < kMaxTracks; ++track) {
        // A step that was played just before the host wrapped is the one at the loop's start only
        // when the loop is a whole number of the track's steps; otherwise that one is still due.
        const double stepLength = StepLength(pattern.tracks[track].resolution);
        const double gridShift = NearMultiple(jump, stepLength).value_or(std::max(jump, shift));
        players_[track].MoveBack(shift, gridShift);
    }
    return *place.loopEnd - shift;
}

void SequencerCore::StopSequencerTransport() noexcept {
    if (lastBlockEnd_) {
        FlushTracks(kAllTracks);
        arrangement_.CancelLaunches(*lastBlockEnd_);
        ShowWaitingSceneLaunch();
        sceneLaunches_.Discard();
        trackLaunches_.Discard();
        lastBlockEnd_.reset();
    }
    positions_.ShowStopped();
}

void SequencerCore::ResetSequencerRuntime() noexcept {
    FlushTracks(kAllTracks);
    barRestart_.Set(false);
    arrangement_.CancelLaunches(PlayedUntil());
    ShowWaitingSceneLaunch();
    lastBlockEnd_.reset();
    positions_.ShowStopped();
}

void SequencerCore::ShowWaitingSceneLaunch() noexcept {
    const LaunchSlot& waiting = arrangement_.DueSceneLaunch();
    // The position first: a reader that sees the scene sees its position.
    waitingScenePosition_.store(waiting.launchPosition);
    waitingSceneSong_.store(waiting.song);
    waitingScene_.store(waiting.armed ? waiting.scene : LaunchSlot::kUnnamedScene);
}

std::optional<SceneAtPosition> SequencerCore::WaitingSceneLaunch() const noexcept {
    const std::int32_t scene = waitingScene_.load();
    // A block that began before a restore may show the launch that the restore dropped.
    if (scene == LaunchSlot::kUnnamedScene || waitingSceneSong_.load() != song_.load()) {
        return std::nullopt;
    }
    return SceneAtPosition{scene, waitingScenePosition_.load()};
}

void SequencerCore::FlushTracks(TrackMask tracks) noexcept {
    for (int track = 0; track < kMaxTracks; ++track) {
        if ((tracks & TrackBit(track)) != 0) {
            players_[track].Flush();
        }
    }
}

TrackOffsetsMs SequencerCore::LoadTrackOffsets() const noexcept {
    TrackOffsetsMs offsetsMs{};
    std::ranges::copy(trackOffsetsMs_, offsetsMs.begin());
    return offsetsMs;
}

}  // namespace kuv

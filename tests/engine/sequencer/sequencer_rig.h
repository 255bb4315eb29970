/*
 * Plays a sequencer without a real host and logs what it sends. A test builds a pattern, sets or
 * queues it, and moves the playhead on with `Block` or `PlayTo`; the queries then read the growing
 * log. The transport is open to tests, which stop it or move it between blocks, while the log's
 * frame count runs on regardless of such jumps.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <ostream>
#include <set>
#include <utility>
#include <vector>

#include "engine/sequencer/sequencer_core.h"

namespace kuv::test {

/// Sixteenths on every track, track k on channel k. Step s plays note `root` + s for half a step.
inline PatternSnapshot ScalePattern(int root, int trackCount = 1) {
    PatternSnapshot pattern;
    pattern.trackCount = trackCount;
    // The tracks beyond `trackCount` are filled as well, so raising the count later gives playable
    // ones.
    for (int index = 0; index < kMaxTracks; ++index) {
        TrackSnapshot& track = pattern.tracks[index];
        track.midiChannel = index;
        track.gateSteps.fill(1);
        // A fixed step states its note relative to a set root. That root is subtracted below so
        // that step 3 of a scale from 60 sounds as 63.
        track.fixSteps.fill(1);
        track.velocitySteps.fill(100);
        track.lengthSteps.fill(50);
        for (int step = 0; step < kMaxSteps; ++step) {
            track.stepNotes[step][0] = root + step - kFixedStepRootNote;
        }
    }
    return pattern;
}

/// The same with every note tied to the next.
inline PatternSnapshot TiedPattern(int root, int trackCount = 1) {
    PatternSnapshot pattern = ScalePattern(root, trackCount);
    for (TrackSnapshot& track : pattern.tracks) {
        track.tieSteps.fill(static_cast<int>(TieMode::Hold));
    }
    return pattern;
}

/// A message that the sequencer sent, at its frame since the rig was made.
struct Heard {
    // Counted from the first block on and not from the song position, so it keeps rising through
    // loops and stops.
    std::int64_t frame = 0;
    EngineEvent::Kind kind = EngineEvent::Kind::NoteOn;
    int data1 = 0;
    int data2 = 0;
    int channel = 0;

    bool operator==(const Heard&) const = default;
    // Lets a failed test print the message in readable form.
    friend std::ostream& operator<<(std::ostream& out, const Heard& heard) {
        return out << "{frame " << heard.frame << ", kind " << static_cast<int>(heard.kind) << ", "
                   << heard.data1 << ", " << heard.data2 << ", channel " << heard.channel << "}";
    }
};

/// A sequencer under a host that plays at 120 BPM, and a log of what it sends.
class SequencerRig {
public:
    /// At the default sample rate.
    static constexpr int kQuarterFrames = 24000;
    // A sixteenth: 6000 frames.
    static constexpr int kStepFrames = kQuarterFrames / 4;

    std::unique_ptr<SequencerCore> core = std::make_unique<SequencerCore>();
    HostTransport transport{HostTransport::State::Running, 120.0};
    double sampleRate = 48000.0;
    // Does not divide a step evenly: 6000 leaves 392 over, so the block borders fall at changing
    // places within the steps.
    int blockFrames = 701;
    // Kept between blocks, and handed to the sequencer anew with each one.
    LaneMasks laneMasks{};
    std::vector<Heard> heard;

    SequencerRig() = default;
    explicit SequencerRig(const PatternSnapshot& pattern) { SetLive(pattern); }

    void SetLive(const PatternSnapshot& pattern) const {
        core->SetLivePatternRecord(EncodePatternRecord(pattern));
    }
    void QueueScene(const PatternSnapshot& pattern, double position) const {
        core->QueueSceneRecord(EncodePatternRecord(pattern), position);
    }

    void Block(int frames) {
        events_->Clear();
        core->RunSequencerBlock(transport, sampleRate, frames, *events_, laneMasks);
        // The log relies on this order: tests read the first and last entries as the earliest and
        // latest.
        events_->SortByOffset();
        for (const EngineEvent& event : events_->Events()) {
            // Values from 0 to 1 return to the MIDI scale, so a velocity of 100 is logged as 100.
            // The offset counts from the block's start, so `frame_` moves on only after the loop.
            heard.push_back({frame_ + event.offset, event.kind, event.data1,
                             static_cast<int>(std::lround(event.value * 127)), event.channel});
        }
        frame_ += frames;
        // The position also moves while the transport is stopped; a test that loops sets it back
        // itself.
        transport.position += frames * QuartersPerFrame();
    }

    /// Plays up to a position of the host's timeline.
    void PlayTo(double position) {
        // The position must not lie behind the playhead. The rest is worked out anew before each
        // block and rounded to whole frames: from 0 to 0.1 it is 2400, played as three blocks of
        // 701 and one of 297.
        while (const auto left =
                   std::llround((position - transport.position) / QuartersPerFrame())) {
            Block(static_cast<int>(std::min<long long>(left, blockFrames)));
        }
    }

    [[nodiscard]] std::vector<Heard> All(EngineEvent::Kind kind, int channel = 0) const {
        std::vector<Heard> found;
        std::ranges::copy_if(heard, std::back_inserter(found), [&](const Heard& message) {
            return message.kind == kind && message.channel == channel;
        });
        return found;
    }

    /// The notes started on a channel, in order.
    [[nodiscard]] std::vector<int> Notes(int channel = 0) const {
        return OnsetField(&Heard::data1, channel);
    }
    [[nodiscard]] std::vector<int> Onsets(int channel = 0) const {
        return OnsetField(&Heard::frame, channel);
    }

    /// The channels and notes that have started and not ended.
    [[nodiscard]] std::set<std::pair<int, int>> Held() const {
        // A set, so a note started twice counts once and a single note-off ends it. A note-off
        // without a matching start changes nothing.
        std::set<std::pair<int, int>> held;
        for (const Heard& message : heard) {
            if (message.kind == EngineEvent::Kind::NoteOn) {
                held.emplace(message.channel, message.data1);
            } else if (message.kind == EngineEvent::Kind::NoteOff) {
                held.erase({message.channel, message.data1});
            }
        }
        return held;
    }

private:
    // At 120 BPM and 48 kHz this is 1 / 24000. It is computed on each call, so a test may change
    // the tempo or the rate between blocks.
    [[nodiscard]] double QuartersPerFrame() const { return transport.tempoBpm / 60 / sampleRate; }

    // A template because the frame and the note differ in type; both are narrowed to int for easy
    // comparison.
    template <typename Field>
    [[nodiscard]] std::vector<int> OnsetField(Field field, int channel) const {
        std::vector<int> values;
        for (const Heard& message : All(EngineEvent::Kind::NoteOn, channel)) {
            values.push_back(static_cast<int>(message.*field));
        }
        return values;
    }

    std::unique_ptr<BlockEventList> events_ = std::make_unique<BlockEventList>();
    std::int64_t frame_ = 0;
};

}  // namespace kuv::test

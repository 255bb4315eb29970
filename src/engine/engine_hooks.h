#pragma once

#include <cstdint>

#include "engine/limits.h"

namespace kuv {

/// Builds the current document text and returns its length in bytes.
using DocumentSizeFunction = std::int32_t (*)(void* context);
/// Copies at most `capacity` bytes of that text and returns their number.
using DocumentCopyFunction = std::int32_t (*)(void* context, std::uint8_t* out,
                                              std::int32_t capacity);

/// The engine's whole interface towards the user interface: its address, and plain functions that
/// take that address first. `MakeEngineHooks` fills a table; a copy stays valid as long as the
/// engine lives.
///
/// Hooks are for the user-interface thread and never wait for the audio thread: a request takes
/// effect at the next block, and a read-out may be one block old. Bad arguments are ignored or
/// answered with a neutral value; `popParamChange`, `takeRecording` and `popNotification` return
/// `kNothingAvailable` when nothing is waiting. Musical time is in quarter notes.
struct EngineHooks {
    void* engine = nullptr;

    /// Copies a mono sample into a slot.
    void (*loadSample)(void*, std::int32_t slot, const float* samples, std::int32_t count,
                       double sampleRate) = nullptr;
    /// Leaves a slot without a sample, so that it plays nothing until the next one is loaded.
    void (*clearSample)(void*, std::int32_t slot) = nullptr;
    /// Copies the slot parameter block; any count but 248 is ignored.
    void (*setSlotParams)(void*, const std::int32_t* block, std::int32_t count) = nullptr;
    /// One controller number per slot target, 0 for none; any count but 27 is ignored.
    void (*setMidiMappings)(void*, const std::uint32_t* controllers, std::int32_t count) = nullptr;
    /// False when there is no such slot or too many pad notes are waiting.
    bool (*padNoteOn)(void*, std::int32_t slot, std::int32_t note) = nullptr;
    bool (*padNoteOff)(void*, std::int32_t slot, std::int32_t note) = nullptr;
    /// Plays a range of a slot's sample once, at the preview level.
    void (*startAudition)(void*, std::int32_t slot, std::int32_t startFrame, std::int32_t endFrame,
                          std::int32_t gainDb) = nullptr;
    void (*stopAudition)(void*) = nullptr;
    /// 0..100.
    void (*setPreviewLevel)(void*, std::int32_t level) = nullptr;
    /// While on, every slot renders into the main output.
    void (*setBypassOutputs)(void*, std::int32_t on) = nullptr;
    void (*resetPitchBend)(void*) = nullptr;
    /// Mode 0 off, 1 input, 2 resample; level 0..100 with unity at 50; monitor 0..100.
    void (*setRecordInput)(void*, std::int32_t mode, std::int32_t level,
                           std::int32_t monitor) = nullptr;
    /// False when there is no such slot or too many record requests are waiting.
    bool (*startRecording)(void*, std::int32_t slot) = nullptr;
    bool (*stopRecording)(void*, std::int32_t slot) = nullptr;
    /// Moves everything the host plays to channel 0..15; -1 leaves the channels alone.
    void (*setMidiChannelOverride)(void*, std::int32_t channel) = nullptr;
    /// In dB; -96 when silent.
    float (*inputMeter)(void*) = nullptr;
    /// Bit k: a note is held for slot k, or was since the previous call.
    std::uint32_t (*takeActivityBits)(void*) = nullptr;
    /// The next slot value that the engine changed itself, packed as
    /// ((slot * 32 + target) << 12) | (value + 2048).
    std::uint32_t (*popParamChange)(void*) = nullptr;
    /// The next note event from the host; false when none is waiting.
    bool (*popMidiInput)(void*, std::uint8_t* status, std::uint8_t* data1,
                         std::uint8_t* data2) = nullptr;
    /// The same with the event's position, which is NaN without a running transport.
    bool (*popMidiInputTimed)(void*, std::uint8_t* status, std::uint8_t* data1, std::uint8_t* data2,
                              double* position) = nullptr;
    /// (counter << 16) | (channel << 8) | controller number; the counter makes a repeat visible.
    std::uint32_t (*lastController)(void*) = nullptr;
    /// What the control lanes add to a slot's control target, -100..100.
    std::int32_t (*liveModulation)(void*, std::uint32_t slot, std::int32_t code) = nullptr;
    /// Holds the finished take and returns its slot; nothing while another take is held.
    std::uint32_t (*takeRecording)(void*) = nullptr;
    /// Samples in the held take.
    std::int32_t (*recordingLength)(void*) = nullptr;
    /// Returns the number of samples copied.
    std::int32_t (*copyRecording)(void*, std::int16_t* out, std::int32_t capacity) = nullptr;
    void (*releaseRecording)(void*) = nullptr;
    /// True when the held take plays in its slot in the state of `generation` (see
    /// `stateGeneration`), to which it then belongs; false for a take that began in a state
    /// restored over since, which plays nowhere.
    bool (*recordingInSong)(void*, std::uint64_t generation) = nullptr;
    /// Samples in the longest possible take.
    std::int32_t (*recordCapacity)(void*) = nullptr;

    /// Replaces the stored document text, which from then on counts as holding every setting that
    /// the engine changed before `popParamChange` last ran out of changes. This hook, the next two
    /// and `setDocumentProvider` take the document mutex, so a document provider must not call
    /// them.
    void (*setStateBlob)(void*, const std::uint8_t* bytes, std::int32_t count) = nullptr;
    /// The same, but only while the state generation is still `generation`: false, and nothing
    /// replaced, once a restore has begun another, whose text is newer than this one.
    bool (*setStateBlobOfGeneration)(void*, const std::uint8_t* bytes, std::int32_t count,
                                     std::uint64_t generation) = nullptr;
    std::uint32_t (*stateBlobSize)(void*) = nullptr;
    /// Returns the number of bytes copied; writes no terminator.
    std::int32_t (*copyStateBlob)(void*, std::uint8_t* out, std::int32_t capacity) = nullptr;
    /// Counts the states that the host has restored.
    std::uint64_t (*stateGeneration)(void*) = nullptr;
    /// Who supplies fresh document text when the host saves; nulls clear it.
    void (*setDocumentProvider)(void*, void* context, DocumentSizeFunction size,
                                DocumentCopyFunction copy) = nullptr;

    /// Plays a pattern record from the next block on, and keeps it for the saved state.
    void (*setLivePattern)(void*, const std::uint32_t* words, std::uint32_t count) = nullptr;
    /// A change cancels pending launches and releases the sequencer's notes.
    void (*setUseSequencer)(void*, std::int32_t on) = nullptr;
    /// Releases every note that the sequencer holds.
    void (*requestResync)(void*) = nullptr;
    /// Releases the notes of track k for every bit k.
    void (*markTracksDirty)(void*, std::uint32_t tracks) = nullptr;
    /// Sends a note-on, note-off or controller message as if the sequencer had played it.
    void (*injectMidi)(void*, std::uint8_t status, std::uint8_t data1,
                       std::uint8_t data2) = nullptr;
    /// Steps since the pattern start; -1 when the track is not playing.
    std::int64_t (*trackStep)(void*, std::uint32_t track) = nullptr;
    /// Bit n: the track holds note n.
    std::uint64_t (*trackValueA)(void*, std::uint32_t track) = nullptr;
    /// Bit n: the track holds note 64 + n.
    std::uint64_t (*trackValueB)(void*, std::uint32_t track) = nullptr;
    /// The sequencer is on and the host's transport runs.
    bool (*isPlaying)(void*) = nullptr;
    /// Where the last block began.
    double (*songPosition)(void*) = nullptr;
    /// The position from which steps are counted.
    double (*patternStart)(void*) = nullptr;
    /// The part of the bar that has passed, 0..1.
    double (*barPhase)(void*) = nullptr;
    double (*barLength)(void*) = nullptr;
    /// Switches to a pattern record at a position, in place of any scene still waiting.
    void (*queueScene)(void*, const std::uint32_t* words, std::int32_t count,
                       double position) = nullptr;
    /// The same for a change of one track's pattern. The record carries all tracks.
    void (*queueTrackPattern)(void*, const std::uint32_t* words, std::int32_t count,
                              double position, std::uint32_t track) = nullptr;
    void (*cancelTrackLaunch)(void*) = nullptr;
    /// Asks for, or withdraws, a restart of all patterns at the next bar line.
    void (*requestBarRestart)(void*, std::int32_t on) = nullptr;
    bool (*barRestartPending)(void*) = nullptr;
    /// How many tracks, 1..6, are read from the pattern records that follow.
    void (*setTrackCount)(void*, std::int32_t count) = nullptr;
    /// Each track's output delay, -200..200 ms; tracks beyond `count` get none.
    void (*setTrackOffsets)(void*, const std::int32_t* offsetsMs, std::int32_t count) = nullptr;
    /// Compiles a sequencer document's text into the engine's eight scenes.
    void (*loadStepsJson)(void*, const char* text, std::int32_t length) = nullptr;
    /// The next scene that the host or a learned controller asked for. `position`, which may be
    /// null, receives where it launches, or NaN when nothing was launched.
    std::uint32_t (*popNotification)(void*, double* position) = nullptr;

    /// Tells the controller, on the calling thread, of an edit that the host should record.
    void (*reportSlotParam)(void*, std::int32_t slot, std::int32_t target,
                            std::int32_t value) = nullptr;
    void (*reportScene)(void*, std::int32_t scene) = nullptr;
    /// Asks the open editor to take this size in pixels.
    void (*reportEditorSize)(void*, double width, double height) = nullptr;
};

/// Fills in the address of an `AudioEngine` and every hook but `loadStepsJson`, which needs the
/// document layer. `MakeEngineHooks` is this plus that one.
void FillEngineHooks(EngineHooks& table, void* engine) noexcept;

}  // namespace kuv

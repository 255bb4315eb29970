/*
 * Connects a table of plain function pointers to one engine. Each hook that needs the engine casts
 * the opaque pointer back and forwards to the sampler, the sequencer or the engine's own members.
 * On the way in, pointer and count become a span; on the way out, an empty optional becomes false
 * or `kNothingAvailable`. The hooks for the document text share one mutex, which keeps the text
 * and its bookkeeping in step. Each fill function sets its own entries, so their order does not
 * matter.
 */
#include "engine/engine_hooks.h"

#include <algorithm>
#include <optional>
#include <span>

#include "engine/audio_engine.h"
#include "engine/copy_fitting.h"

namespace kuv {
namespace {

// The hooks' lambdas take the types of their arguments from the table.

AudioEngine& Engine(void* engine) {
    // The cast checks nothing: the pointer must be the address of an `AudioEngine` itself,
    // converted straight to `void*`.
    return *static_cast<AudioEngine*>(engine);
}

SamplerCore& Sampler(void* engine) {
    return Engine(engine).Sampler;
}

SequencerCore& Sequencer(void* engine) {
    return Engine(engine).Sequencer;
}

const PlayPositions& Positions(void* engine) {
    return Sequencer(engine).Positions();
}

// A track that does not exist reads like one that is not playing.
const PlayPositions::Track& TrackPosition(void* engine, std::uint32_t track) {
    // Static, because the function returns a reference that must outlive the call. Constant
    // initialization means that no call has to set it up.
    static constinit const PlayPositions::Track kIdle;
    // The index is unsigned, so a negative number passed by a caller wraps to a huge one and reads
    // as idle too.
    return track < kMaxTracks ? Positions(engine).tracks[track] : kIdle;
}

// Empty for a null pointer or a count below 1.
template <typename Value>
std::span<Value> SpanOf(Value* values, std::int64_t count) {
    // The sign is tested before the cast, since -1 as a `size_t` would be an enormous length. The
    // 64-bit parameter holds both the signed and the unsigned 32-bit counts of the hooks
    // unchanged.
    return values && count > 0 ? std::span{values, static_cast<std::size_t>(count)}
                               : std::span<Value>{};
}

// Nothing unless the values fill the array exactly.
template <typename Array>
std::optional<Array> ToArray(std::span<const typename Array::value_type> values) {
    Array array{};
    // A block that is too short or too long is refused whole, so no setting is taken from a
    // partial one. A null pointer arrives here as an empty span and fails the same test.
    if (values.size() != array.size()) {
        return std::nullopt;
    }
    std::ranges::copy(values, array.begin());
    return array;
}

template <typename Callback, typename... Arguments>
void CallIfSet(const Callback& callback, Arguments... arguments) {
    // A report made while no callback is set is dropped, not kept for later.
    if (callback) {
        callback(arguments...);
    }
}

bool PopMidiInput(void* engine, std::uint8_t* status, std::uint8_t* data1, std::uint8_t* data2,
                  double* position) {
    // Tested before the pop, so that a call with a missing pointer does not use up a note.
    if (!status || !data1 || !data2 || !position) {
        return false;
    }
    const auto note = Engine(engine).MidiMonitor.Pop();
    // When nothing is waiting, the caller's variables keep their old values, so only the return
    // value tells whether they are fresh.
    if (note) {
        *status = note->status;
        *data1 = note->note;
        *data2 = note->velocity;
        *position = note->position;
    }
    return note.has_value();
}

std::uint32_t PopNotification(void* engine, double* position) {
    const auto notice = Engine(engine).Notifications.Pop();
    if (!notice) {
        return kNothingAvailable;
    }
    // The notice is already off the queue here, so a caller that passes null cannot ask for its
    // position afterwards.
    if (position) {
        *position = notice->position;
    }
    return notice->scene;
}

void FillSamplerRequests(EngineHooks& table) {
    table.loadSample = [](void* engine, auto slot, auto* samples, auto count, auto sampleRate) {
        Sampler(engine).LoadSample(slot, SpanOf(samples, count), sampleRate);
    };
    table.clearSample = [](void* engine, auto slot) { Sampler(engine).ClearSample(slot); };
    table.setSlotParams = [](void* engine, auto* values, auto count) {
        if (const auto block = ToArray<SlotParamBlock>(SpanOf(values, count))) {
            Sampler(engine).SetSlotParams(*block);
        }
    };
    table.setMidiMappings = [](void* engine, auto* values, auto count) {
        if (const auto controllers = ToArray<LearnTable>(SpanOf(values, count))) {
            Sampler(engine).SetMidiMappings(*controllers);
        }
    };
    table.padNoteOn = [](void* engine, auto slot, auto note) {
        return Sampler(engine).PadNoteOn(slot, note);
    };
    table.padNoteOff = [](void* engine, auto slot, auto note) {
        return Sampler(engine).PadNoteOff(slot, note);
    };
    table.startAudition = [](void* engine, auto slot, auto startFrame, auto endFrame, auto gainDb) {
        Sampler(engine).StartAudition({slot, startFrame, endFrame, gainDb});
    };
    table.stopAudition = [](void* engine) { Sampler(engine).StopAudition(); };
    table.setPreviewLevel = [](void* engine, auto level) {
        Sampler(engine).SetPreviewLevel(level);
    };
    table.setBypassOutputs = [](void* engine, auto on) {
        Sampler(engine).SetBypassOutputs(on != 0);
    };
    table.resetPitchBend = [](void* engine) { Sampler(engine).ResetPitchBend(); };
    table.setMidiChannelOverride = [](void* engine, auto channel) {
        Engine(engine).ChannelOverride = channel;
    };
}

void FillSamplerReadOuts(EngineHooks& table) {
    table.takeActivityBits = [](void* engine) { return Sampler(engine).TakeActivityBits(); };
    table.popParamChange = [](void* engine) {
        return Sampler(engine).PopParamChange().value_or(kNothingAvailable);
    };
    table.popMidiInput = [](void* engine, auto* status, auto* data1, auto* data2) {
        // Stands in for the position that this hook does not report, because `PopMidiInput`
        // refuses a null pointer. Both hooks pop from the same queue, so a note read through one
        // is not seen by the other.
        double position = 0.0;
        return PopMidiInput(engine, status, data1, data2, &position);
    };
    table.popMidiInputTimed = PopMidiInput;
    table.lastController = [](void* engine) { return Sampler(engine).LastController(); };
    table.liveModulation = [](void* engine, auto slot, auto code) {
        return Sampler(engine).LiveModulationOf(static_cast<int>(slot), code);
    };
}

// For a finished take the caller goes through `takeRecording`, `recordingLength`, `copyRecording`
// and `releaseRecording` in that order. The length and the copy refer to the held take, and no
// other take can be fetched until it is released.
void FillRecordingHooks(EngineHooks& table) {
    table.setRecordInput = [](void* engine, auto mode, auto level, auto monitor) {
        Sampler(engine).SetRecordInput(mode, level, monitor);
    };
    table.startRecording = [](void* engine, auto slot) {
        return Sampler(engine).RequestRecordingStart(slot);
    };
    table.stopRecording = [](void* engine, auto slot) {
        return Sampler(engine).RequestRecordingStop(slot);
    };
    table.inputMeter = [](void* engine) { return Sampler(engine).InputMeterDb(); };
    table.takeRecording = [](void* engine) {
        const auto slot = Sampler(engine).Takes().Hold();
        // Tests whether there is a slot, not its number, so a take for slot 0 is still reported.
        return slot ? static_cast<std::uint32_t>(*slot) : kNothingAvailable;
    };
    table.recordingLength = [](void* engine) {
        return static_cast<std::int32_t>(Sampler(engine).Takes().HeldSamples().size());
    };
    table.copyRecording = [](void* engine, auto* out, auto capacity) {
        // A short buffer gets the start of the take: with 1000 samples held and room for 400, the
        // first 400 are copied and 400 is returned. A null buffer gives 0.
        return CopyFitting(Sampler(engine).Takes().HeldSamples(), SpanOf(out, capacity));
    };
    table.releaseRecording = [](void* engine) { Sampler(engine).Takes().Release(); };
    table.recordingInSong = [](void* engine, auto generation) {
        const TakeRecord* held = Sampler(engine).Takes().Held();
        return held && held->inSlot && held->song == generation;
    };
    table.recordCapacity = [](void*) { return kMaxTakeFrames; };
}

/// With the document mutex held.
void StoreBlob(AudioEngine& engine, std::span<const std::uint8_t> text) {
    // Does not lock by itself, so that a caller can make a test and the store under one lock. A
    // null pointer or a count below 1 leaves an empty document.
    engine.DocumentBlob.assign(text.begin(), text.end());
    engine.Changes.SettleRead();
}

void FillDocumentHooks(EngineHooks& table) {
    table.setStateBlob = [](void* engine, auto* bytes, auto count) {
        const std::lock_guard lock{Engine(engine).DocumentMutex};
        StoreBlob(Engine(engine), SpanOf(bytes, count));
    };
    table.setStateBlobOfGeneration = [](void* engine, auto* bytes, auto count, auto generation) {
        const std::lock_guard lock{Engine(engine).DocumentMutex};
        // Compared under the same lock as the store, so that no other holder of the mutex can come
        // between the two. Text made for generation 4 is refused once the count is 5.
        if (Engine(engine).StateGeneration.load() != generation) {
            return false;
        }
        StoreBlob(Engine(engine), SpanOf(bytes, count));
        return true;
    };
    table.stateBlobSize = [](void* engine) {
        const std::lock_guard lock{Engine(engine).DocumentMutex};
        // The lock ends with this call, so the text may change before `copyStateBlob` runs. The
        // caller should go by the number of bytes that the copy returns, not by this size.
        return static_cast<std::uint32_t>(Engine(engine).DocumentBlob.size());
    };
    table.copyStateBlob = [](void* engine, auto* out, auto capacity) {
        const std::lock_guard lock{Engine(engine).DocumentMutex};
        return CopyFitting(Engine(engine).DocumentBlob, SpanOf(out, capacity));
    };
    table.stateGeneration = [](void* engine) { return Engine(engine).StateGeneration.load(); };
    table.setDocumentProvider = [](void* engine, void* context, auto size, auto copy) {
        const std::lock_guard lock{Engine(engine).DocumentMutex};
        // The context and both functions change together under the lock, so whoever reads them
        // with the mutex held never pairs one provider's context with another's functions.
        Engine(engine).DocumentProvider = {context, size, copy};
    };
}

void FillSequencerRequests(EngineHooks& table) {
    table.setLivePattern = [](void* engine, auto* words, auto count) {
        Sequencer(engine).SetLivePatternRecord(SpanOf(words, count));
    };
    table.setUseSequencer = [](void* engine, auto on) {
        Sequencer(engine).SetUseSequencer(on != 0);
    };
    table.requestResync = [](void* engine) { Sequencer(engine).RequestResync(); };
    table.markTracksDirty = [](void* engine, auto tracks) {
        Sequencer(engine).MarkTracksDirty(tracks);
    };
    table.injectMidi = [](void* engine, auto status, auto data1, auto data2) {
        Sequencer(engine).InjectMidi({status, data1, data2});
    };
    table.queueScene = [](void* engine, auto* words, auto count, auto position) {
        Sequencer(engine).QueueSceneRecord(SpanOf(words, count), position);
    };
    table.queueTrackPattern = [](void* engine, auto* words, auto count, auto position, auto track) {
        Sequencer(engine).QueueTrackRecord(SpanOf(words, count), position, static_cast<int>(track));
    };
    table.cancelTrackLaunch = [](void* engine) { Sequencer(engine).CancelTrackLaunch(); };
    table.requestBarRestart = [](void* engine, auto on) {
        Sequencer(engine).RequestBarRestart(on != 0);
    };
    table.setTrackCount = [](void* engine, auto count) { Sequencer(engine).SetTrackCount(count); };
    table.setTrackOffsets = [](void* engine, auto* offsetsMs, auto count) {
        Sequencer(engine).SetTrackOffsets(SpanOf(offsetsMs, count));
    };
}

// Each hook loads a single value, so two calls in a row may straddle a block and return values
// that do not belong together.
void FillSequencerReadOuts(EngineHooks& table) {
    table.trackStep = [](void* engine, auto track) {
        return TrackPosition(engine, track).step.load();
    };
    table.trackValueA = [](void* engine, auto track) {
        // The 128 notes are split over two 64-bit words: note 60 is bit 60 here, and note 72 is
        // bit 8 of `trackValueB`.
        return TrackPosition(engine, track).soundingNotesLow.load();
    };
    table.trackValueB = [](void* engine, auto track) {
        return TrackPosition(engine, track).soundingNotesHigh.load();
    };
    table.isPlaying = [](void* engine) { return Positions(engine).playing.load(); };
    table.songPosition = [](void* engine) { return Positions(engine).songPosition.load(); };
    table.patternStart = [](void* engine) { return Positions(engine).patternStart.load(); };
    table.barPhase = [](void* engine) { return Positions(engine).barPhase.load(); };
    table.barLength = [](void* engine) { return Positions(engine).barLength.load(); };
    table.barRestartPending = [](void* engine) { return Sequencer(engine).BarRestartPending(); };
    table.popNotification = PopNotification;
}

// These hooks run the callback before they return instead of queueing a request for the next
// block.
void FillReportHooks(EngineHooks& table) {
    table.reportSlotParam = [](void* engine, auto slot, auto target, auto value) {
        CallIfSet(Engine(engine).SlotParamCallback, slot, target, value);
    };
    table.reportScene = [](void* engine, auto scene) {
        CallIfSet(Engine(engine).SceneCallback, scene);
    };
    table.reportEditorSize = [](void* engine, auto width, auto height) {
        CallIfSet(Engine(engine).EditorResizeCallback, width, height);
    };
}

}  // namespace

// Only stores the address and does not touch the engine, which the hooks first use when they are
// called.
void FillEngineHooks(EngineHooks& table, void* engine) noexcept {
    table.engine = engine;
    FillSamplerRequests(table);
    FillSamplerReadOuts(table);
    FillRecordingHooks(table);
    FillDocumentHooks(table);
    FillSequencerRequests(table);
    FillSequencerReadOuts(table);
    FillReportHooks(table);
}

}  // namespace kuv

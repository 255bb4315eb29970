#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "engine/block_events.h"
#include "engine/control_target.h"
#include "engine/handover/mailbox.h"
#include "engine/handover/report_ring.h"
#include "engine/handover/spsc_ring.h"
#include "engine/sample_buffers.h"
#include "engine/sampler/audio_buses.h"
#include "engine/sampler/audition.h"
#include "engine/sampler/midi_event_record.h"
#include "engine/sampler/record_input.h"
#include "engine/sampler/take_recorder.h"
#include "engine/setting_changes.h"
#include "engine/slot_param_block.h"
#include "engine/slot_target.h"

namespace kuv {

class VoiceBank;

/// The controller number that each `SlotTarget` has learned; 0 for none.
using LearnTable = std::array<std::uint32_t, kSlotTargetCount>;

/// The six slots with their voices, and everything through which they are played and recorded.
class SamplerCore {
public:
    /// Every setting that the sampler changes by itself is noted in `changes` too.
    explicit SamplerCore(SettingChanges& changes);
    ~SamplerCore();

    // Requests (sampler_requests.cpp). They take effect at the next block that renders, and one
    // with a bad argument is ignored. These four may come from any thread but the audio thread.

    /// Copies the sample. It cuts the slot's voices, and all of it becomes playable.
    void LoadSample(int slot, std::span<const float> samples, double sampleRate);
    /// Cuts the slot's voices and leaves it nothing to play, whatever its parameters say.
    void ClearSample(int slot);
    void SetSlotParams(const SlotParamBlock& block);
    void SetMidiMappings(const LearnTable& controllers);

    // Requests from the user-interface thread. False when there is no such slot or too many wait.

    bool PadNoteOn(int slot, int note) noexcept { return PushPadTrigger(slot, note, true); }
    bool PadNoteOff(int slot, int note) noexcept { return PushPadTrigger(slot, note, false); }
    bool RequestRecordingStart(int slot) noexcept { return PushRecordRequest(slot, true); }
    bool RequestRecordingStop(int slot) noexcept { return PushRecordRequest(slot, false); }
    void StartAudition(const AuditionRequest& request);
    void StopAudition() { auditionRequests_.Publish(std::nullopt); }
    /// 0..100.
    void SetPreviewLevel(int level) noexcept;
    void SetBypassOutputs(bool on) noexcept { bypassOutputs_ = on; }
    [[nodiscard]] bool BypassOutputs() const noexcept { return bypassOutputs_; }
    void ResetPitchBend() noexcept { ++pitchBendResets_; }
    /// See `RecordInput::Set`.
    void SetRecordInput(int mode, int level, int monitor) noexcept {
        recordInput_.Set(mode, level, monitor);
    }

    // Read-outs for the user-interface thread.

    [[nodiscard]] float InputMeterDb() const noexcept { return recordInput_.MeterDb(); }
    /// Bit k: a note is held for slot k, or was since the previous call.
    [[nodiscard]] std::uint32_t TakeActivityBits() noexcept {
        return collectedActivity_.exchange(0) | lastActivity_;
    }
    /// The next word of `PackParamChange`.
    [[nodiscard]] std::optional<std::uint32_t> PopParamChange() noexcept {
        const std::uint64_t noted = settingChanges_.Latest();
        const auto word = paramChanges_.Pop();
        if (!word) {
            settingChanges_.NoteReportsRead(noted);
        }
        return word;
    }
    /// Any thread.
    void DiscardParamChanges() noexcept { paramChanges_.Discard(); }
    /// Any thread but the audio thread, before the parameter block of a restored song is sent:
    /// what automation and learned controllers set up to change `number` of the setting changes,
    /// which the stored document has forgotten too, belongs to the song replaced and does not
    /// outlast that block. What they set since stays, as it does for the stored document.
    void ForgetValuesNotedUpTo(std::uint64_t number) noexcept {
        forgetUpTo_ = number;
        ++forgetRequests_;
    }
    /// (counter << 16) | (channel << 8) | controller number.
    [[nodiscard]] std::uint32_t LastController() const noexcept { return lastController_; }
    /// -100..100; 0 for what is no slot or no `ControlTarget`.
    [[nodiscard]] int LiveModulationOf(int slot, int code) const noexcept;
    [[nodiscard]] TakeHandOver& Takes() noexcept { return takes_; }

    // The songs that the host restores, numbered from 1 as they begin; 0 is the one played before
    // any. A take belongs to the song in which it began. One that ends after another song has
    // begun to replace it goes into no slot, since the restored song's samples are on their way.
    // Any thread but the audio thread.

    /// Before the first of the song's samples is sent.
    void BeginSong(std::uint64_t song) noexcept { songBegun_ = song; }
    /// After the last of them.
    void EndSong(std::uint64_t song) noexcept { songSent_.store(song, std::memory_order_release); }
    /// The latest song of which every sample has been sent.
    [[nodiscard]] std::uint64_t SongSent() const noexcept {
        return songSent_.load(std::memory_order_acquire);
    }

    // While no block is processed. Samples, parameters, mappings and the finished takes that wait
    // go on waiting. Each ends a running take as its pad's release would.

    void PrepareSampler(double sampleRate) noexcept;
    void DeactivateSampler() noexcept;
    /// For the instance's removal, which a host may begin without a deactivation.
    void EndTake() noexcept { StopRecording(); }

    // The audio thread's side (sampler_core.cpp, sampler_input.cpp).

    /// The sampler falls silent at the first intake after the host has stopped.
    void SetHostPlaying(bool playing) noexcept { hostPlaying_ = playing; }
    /// The next scene that a learned controller has asked for.
    [[nodiscard]] std::optional<int> PopSceneCommand() noexcept { return sceneCommands_.Pop(); }
    /// Forgets the values that a restore asked to forget since the last call. Before the host's
    /// parameters of a block are read, so that what the host sends with the first block after a
    /// restore counts, also a value that the engine had before it.
    void ServeForgetRequests() noexcept;
    /// Follows the transport and the control lanes, and installs the samples, parameters and
    /// mappings that wait. To be called before a block's first event and before each sub-block.
    void TakeInChanges(const LaneMasks& laneMasks) noexcept;
    /// Renders the frames between two events, in place of what the outputs held.
    void RenderSamplerBlock(const AudioBuses& buses, int frames) noexcept;

    void HandleMidiEvent(const MidiEventRecord& event, bool fromHost) noexcept;
    /// Sets a slot parameter for the host's automation; `value` is in the target's range.
    void SetHostValue(int slot, SlotTarget target, std::int32_t value) noexcept;
    void SetLiveModulation(int channel, ControlTarget target, int value) noexcept;
    /// As if every sustain pedal had come up, but unseen by MIDI learn.
    void LiftPedals() noexcept;

private:
    /// A parameter block does not undo what was set less than this long ago, because the editor
    /// may have built it before it heard of the change.
    static constexpr double kRecentSeconds = 2.0;

    struct PadTrigger {
        int slot = 0;
        int note = 0;
        bool on = false;
    };
    struct RecordRequest {
        int slot = 0;
        bool start = false;
    };
    /// `noted`: the number of the setting change that it made or, for a value that changes
    /// nothing, of the latest change when it came, so that every restore after it forgets it.
    struct HostValue {
        std::uint64_t frame = 0;
        std::int32_t value = 0;
        std::uint64_t noted = 0;
    };
    struct LearnedValue {
        std::uint64_t frame = 0;
        int channel = 0;
        int controllerValue = 0;
        std::uint64_t noted = 0;
    };
    template <typename Value>
    using ByTarget = std::array<std::optional<Value>, kSlotTargetCount>;
    using ParamChangeRing = ReportRing<std::uint32_t, 1023, kSlotCount * kSlotTargetCount>;
    using CommandRing = SpscRing<int, 7>;
    using PadTriggerRing = SpscRing<PadTrigger, 127>;
    using RecordRequestRing = SpscRing<RecordRequest, 127>;

    bool PushPadTrigger(int slot, int note, bool on) noexcept;
    bool PushRecordRequest(int slot, bool start) noexcept;

    void DropRequests() noexcept;
    void InstallSample(int slot, const FloatSampleBuffer& sample) noexcept;
    void PlayPads() noexcept;
    void ServeAuditionRequest() noexcept;
    void ServeRecordRequests(RecordMode mode) noexcept;
    /// Records and meters a signal, of which null is silence.
    void Listen(const float* signal, float gain, int frames) noexcept;
    /// Ends the take, installs it as its slot's sample and hands it to the user interface.
    void StopRecording() noexcept;
    void ReportActivity() noexcept;

    void HandleController(const MidiEventRecord& event, bool fromHost) noexcept;
    void ReportController(int channel, int controller) noexcept;
    void RequestLearnedScene(int controller, int value) noexcept;
    void ApplyLearnedCc(int channel, int controller, int value) noexcept;
    /// The number of the latest setting change that it made; 0 for none.
    std::uint64_t ApplyLearnedValue(SlotTarget target, const LearnedValue& learned) noexcept;
    void ApplySlotParamBlock(const SlotParamBlock& block) noexcept;
    /// Tells the editor and the stored document when that changes the setting. The number of the
    /// setting change; 0 when the setting stays.
    std::uint64_t ChangeSlotParam(int slot, SlotTarget target, std::int32_t value) noexcept;
    /// A value's `noted`, given the number of the change that it made; see `HostValue`.
    [[nodiscard]] std::uint64_t NotedOrLatest(std::uint64_t noted) const noexcept;
    [[nodiscard]] bool IsRecent(std::uint64_t frame) const noexcept;

    // Towards the audio thread.
    std::array<Mailbox<FloatSampleBuffer>, kSlotCount> samples_;
    Mailbox<SlotParamBlock> paramBlocks_;
    Mailbox<LearnTable> learnTables_;
    Mailbox<std::optional<AuditionRequest>> auditionRequests_;  ///< Nothing means stop.
    PadTriggerRing padTriggers_;
    RecordRequestRing recordRequests_;
    RecordInput recordInput_;
    std::atomic<float> previewLevel_{1.0F};
    std::atomic<bool> bypassOutputs_{false};
    std::atomic<std::uint32_t> pitchBendResets_{0};
    std::atomic<std::uint64_t> forgetUpTo_{0};
    /// Counts the calls of `ForgetValuesNotedUpTo`, each of which forgets, whatever its number.
    std::atomic<std::uint64_t> forgetRequests_{0};
    std::atomic<std::uint64_t> songBegun_{0};
    /// The latest song of which every sample has been sent.
    std::atomic<std::uint64_t> songSent_{0};

    // Towards the user interface.
    ParamChangeRing paramChanges_;
    SettingChanges& settingChanges_;
    TakeHandOver takes_;
    std::atomic<std::uint32_t> lastController_{0};
    std::atomic<std::uint32_t> lastActivity_{0};
    std::atomic<std::uint32_t> collectedActivity_{0};

    // The audio thread's own.
    std::unique_ptr<VoiceBank> bank_;
    Audition audition_;
    TakeRecorder recorder_;
    CommandRing sceneCommands_;
    LearnTable learnTable_{};
    ByTarget<LearnedValue> learnedValues_{};
    std::array<ByTarget<HostValue>, kSlotCount> hostValues_{};
    /// As the host gave it, which may be unusable.
    double sampleRate_ = kDefaultSampleRate;
    std::uint64_t frameCounter_ = 0;
    std::uint32_t pitchBendResetsSeen_ = 0;
    std::uint64_t forgetRequestsServed_ = 0;
    /// The latest song whose samples were taken in.
    std::uint64_t songTakenIn_ = 0;
    bool hostPlaying_ = false;
    bool hostWasPlaying_ = false;
};

}  // namespace kuv

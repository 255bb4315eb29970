#pragma once

#include <mutex>
#include <vector>

#include <pluginterfaces/vst/ivstevents.h>
#include <pluginterfaces/vst/ivstprocesscontext.h>
#include <public.sdk/source/vst/hosting/eventlist.h>
#include <public.sdk/source/vst/hosting/parameterchanges.h>
#include <public.sdk/source/vst/hosting/processdata.h>

#include "host/plugin_instance.h"

namespace kuv::host {

struct StereoAudio {
    std::vector<float> left;
    std::vector<float> right;

    bool operator==(const StereoAudio&) const = default;
};

/// What the output buses gave; the main bus is the first.
using BusAudio = std::vector<StereoAudio>;

struct Transport {
    bool playing = false;
    double tempoBpm = 120.0;
    double positionQuarters = 0.0;  ///< Moves on while playing. The time signature is 4/4.
};

/// Keeps an instance active for as long as it lives, and plays it as a host's audio thread does,
/// passing the controller's edits on to the processor. One thread at a time renders; any thread
/// may call the rest. What is sent arrives in the next block, at frame `offset` of it.
class Player {
public:
    explicit Player(PluginInstance& instance, double sampleRateHz = 48000.0, int blockFrames = 512);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    void NoteOn(int channel, int note, float velocity = 1.0f, int offset = 0);
    void NoteOff(int channel, int note, int offset = 0);
    void SetParameter(Steinberg::Vst::ParamID id, double normalized, int offset = 0);
    /// A MIDI controller, through the parameter that the plug-in assigns to it. Value 0..127.
    void SendController(int channel, int controller, int value, int offset = 0);
    /// What the audio input hears from the next block on, before it falls silent again.
    void FeedInput(std::vector<float> samples);

    void SetTransport(const Transport& transport);
    [[nodiscard]] Transport GetTransport() const;

    [[nodiscard]] double SampleRateHz() const { return sampleRateHz_; }
    [[nodiscard]] int BlockFrames() const { return blockFrames_; }

    /// Processes whole blocks and, for the rest, a shorter one.
    BusAudio Render(int frames);

private:
    struct ParameterPoint {
        Steinberg::Vst::ParamID id;
        double normalized;
        int offset;
    };

    void Send(const Steinberg::Vst::Event& event);
    void PrepareBlock(int frames);
    void PrepareInput(int frames);
    void PrepareTransport(int frames);

    PluginInstance& instance_;
    Steinberg::IPtr<Steinberg::Vst::IAudioProcessor> processor_;
    double sampleRateHz_;
    int blockFrames_;

    Steinberg::Vst::HostProcessData data_;
    Steinberg::Vst::ProcessContext context_{};
    Steinberg::Vst::EventList events_;
    Steinberg::Vst::ParameterChanges parameterChanges_;

    mutable std::mutex mutex_;  ///< Guards the members below.
    std::vector<Steinberg::Vst::Event> pendingEvents_;
    std::vector<ParameterPoint> pendingPoints_;
    std::vector<float> input_;
    std::size_t inputFramesHeard_ = 0;
    Transport transport_;
};

}  // namespace kuv::host

#pragma once

#include <array>
#include <vector>

#include <fluidsynth.h>

#include "voice_load.h"

namespace kuv::bench {

/// How the yardstick is set up: its interpolation, and whether its high-pass runs besides its
/// low-pass.
struct YardstickSettings {
    int interpolation = FLUID_INTERP_LINEAR;
    bool highPass = false;
    /// Both are ignored unless `highPass`.
    double lowPassHz = 0.0;
    double highPassHz = 0.0;
};

/// FluidSynth, playing the load: the constructor starts its 36 voices, which loop for ever.
class Yardstick {
public:
    explicit Yardstick(const YardstickSettings& settings);
    ~Yardstick();
    Yardstick(const Yardstick&) = delete;
    Yardstick& operator=(const Yardstick&) = delete;

    void RenderBlock();
    [[nodiscard]] int ActiveVoices() const { return fluid_synth_get_active_voice_count(synth_); }
    /// Of the last block's left channel.
    [[nodiscard]] double MeanSquare() const;

private:
    static int NoteOn(fluid_preset_t* preset, fluid_synth_t* synth, int channel, int key,
                      int velocity);

    YardstickSettings settings_;
    std::vector<short> pcm_;
    fluid_settings_t* fluidSettings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    fluid_sample_t* sample_ = nullptr;
    std::array<float, kBlockFrames> left_{};
    std::array<float, kBlockFrames> right_{};
};

}  // namespace kuv::bench

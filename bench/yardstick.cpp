/*
 * Plays a steady load of looping voices through FluidSynth and measures what comes out. The
 * constructor builds a sound font in memory, one preset around one sample, and starts the voices
 * with note-ons. FluidSynth answers a note-on by calling `NoteOn`, which finds the object through
 * the preset's data pointer. `RenderBlock` then fills the two channel buffers, and `MeanSquare`
 * reads the left one.
 */
#include "yardstick.h"

#include <cmath>
#include <numeric>
#include <stdexcept>

#include "engine/limits.h"

namespace kuv::bench {
namespace {

// More than the 36 voices of the load, so that FluidSynth need not steal one for another.
constexpr int kPolyphony = 64;

/// FluidSynth's absolute cents: 0 is 8.176 Hz.
double CentsOf(double hz) {
    constexpr double kZeroCentsHz = 8.175798915643707;
    // An octave is 1200 cents: 440 Hz lies 5.75 octaves above the zero, which gives 6900.
    return 1200.0 * std::log2(hz / kZeroCentsHz);
}

const char* PresetName(fluid_preset_t*) {
    return "load";
}
int Zero(fluid_preset_t*) {
    return 0;
}
const char* SfontName(fluid_sfont_t*) {
    return "load";
}
fluid_preset_t* OnlyPreset(fluid_sfont_t* sfont, int, int) {
    return static_cast<fluid_preset_t*>(fluid_sfont_get_data(sfont));
}
/// The sound font's own free takes the preset with it.
void KeepPreset(fluid_preset_t*) {}
int FreeSfont(fluid_sfont_t* sfont) {
    // The preset goes first, since the pointer to it is read from the sound font.
    delete_fluid_preset(static_cast<fluid_preset_t*>(fluid_sfont_get_data(sfont)));
    return delete_fluid_sfont(sfont);
}

void Check(bool ok, const char* what) {
    if (!ok) {
        throw std::runtime_error(what);
    }
}

}  // namespace

Yardstick::Yardstick(const YardstickSettings& settings) : settings_{settings} {
    fluidSettings_ = new_fluid_settings();
    fluid_settings_setnum(fluidSettings_, "synth.sample-rate", kRenderRate);
    fluid_settings_setint(fluidSettings_, "synth.reverb.active", 0);
    fluid_settings_setint(fluidSettings_, "synth.chorus.active", 0);
    fluid_settings_setint(fluidSettings_, "synth.polyphony", kPolyphony);
    // With one core FluidSynth starts no extra rendering threads, so the work stays on the thread
    // that calls `RenderBlock`.
    fluid_settings_setint(fluidSettings_, "synth.cpu-cores", 1);
    synth_ = new_fluid_synth(fluidSettings_);
    Check(synth_ != nullptr, "FluidSynth did not start");
    if (settings.highPass) {
        fluid_synth_set_custom_filter(synth_, FLUID_IIR_HIGHPASS, 0);
    }

    const std::vector<std::int16_t> pcm = LoadSample16();
    pcm_.assign(pcm.begin(), pcm.end());
    sample_ = new_fluid_sample();
    const auto frames = static_cast<unsigned>(pcm_.size());
    Check(fluid_sample_set_sound_data(sample_, pcm_.data(), nullptr, frames, kLoadSampleRate, 1) ==
              FLUID_OK,
          "FluidSynth did not take the sample");
    fluid_sample_set_loop(sample_, 0, frames);
    fluid_sample_set_pitch(sample_, kLoadRootKey, 0);

    fluid_sfont_t* sfont = new_fluid_sfont(SfontName, OnlyPreset, nullptr, nullptr, FreeSfont);
    fluid_preset_t* preset = new_fluid_preset(sfont, PresetName, Zero, Zero, NoteOn, KeepPreset);
    // `NoteOn` reads the settings and the sample through this pointer, so the object must not move
    // while the synth lives.
    fluid_preset_set_data(preset, this);
    fluid_sfont_set_data(sfont, preset);
    // Once added, the sound font belongs to the synth, which frees it through `FreeSfont`.
    const int sfontId = fluid_synth_add_sfont(synth_, sfont);
    Check(sfontId != FLUID_FAILED, "FluidSynth did not take the sound font");

    // Channel -1 means all channels.
    fluid_synth_set_interp_method(synth_, -1, settings.interpolation);
    for (int voice = 0; voice < kLoadVoices; ++voice) {
        const int channel = voice / kVoicesPerSlot;
        fluid_synth_program_select(synth_, channel, sfontId, 0, 0);
        fluid_synth_noteon(synth_, channel, LoadNote(voice), kMaxMidiValue);
    }
}

Yardstick::~Yardstick() {
    // The synth goes first: its voices play the sample, and it was built on the settings.
    delete_fluid_synth(synth_);
    delete_fluid_sample(sample_);
    delete_fluid_settings(fluidSettings_);
}

void Yardstick::RenderBlock() {
    left_.fill(0.0F);
    right_.fill(0.0F);
    fluid_synth_write_float(synth_, kBlockFrames, left_.data(), 0, 1, right_.data(), 0, 1);
}

double Yardstick::MeanSquare() const {
    // The 0.0 makes the sum a double; a constant level of 0.5 gives 0.25.
    return std::inner_product(left_.begin(), left_.end(), left_.begin(), 0.0) / kBlockFrames;
}

int Yardstick::NoteOn(fluid_preset_t* preset, fluid_synth_t* synth, int channel, int key,
                      int velocity) {
    const auto& self = *static_cast<const Yardstick*>(fluid_preset_get_data(preset));
    fluid_voice_t* voice = fluid_synth_alloc_voice(synth, self.sample_, channel, key, velocity);
    if (!voice) {
        return FLUID_FAILED;
    }
    // Without the loop a voice would end with the sample, and the load would shrink during the
    // measurement.
    constexpr float kLoopsForEver = 1.0F;
    fluid_voice_gen_set(voice, GEN_SAMPLEMODE, kLoopsForEver);
    if (self.settings_.highPass) {
        fluid_voice_gen_set(voice, GEN_FILTERFC,
                            static_cast<float>(CentsOf(self.settings_.lowPassHz)));
        fluid_voice_gen_set(voice, GEN_CUSTOM_FILTERFC,
                            static_cast<float>(CentsOf(self.settings_.highPassHz)));
    }
    fluid_synth_start_voice(synth, voice);
    return FLUID_OK;
}

}  // namespace kuv::bench

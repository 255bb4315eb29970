/*
 * Builds the heavy state from generated tones: each slot's tone is encoded as a WAV, and the
 * preset is written as JSON text together with a default sequencer. Only the text is kept between
 * calls; the preset and the byte count are worked out anew each time.
 */
#include "state_document.h"

#include <cmath>
#include <numbers>

#include "document/combined_document.h"
#include "document/wav.h"

namespace kuv::bench {
namespace {

std::vector<std::int16_t> Tone(int slot) {
    constexpr double kLowestHz = 110.0;
    constexpr double kAmplitude = 16000.0;
    // Six slots get 110, 220 and so on up to 660 Hz.
    const double hz = kLowestHz * (slot + 1);
    std::vector<std::int16_t> tone(kStateSampleSeconds * kStateSampleRate);
    for (std::size_t frame = 0; frame < tone.size(); ++frame) {
        const double turns = hz * static_cast<double>(frame) / kStateSampleRate;
        tone[frame] = static_cast<std::int16_t>(
            std::lround(kAmplitude * std::sin(2.0 * std::numbers::pi * turns)));
    }
    return tone;
}

}  // namespace

PresetDocument HeavyPreset() {
    PresetDocument preset = MakeInitialPreset();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const std::vector<std::int16_t> tone = Tone(slot);
        SlotPreset& record = preset.slots[slot];
        record.sample_data = EncodeWav16(tone, kStateSampleRate);
        // Counted in frames, not bytes: 30 * 48000 = 1,440,000.
        record.sample_length_smpl = record.sample_end_smpl = static_cast<int>(tone.size());
    }
    return preset;
}

std::string DocumentText(const PresetDocument& preset) {
    const SequencerDocument sequencer = MakeDefaultSequencerDocument();
    return BuildDocumentJson(preset, "", &sequencer, std::nullopt, true);
}

const std::string& HeavyText() {
    // The first call pays for all the building; the reference stays valid until the program ends.
    static const std::string text = DocumentText(HeavyPreset());
    return text;
}

std::uint64_t HeavyWavBytes() {
    std::uint64_t bytes = 0;
    for (const SlotPreset& slot : HeavyPreset().slots) {
        bytes += slot.sample_data.size();
    }
    return bytes;
}

}  // namespace kuv::bench

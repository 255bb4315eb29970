#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "document/bytes.h"
#include "document/combined_document.h"
#include "document/sample_text_spans.h"
#include "document/sequencer_document.h"
#include "document/wav.h"

namespace kuv::test {

/// A song whose slot 1 holds a short constant sample called "Kick", and nothing else but this
/// sequencer document.
inline std::string PresetWithASample(const SequencerDocument& sequencer, bool useSequencer) {
    constexpr int kFrames = 4800;
    PresetDocument preset = MakeInitialPreset();
    preset.preset_name = "With a sample";
    SlotPreset& slot = preset.slots[0];
    slot.sample_data = EncodeWav16(std::vector<std::int16_t>(kFrames, 8000), 48000);
    slot.sample_length_smpl = slot.sample_end_smpl = kFrames;
    slot.display_file_name = "Kick";
    return BuildDocumentJson(preset, "", &sequencer, std::nullopt, useSequencer);
}

inline std::string PresetWithASample(bool useSequencer = false) {
    return PresetWithASample(MakeDefaultSequencerDocument(), useSequencer);
}

/// The song with the text of slot `slot`'s sample, between its quotes, replaced by `text`.
inline std::string WithSampleText(std::string song, int slot, std::string_view text) {
    if (const auto span = FindSampleTexts(song)[static_cast<std::size_t>(slot)]) {
        song.replace(span->offset, span->size, text);
    }
    return song;
}

/// The document text of a processor's state chunk.
inline std::string DocumentTextOf(const std::string& chunk) {
    constexpr std::size_t kHeaderBytes = 8;
    const auto size = ReadLittleEndian<std::uint32_t>(AsBytes(chunk), kHeaderBytes);
    return chunk.substr(kHeaderBytes + sizeof size, size);
}

}  // namespace kuv::test

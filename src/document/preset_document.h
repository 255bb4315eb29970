#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "document/shared_bytes.h"
#include "engine/slot_param_block.h"

namespace kuv {

inline constexpr IntRange kRecInputModeRange{0, 2};

/// A slot's settings together with its sample. Copies share the sample's bytes.
struct SlotPreset : SlotParamRecord {
    /// From `GenerateId`, anew whenever the slot gets other audio. Files may lack it.
    std::string sample_id;
    /// Where the sample was loaded from; empty for a recorded take.
    std::string sample_path;
    std::string source_folder_id;  ///< Only carried through reading and writing.
    std::string source_file_name;
    std::string display_file_name;
    /// A complete mono 16-bit WAV file, unchecked; empty when the slot has no sample.
    SharedBytes sample_data;

    bool operator==(const SlotPreset&) const = default;
};

/// The sampler's half of the document. Copying it costs the same with samples as without.
struct PresetDocument {
    MappingMode mode = MappingMode::Channel;
    std::int32_t master_output_db = 0;
    std::string preset_name = "New Preset";
    std::array<SlotPreset, kSlotCount> slots{};
    /// 0 off, 1 the sampling input, 2 the main output.
    std::int32_t rec_input_mode = 0;
    std::int32_t rec_input_gain = 0;     ///< 0..100.
    std::int32_t rec_monitor_level = 0;  ///< 0..100.
    /// The `library_id` of the theme that goes with the document; empty for none.
    std::string theme_id;
    std::string saved_by;  ///< Written for the file format's sake, and never read.

    bool operator==(const PresetDocument&) const = default;
};

/// An empty slot with the channel and the key that `slot` (0..5) has in a new document.
[[nodiscard]] SlotPreset MakeInitialSlot(int slot);

/// The name given to the slot's sample, or else that of its file. Empty when there is neither.
[[nodiscard]] std::string SampleName(const SlotPreset& slot);

/// A new document, as read from a preset that says nothing: channels 1..6 and keys 60..65.
[[nodiscard]] PresetDocument MakeInitialPreset();

/// The document's settings as the engine takes them.
[[nodiscard]] SlotParamBlock PackSlotParams(const PresetDocument& preset) noexcept;

/// True when every slot of `a` shares its sample with the same slot of `b`. Looks at no byte.
[[nodiscard]] bool SharesAllSamples(const PresetDocument& a, const PresetDocument& b) noexcept;

/// For a preset that was just read and is to replace `previous`: slots whose id and audio are the
/// same as before share the old bytes, so that the undo history keeps them once.
void ShareUnchangedSamples(PresetDocument& preset, const PresetDocument& previous) noexcept;

}  // namespace kuv

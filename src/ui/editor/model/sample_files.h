#pragma once

#include <filesystem>
#include <string>

#include "document/preset_document.h"
#include "document/wav.h"

// A slot's sample from and to WAV files. User-interface thread only.

namespace kuv::vst3 {

enum class SampleLoadResult {
    Loaded,
    Truncated,   ///< Loaded, but only its first 30 seconds.
    Unreadable,  ///< The file could not be opened or read.
    Unusable,    ///< Not a WAV file of a known format, or too large for memory.
};

/// Gives the slot one channel of the file at 32000 Hz, and the file's name. The slot's other
/// settings stay, and a failure changes nothing.
[[nodiscard]] SampleLoadResult ImportSampleFile(SlotPreset& slot, const std::filesystem::path& path,
                                                WavChannel channel);

/// The file name to offer when saving the sample of slot `index` (0..5). It names no folder.
[[nodiscard]] std::string SampleFileName(const SlotPreset& slot, int index);

/// Writes the whole sample with the slot's gain, at 44100 Hz unless its rate is higher. Bytes that
/// do not decode are written as they are. False when no file was written.
[[nodiscard]] bool SaveSlotSampleAsWav(const SlotPreset& slot, const std::filesystem::path& path);

/// The same for the played part alone, which needs a sample that decodes.
[[nodiscard]] bool SaveSelectionAsWav(const SlotPreset& slot, const std::filesystem::path& path);

}  // namespace kuv::vst3

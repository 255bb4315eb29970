/*
 * Carries a slot's sample between WAV files and the bytes embedded in the slot. Loading reads the
 * whole file, decodes one channel and writes to the slot only after both have worked. Saving goes
 * the other way: it decodes the embedded bytes, resamples them with the slot's gain and writes the
 * result as a new file.
 */
#include "ui/editor/model/sample_files.h"

#include <new>
#include <optional>
#include <utility>

#include "document/file_texts.h"
#include "document/files.h"
#include "document/resampling.h"
#include "document/sample_import.h"
#include "document/utf8.h"
#include "storage/preset_names.h"
#include "ui/editor/model/slot_samples.h"

namespace kuv::vst3 {
namespace {

// A loaded sample has the rate and the time limit of a recorded one.
constexpr int kImportRateHz = kRecordingRateHz;
constexpr int kMaxImportSeconds = kMaxTakeFrames / kRecordingRateHz;

std::optional<SlotSampleImport> DecodeIfItFitsInMemory(ByteSpan file, WavChannel channel) {
    try {
        return DecodeWavToSlotSample(file, channel, kMaxImportSeconds, kImportRateHz);
    } catch (const std::bad_alloc&) {
        // Running out of memory gives the same empty result as a failed decode, so the caller has
        // one failure to handle.
        return std::nullopt;
    }
}

bool WriteWav(const std::filesystem::path& path, std::span<const std::int16_t> samples,
              std::uint32_t rateHz, int gainDb) {
    const auto audio = ResampleTo44100(samples, rateHz, gainDb);
    return audio &&
           WriteFileAtomically(path, AsText(EncodeWav16(audio->samples, audio->sampleRate)));
}

}  // namespace

SampleLoadResult ImportSampleFile(SlotPreset& slot, const std::filesystem::path& path,
                                  WavChannel channel) {
    std::string file;
    const FileReadResult read = ReadWholeFile(path, file);
    if (read != FileReadResult::Ok) {
        return read == FileReadResult::Unreadable ? SampleLoadResult::Unreadable
                                                  : SampleLoadResult::Unusable;
    }
    auto sample = DecodeIfItFitsInMemory(AsBytes(file), channel);
    if (!sample) {
        return SampleLoadResult::Unusable;
    }
    // The first write to the slot comes after every early return, which is what keeps a failed
    // import from changing it.
    ReplaceSlotSample(slot, std::move(sample->wavBytes), static_cast<int>(sample->sampleCount));
    slot.sample_path = PathToUtf8(path);
    slot.source_file_name = PathToUtf8(path.filename());
    slot.display_file_name = DisplayNameFromPath(slot.source_file_name);
    return sample->truncated ? SampleLoadResult::Truncated : SampleLoadResult::Loaded;
}

std::string SampleFileName(const SlotPreset& slot, int index) {
    // Names count slots from 1, so index 0 passes "slot 1".
    return SanitizeExportName(SlotName(slot), "slot " + std::to_string(index + 1)) + ".wav";
}

bool SaveSlotSampleAsWav(const SlotPreset& slot, const std::filesystem::path& path) {
    if (const auto source = DecodeEmbeddedWav(slot.sample_data)) {
        // Once the bytes decode, a failed write is final and does not fall back to the raw bytes
        // below.
        return WriteWav(path, source->samples, source->sampleRate, slot.sample_gain_db);
    }
    // Without the test for empty data, a slot without a sample would produce an empty file and
    // count as saved.
    return !slot.sample_data.empty() && WriteFileAtomically(path, AsText(slot.sample_data));
}

bool SaveSelectionAsWav(const SlotPreset& slot, const std::filesystem::path& path) {
    const SampleRange range = SlotSampleRange(slot);
    const auto source = DecodeEmbeddedWav(slot.sample_data);
    return range.count > 0 && source &&
           WriteWav(path, SliceSamples(source->samples, range.start, range.end), source->sampleRate,
                    slot.sample_gain_db);
}

}  // namespace kuv::vst3

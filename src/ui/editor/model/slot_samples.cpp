/*
 * Edits the sample in a slot: its played part, gain, name, length and rate. The played part is
 * read through one clamp, so stored points that are out of bounds or out of order are corrected
 * before an edit uses them. Cropping and resampling decode the embedded WAV, build new samples and
 * hand them to ReplaceSlotSample with the new frame count. An edit that cannot run returns false
 * before it has written to the slot.
 */
#include "ui/editor/model/slot_samples.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "document/file_texts.h"
#include "document/resampling.h"
#include "document/wav.h"
#include "engine/slot_fields.h"

namespace kuv::vst3 {
namespace {

// The two factors are 2^(1/4) and its reciprocal: the rate falls by as much as the step through
// the source grows.
constexpr double kQuarterOctaveUp = 1.189207115002721;
constexpr double kQuarterOctaveDown = 0.8408964152537146;
constexpr std::uint32_t kLowestRateHz = 4000;

SampleRange ClampedRange(int count, int start, int end) noexcept {
    if (count < 1) {
        return {};
    }
    // Stopping at count - 1 leaves room for one frame and keeps the bounds of the next clamp in
    // order. With 100 frames, start 150 and end 20 become 99 and 100.
    const int first = std::clamp(start, 0, count - 1);
    return {count, first, std::clamp(end, first + 1, count)};
}

bool SetPlayedPart(SlotPreset& slot, int start, int end) noexcept {
    const bool changed = slot.sample_start_smpl != start || slot.sample_end_smpl != end;
    slot.sample_start_smpl = start;
    slot.sample_end_smpl = end;
    return changed;
}

/// Clamps before it converts, because a file may hold any point.
std::int32_t ScalePoint(std::int32_t point, double ratio, IntRange range) {
    return static_cast<std::int32_t>(
        std::clamp<double>(std::round(point * ratio), range.min, range.max));
}

bool Resample(SlotPreset& slot, const Pcm16Buffer& source, double step, std::uint32_t rateHz) {
    const auto samples = ResampleByRatio(source.samples, step);
    if (samples.empty()) {
        return false;
    }
    const int frames = static_cast<int>(samples.size());
    // Uses the real frame counts and not the step, so a point at the old end lands on the new end
    // however the resampler rounds.
    const double ratio = frames / static_cast<double>(source.samples.size());
    // Copied before the sample is replaced, so the points are scaled from their old values
    // whatever ReplaceSlotSample writes.
    const SlotParamRecord old = slot;
    ReplaceSlotSample(slot, EncodeWav16(samples, rateHz), frames);
    SetPlayedPart(slot, ScalePoint(old.sample_start_smpl, ratio, {0, frames}),
                  ScalePoint(old.sample_end_smpl, ratio, {0, frames}));
    for (const auto offset :
         {&SlotParamRecord::sample_start_offset_smpl, &SlotParamRecord::sample_end_offset_smpl,
          &SlotParamRecord::sample_loop_offset_smpl}) {
        // Offsets take the same ratio, but are limited by kAnyValue and not by the frame count.
        slot.*offset = ScalePoint(old.*offset, ratio, kAnyValue);
    }
    return true;
}

}  // namespace

SampleRange SlotSampleRange(const SlotPreset& slot) noexcept {
    return ClampedRange(slot.sample_length_smpl, slot.sample_start_smpl, slot.sample_end_smpl);
}

std::string SlotName(const SlotPreset& slot) {
    const std::string name = SampleName(slot);
    return name.empty() ? DisplayNameFromPath(slot.sample_path) : name;
}

bool RenameSlot(SlotPreset& slot, const std::string& text) {
    if (text.empty()) {
        return false;
    }
    const std::string name = DisplayNameFromPath(text);
    return std::exchange(slot.display_file_name, name) != name;
}

bool TrimSampleStart(SlotPreset& slot, int frame) noexcept {
    const auto [count, start, end] = SlotSampleRange(slot);
    // With the end at 100, frame 250 gives start 99. The clamped end is stored too, so correcting
    // a bad end also counts as a change.
    return count > 0 && SetPlayedPart(slot, std::clamp(frame, 0, end - 1), end);
}

bool TrimSampleEnd(SlotPreset& slot, int frame) noexcept {
    const auto [count, start, end] = SlotSampleRange(slot);
    return count > 0 && SetPlayedPart(slot, start, std::clamp(frame, start + 1, count));
}

bool SetSampleGain(SlotPreset& slot, int gainDb) noexcept {
    const std::int32_t gain = kSampleGainDbRange.Clamp(gainDb);
    // Without frames the && stops before the exchange, and the gain stays as it was.
    return SlotSampleRange(slot).count > 0 && std::exchange(slot.sample_gain_db, gain) != gain;
}

std::vector<std::int16_t> SliceSamples(std::span<const std::int16_t> samples, int first, int end) {
    const SampleRange range = ClampedRange(static_cast<int>(samples.size()), first, end);
    return {samples.begin() + range.start, samples.begin() + range.end};
}

bool CropSlotSampleToSelection(SlotPreset& slot) {
    const SampleRange range = SlotSampleRange(slot);
    const auto source = DecodeEmbeddedWav(slot.sample_data);
    if (range.count == 0 || !source) {
        return false;
    }
    // SliceSamples clamps again, because the range comes from the slot's stored length and not
    // from the decoded frames.
    const auto slice = SliceSamples(source->samples, range.start, range.end);
    ReplaceSlotSample(slot, EncodeWav16(slice, source->sampleRate), static_cast<int>(slice.size()));
    return true;
}

bool ResampleSlotSample(SlotPreset& slot, int rateHz) {
    const auto source = DecodeEmbeddedWav(slot.sample_data);
    // The test for a positive rate also protects the division below.
    if (!source || rateHz <= 0 || std::cmp_equal(rateHz, source->sampleRate)) {
        return false;
    }
    // Source frames per new frame: 32000 to 16000 Hz gives 2.
    const double step = static_cast<double>(source->sampleRate) / rateHz;
    return Resample(slot, *source, step, static_cast<std::uint32_t>(rateHz));
}

bool QuarterOctaveDown(SlotPreset& slot) {
    const auto source = DecodeEmbeddedWav(slot.sample_data);
    if (!source) {
        return false;
    }
    const auto rateHz =
        static_cast<std::uint32_t>(std::round(source->sampleRate * kQuarterOctaveDown));
    // A rate of 32000 becomes 26909. The lowest source rate that passes is 4757, which gives 4000;
    // 4756 gives 3999 and is refused.
    return rateHz >= kLowestRateHz && Resample(slot, *source, kQuarterOctaveUp, rateHz);
}

}  // namespace kuv::vst3

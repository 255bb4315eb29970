#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "document/preset_document.h"
#include "document/slot_sample.h"

// What the waveform editor does to a slot. An edit tells whether it changed the slot; sending the
// result to the engine and recording an undo step are left to the caller.

namespace kuv::vst3 {

/// The played part of a sample, in frames: 0 <= start < end <= count, or all 0 without frames.
struct SampleRange {
    int count = 0;
    int start = 0;
    int end = 0;

    bool operator==(const SampleRange&) const = default;
};

[[nodiscard]] SampleRange SlotSampleRange(const SlotPreset& slot) noexcept;

/// The name that the slot was given, or else that of the file it came from. May be empty.
[[nodiscard]] std::string SlotName(const SlotPreset& slot);

/// Takes the name without folders and extension. An empty text changes nothing.
bool RenameSlot(SlotPreset& slot, const std::string& text);

/// Each moves one end of the played part, and leaves at least one frame.
bool TrimSampleStart(SlotPreset& slot, int frame) noexcept;
bool TrimSampleEnd(SlotPreset& slot, int frame) noexcept;

bool SetSampleGain(SlotPreset& slot, int gainDb) noexcept;

/// The samples from `first` up to `end`, both clamped so that at least one remains if there is any.
[[nodiscard]] std::vector<std::int16_t> SliceSamples(std::span<const std::int16_t> samples,
                                                     int first, int end);

/// Keeps only the played part.
bool CropSlotSampleToSelection(SlotPreset& slot);

/// Changes the sample's rate. Its pitch, its duration and the times of its points stay.
bool ResampleSlotSample(SlotPreset& slot, int rateHz);

/// Lowers the sample's rate by a quarter octave, unless that would take it below 4000 Hz.
bool QuarterOctaveDown(SlotPreset& slot);

}  // namespace kuv::vst3

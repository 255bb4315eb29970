#pragma once

#include <array>
#include <span>

#include "engine/sampler/cascade.h"
#include "engine/sampler/lfo_course.h"
#include "engine/slot_record.h"

namespace kuv {

/// The numbers are those of the slot's knobs, 0..100.
struct FilterSettings {
    int highPass = 0;
    int drive = 0;
    int lowPass = 0;
    int velocityToLowPass = 0;
    int lfoDepth = 0;
    LfoTarget lfoTarget = LfoTarget::Pitch;
    int highPassResonance = 0;
    int lowPassResonance = 0;
    double sampleRate = 0.0;

    bool operator==(const FilterSettings&) const = default;
};

class FilterUnit;

/// A chunk of one voice that is to be filtered in place.
struct FilterJob {
    FilterUnit* unit;
    float* samples;
    /// See `LfoChunk::CutoffOffsets`.
    const LfoCourse* cutoffOffsets;
};

/// One note's high-pass, drive into a hard clip, and low-pass. Each note takes a new unit.
class FilterUnit {
public:
    /// The first call jumps to the settings, and later ones glide. `velocity` is 0..1.
    void Configure(const FilterSettings& settings, float velocity) noexcept;

    /// Filters the voices two at a time.
    static void Process(std::span<const FilterJob> jobs, int frames) noexcept;

private:
    /// The cutoff index at which the low-pass is off.
    static constexpr int kOpen = 100;

    /// One job, or two.
    static void ProcessSideBySide(std::span<const FilterJob> jobs, int frames) noexcept;

    void Snap() noexcept;
    void TuneLowPass(int index) noexcept;
    void Drive(float* samples, int frames) noexcept;
    [[nodiscard]] bool CutoffMoves() const noexcept;
    /// Readies the low-pass for a job's frame, and returns how many frames it may then run.
    [[nodiscard]] int PrepareLowPass(const FilterJob& job, int frame) noexcept;
    void UpdateCutoff(double lfoOffset) noexcept;
    /// Switches the low-pass for a cutoff, and returns the index that its coefficients need.
    [[nodiscard]] int SwitchLowPass(double cutoff) noexcept;

    FilterSettings settings_;
    Cascade<2> highPass_;
    Cascade<3> lowPass_;

    float drive_ = 1.0F;
    float driveTarget_ = 1.0F;
    float driveSmoothing_ = 1.0F;

    /// The cutoff has a reason to be below `kOpen`.
    bool lowPassActive_ = false;
    std::array<double, 3> lowPassQs_{};
    /// The cutoff that the coefficients are for. A low-pass that is off keeps those of 99.
    int coefficientIndex_ = kOpen;
    double smoothedCutoff_ = kOpen;
    double cutoffSmoothing_ = 1.0;
    double velocityOffset_ = 0.0;
    int framesUntilUpdate_ = 0;
};

}  // namespace kuv

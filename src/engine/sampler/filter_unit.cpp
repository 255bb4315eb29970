/*
 * Filters voices through a high-pass, a clipped drive and a low-pass, two voices at a time.
 * Configure turns settings into targets and coefficients, and Process glides towards them. The
 * first two steps take the chunk as a whole, while the low-pass is cut into runs that end wherever
 * either voice needs a new cutoff.
 */
#include "engine/sampler/filter_unit.h"

#include <algorithm>
#include <cmath>

#include "engine/sampler/value_curves.h"

namespace kuv {
namespace {

constexpr double kFadeSeconds = 0.004;
/// A glide ends this near its target: the drive as a share of it, the cutoff in index steps.
constexpr float kDriveTolerance = 0.0001F;
constexpr double kCutoffTolerance = 0.5;

// NaN comes out as -1, because `std::max` keeps its first argument when the comparison fails.
float Clip(float value) {
    return std::min(1.0F, std::max(-1.0F, value));
}

}  // namespace

void FilterUnit::Configure(const FilterSettings& settings, float velocity) noexcept {
    if (settings == settings_) {
        return;
    }
    const bool isNew = settings_ == FilterSettings{};
    settings_ = settings;
    const double rate = settings.sampleRate;

    highPass_.on = settings.highPass > 0;
    if (highPass_.on) {
        SetBiquads(highPass_.stages, FilterKind::HighPass, HighPassHz(settings.highPass),
                   HighPassQs(settings.highPassResonance), rate);
    }
    // At 48000 Hz the step is 1/192, so a fade takes 192 frames. The upper bound of 1 keeps a fade
    // at least one frame long at very low rates.
    highPass_.mixStep = lowPass_.mixStep =
        static_cast<float>(std::min(1.0, 1.0 / kFadeSeconds / rate));
    driveTarget_ = DriveGain(settings.drive);
    driveSmoothing_ = static_cast<float>(SmoothingStep(1, rate));
    cutoffSmoothing_ = SmoothingStep(kControlPeriodFrames, rate);
    velocityOffset_ = double{velocity} * settings.velocityToLowPass;
    // Makes the next PrepareLowPass recompute a moving cutoff at once, with the new velocity
    // offset and the LFO, which the tuning below leaves out.
    framesUntilUpdate_ = 0;
    if (isNew) {
        Snap();
    }

    // Comparing with the smoothed cutoff keeps the low-pass active while it still glides up to a
    // setting of 100.
    lowPassActive_ = settings.lowPass < kOpen || smoothedCutoff_ != settings.lowPass ||
                     settings.velocityToLowPass > 0 ||
                     (settings.lfoTarget == LfoTarget::Lpf && settings.lfoDepth > 0);
    const int index = SwitchLowPass(smoothedCutoff_);
    if (lowPassActive_) {
        lowPassQs_ = LowPassQs(settings.lowPassResonance);
        // Tunes even if the index is unchanged, since the resonance or the sample rate may be what
        // changed.
        TuneLowPass(index);
    }
}

void FilterUnit::Process(std::span<const FilterJob> jobs, int frames) noexcept {
    constexpr std::size_t kLanes = 2;
    for (std::size_t first = 0; first < jobs.size(); first += kLanes) {
        ProcessSideBySide(jobs.subspan(first, std::min(kLanes, jobs.size() - first)), frames);
    }
}

void FilterUnit::ProcessSideBySide(std::span<const FilterJob> jobs, int frames) noexcept {
    // With a single job both references name the same one, which is how Cascade expects to be
    // given one signal.
    const FilterJob& first = jobs.front();
    const FilterJob& second = jobs.back();

    for (const FilterJob& job : jobs) {
        if (job.unit->highPass_.IsComingIn()) {
            for (Biquad& stage : job.unit->highPass_.stages) {
                stage.s1 = stage.s2 = 0.0;
            }
        }
    }
    Cascade<2>::Process(first.unit->highPass_, first.samples, second.unit->highPass_,
                        second.samples, frames);

    for (const FilterJob& job : jobs) {
        job.unit->Drive(job.samples, frames);
    }

    for (int start = 0; start < frames;) {
        int run = frames - start;
        // Both voices run only as far as the nearer update: with 10 and 30 frames left, they run
        // 10 and the second keeps 20.
        for (const FilterJob& job : jobs) {
            run = std::min(run, job.unit->PrepareLowPass(job, start));
        }
        Cascade<3>::Process(first.unit->lowPass_, first.samples + start, second.unit->lowPass_,
                            second.samples + start, run);
        for (const FilterJob& job : jobs) {
            // A voice whose cutoff rests does not limit the run, so its counter can be smaller
            // than the run and would drop below 0.
            job.unit->framesUntilUpdate_ = std::max(0, job.unit->framesUntilUpdate_ - run);
        }
        start += run;
    }
}

void FilterUnit::Snap() noexcept {
    smoothedCutoff_ = settings_.lowPass;
    drive_ = driveTarget_;
    lowPass_.on = settings_.lowPass < kOpen;
    lowPass_.Snap();
    highPass_.Snap();
}

void FilterUnit::TuneLowPass(int index) noexcept {
    coefficientIndex_ = index;
    SetBiquads(lowPass_.stages, FilterKind::LowPass, LowPassHz(index), lowPassQs_,
               settings_.sampleRate);
}

void FilterUnit::Drive(float* samples, int frames) noexcept {
    int frame = 0;
    for (; frame < frames && drive_ != driveTarget_; ++frame) {
        drive_ += (driveTarget_ - drive_) * driveSmoothing_;
        // An exponential approach may stop just short of its target, and the loop would then never
        // see the two as equal.
        if (std::abs(driveTarget_ - drive_) < driveTarget_ * kDriveTolerance) {
            drive_ = driveTarget_;
        }
        samples[frame] = Clip(drive_ * samples[frame]);
    }
    // At drive 0 the frames after a glide stay as they are, without even the clip.
    if (settings_.drive > 0) {
        for (const float drive = drive_; frame < frames; ++frame) {
            samples[frame] = Clip(drive * samples[frame]);
        }
    }
}

bool FilterUnit::CutoffMoves() const noexcept {
    return lowPassActive_ && (settings_.lfoTarget == LfoTarget::Lpf || velocityOffset_ > 0.0 ||
                              smoothedCutoff_ != settings_.lowPass);
}

int FilterUnit::PrepareLowPass(const FilterJob& job, int frame) noexcept {
    if (CutoffMoves() && framesUntilUpdate_ == 0) {
        // The LFO value becomes index steps: 0.5 moves the cutoff by 50.
        UpdateCutoff(job.cutoffOffsets ? job.cutoffOffsets->At(frame) * kOpen : 0.0);
    }
    // This has to follow UpdateCutoff, which may be what switches the low-pass on and tunes it.
    // The memories are then set from the first sample that the run will filter.
    if (lowPass_.IsComingIn()) {
        for (Biquad& stage : lowPass_.stages) {
            SettleLowPass(stage, job.samples[frame]);
        }
    }
    // A resting cutoff sets no limit, since a run is at most a chunk anyway.
    return CutoffMoves() ? framesUntilUpdate_ : kChunkFrames;
}

void FilterUnit::UpdateCutoff(double lfoOffset) noexcept {
    const double target = settings_.lowPass;
    smoothedCutoff_ += (target - smoothedCutoff_) * cutoffSmoothing_;
    if (std::abs(target - smoothedCutoff_) < kCutoffTolerance) {
        smoothedCutoff_ = target;
    }
    // The offsets are added to a copy, so the LFO and the velocity do not disturb the glide
    // itself.
    const int index = SwitchLowPass(smoothedCutoff_ + velocityOffset_ + lfoOffset);
    if (index != coefficientIndex_) {
        TuneLowPass(index);
    }
    framesUntilUpdate_ = kControlPeriodFrames;
}

// A cutoff of 99.6 rounds to 100, which turns the filter off but returns 99, so that it can fade
// out with valid coefficients. A cutoff of -20 leaves it on at index 0.
int FilterUnit::SwitchLowPass(double cutoff) noexcept {
    const auto index = static_cast<int>(std::lround(cutoff));
    lowPass_.on = index < kOpen;
    return std::clamp(index, 0, kOpen - 1);
}

}  // namespace kuv

/*
 * Turns a voice's ratio, pitch bend and modulation into a speed for each frame. SlideTo records
 * the remaining distance to a new note, and Render shrinks it through Step once in each control
 * period.
 */
#include "engine/sampler/glide.h"

#include <algorithm>
#include <cmath>

#include "engine/sampler/value_curves.h"

namespace kuv {
namespace {

constexpr double kArrivedSemitones = 0.01;

}  // namespace

void Glide::SlideTo(double ratio, double decay) noexcept {
    // Written as a negation so that NaN is turned away along with 0 and negative ratios.
    if (!(ratio > 0.0)) {
        return;
    }
    // The factor makes up for the new ratio: going from 1 to 2 it starts at 0.5, or -12 semitones,
    // so the pitch does not jump.
    factor_ = decay > 0.0 ? ratio_ * factor_ / ratio : 1.0;
    semitones_ = kSemitonesPerOctave * std::log2(factor_);
    ratio_ = ratio;
    decay_ = decay;
    framesSinceStep_ = 0;
}

void Glide::Render(const double* pitchFactors, double bendRatio, double* speeds,
                   int frames) noexcept {
    for (int start = 0; start < frames;) {
        const bool sliding = semitones_ != 0.0;
        // The count carries over between calls, so steps do not depend on how the block is
        // divided.
        const int end =
            sliding ? std::min(frames, start + kControlPeriodFrames - framesSinceStep_) : frames;
        if (pitchFactors) {
            std::transform(pitchFactors + start, pitchFactors + end, speeds + start,
                           [=, factor = factor_, ratio = ratio_](double pitchFactor) {
                               return pitchFactor * factor * ratio * bendRatio;
                           });
        } else {
            std::fill(speeds + start, speeds + end, factor_ * ratio_ * bendRatio);
        }
        if (sliding && (framesSinceStep_ += end - start) == kControlPeriodFrames) {
            Step();
        }
        start = end;
    }
}

void Glide::Step() noexcept {
    framesSinceStep_ = 0;
    semitones_ *= decay_;
    if (std::abs(semitones_) < kArrivedSemitones) {
        semitones_ = 0.0;
    }
    factor_ = std::exp2(semitones_ / kSemitonesPerOctave);
}

}  // namespace kuv

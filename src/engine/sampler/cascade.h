#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/sampler/biquad.h"
#include "engine/sampler/chunk.h"
#include "engine/sampler/double_pair.h"

namespace kuv {

/// Biquads in series, which fade in and out instead of switching.
template <std::size_t StageCount>
struct Cascade {
    std::array<Biquad, StageCount> stages{};
    bool on = false;
    /// From 0, the dry signal, to 1, and how far it moves in a frame.
    float mix = 0.0F;
    float mixStep = 1.0F;

    [[nodiscard]] bool IsAudible() const noexcept { return on || mix > 0.0F; }
    /// The memories are stale then, and have to be set before the next frame.
    [[nodiscard]] bool IsComingIn() const noexcept { return on && mix <= 0.0F; }
    void Snap() noexcept { mix = on ? 1.0F : 0.0F; }

    /// Filters at most a chunk of two signals in place, which takes no longer than one. For one
    /// signal, give the same cascade and the same samples twice.
    static void Process(Cascade& first, float* firstSamples, Cascade& second, float* secondSamples,
                        int frames) noexcept {
        if (!first.IsAudible() && !second.IsAudible()) {
            return;
        }
        std::array<BasicBiquad<DoublePair>, StageCount> both;
        std::ranges::transform(first.stages, second.stages, both.begin(), SideBySide);

        Chunk<float> firstWet;
        Chunk<float> secondWet;
        for (int frame = 0; frame < frames; ++frame) {
            Run(both, DoublePair::Load(firstSamples[frame], secondSamples[frame]))
                .Store(firstWet[frame], secondWet[frame]);
        }

        for (std::size_t stage = 0; stage < StageCount; ++stage) {
            first.stages[stage].s1 = both[stage].s1.First();
            first.stages[stage].s2 = both[stage].s2.First();
            second.stages[stage].s1 = both[stage].s1.Second();
            second.stages[stage].s2 = both[stage].s2.Second();
        }
        first.MixIn(firstWet.data(), firstSamples, frames);
        if (&second != &first) {
            second.MixIn(secondWet.data(), secondSamples, frames);
        }
    }

private:
    static BasicBiquad<DoublePair> SideBySide(const Biquad& a, const Biquad& b) noexcept {
        return {{a.b0, b.b0}, {a.b1, b.b1}, {a.b2, b.b2}, {a.a1, b.a1},
                {a.a2, b.a2}, {a.s1, b.s1}, {a.s2, b.s2}};
    }

    /// Each stage hands single precision to the next.
    template <std::size_t Stage = 0>
    static DoublePair Run(std::array<BasicBiquad<DoublePair>, StageCount>& both,
                          DoublePair in) noexcept {
        const DoublePair out = both[Stage].Process(in);
        if constexpr (Stage + 1 == StageCount) {
            return out;
        } else {
            return Run<Stage + 1>(both, out.RoundedToFloat());
        }
    }

    void MixIn(const float* wet, float* samples, int frames) noexcept {
        int frame = 0;
        for (const float goal = on ? 1.0F : 0.0F; frame < frames && mix != goal; ++frame) {
            mix = std::clamp(on ? mix + mixStep : mix - mixStep, 0.0F, 1.0F);
            samples[frame] += (wet[frame] - samples[frame]) * mix;
        }
        if (on) {
            // Not quite the wet signal: the sum rounds.
            for (; frame < frames; ++frame) {
                samples[frame] += wet[frame] - samples[frame];
            }
        }
    }
};

}  // namespace kuv

/*
 * Runs two independent signals through the same double arithmetic in one SSE register. Load widens
 * one float from each signal into the lanes, the operators work lane by lane, and Store rounds
 * both results back to floats.
 */
#pragma once

#include <emmintrin.h>

namespace kuv {

/// Two doubles that are computed at once, each exactly as it would be alone. SSE2, which every
/// x86-64 processor has.
class DoublePair {
public:
    DoublePair() = default;
    // `_mm_set_pd` takes the high lane first, so the arguments are swapped to keep `first` in the
    // low lane, where First reads it.
    DoublePair(double first, double second) noexcept : lanes_(_mm_set_pd(second, first)) {}

    [[nodiscard]] double First() const noexcept { return _mm_cvtsd_f64(lanes_); }
    [[nodiscard]] double Second() const noexcept {
        return _mm_cvtsd_f64(_mm_unpackhi_pd(lanes_, lanes_));
    }

    friend DoublePair operator+(DoublePair a, DoublePair b) noexcept {
        return DoublePair(_mm_add_pd(a.lanes_, b.lanes_));
    }
    friend DoublePair operator-(DoublePair a, DoublePair b) noexcept {
        return DoublePair(_mm_sub_pd(a.lanes_, b.lanes_));
    }
    friend DoublePair operator*(DoublePair a, DoublePair b) noexcept {
        return DoublePair(_mm_mul_pd(a.lanes_, b.lanes_));
    }

    [[nodiscard]] DoublePair RoundedToFloat() const noexcept {
        return DoublePair(_mm_cvtps_pd(_mm_cvtpd_ps(lanes_)));
    }

    [[nodiscard]] static DoublePair Load(const float& first, const float& second) noexcept {
        return DoublePair(_mm_cvtps_pd(_mm_unpacklo_ps(_mm_load_ss(&first), _mm_load_ss(&second))));
    }
    // The shuffle brings element 1 down to the lowest place, the one that `_mm_store_ss` writes.
    void Store(float& first, float& second) const noexcept {
        const __m128 rounded = _mm_cvtpd_ps(lanes_);
        _mm_store_ss(&first, rounded);
        _mm_store_ss(&second, _mm_shuffle_ps(rounded, rounded, 1));
    }

private:
    explicit DoublePair(__m128d lanes) noexcept : lanes_(lanes) {}

    __m128d lanes_;
};

}  // namespace kuv

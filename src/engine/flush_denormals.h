#pragma once

#include <pmmintrin.h>

namespace kuv {

/// While it lives, this thread counts denormal numbers as zero, so that a decaying filter costs no
/// more than a loud one. It also rounds to nearest and traps on nothing, whatever the host had set.
class FlushDenormals {
public:
    FlushDenormals() noexcept {
        _mm_setcsr(_MM_FLUSH_ZERO_ON | _MM_DENORMALS_ZERO_ON | _MM_ROUND_NEAREST | _MM_MASK_MASK);
    }
    FlushDenormals(const FlushDenormals&) = delete;
    FlushDenormals& operator=(const FlushDenormals&) = delete;
    ~FlushDenormals() { _mm_setcsr(hostMode_); }

private:
    unsigned hostMode_ = _mm_getcsr();
};

}  // namespace kuv

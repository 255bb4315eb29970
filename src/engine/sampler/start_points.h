#pragma once

#include "engine/slot_record.h"

namespace kuv {

/// Where a voice starts, loops and ends, in frames of the sample.
struct StartPoints {
    double start = 0.0;
    double end = 0.0;
    LoopMode loopMode = LoopMode::Off;
    /// The loop lies between the loop point and the end point, whichever comes first.
    double loopStart = 0.0;
    double loopEnd = 0.0;

    /// A forward loop fades into what precedes its beginning as it nears the jump. Where there is
    /// too little of that, it fades out of what follows its end after the jump: on the far side.
    double crossfade = 0.0;
    bool crossfadeOnFarSide = false;
    /// An alternate loop fades around each of its turning points.
    double crossfadeAtLoopStart = 0.0;
    double crossfadeAtLoopEnd = 0.0;

    [[nodiscard]] bool IsReversed() const noexcept { return start > end; }
    [[nodiscard]] double LoopLength() const noexcept { return loopEnd - loopStart; }
    [[nodiscard]] bool Loops() const noexcept {
        return loopMode != LoopMode::Off && loopEnd > loopStart;
    }
};

[[nodiscard]] StartPoints VoiceStartPoints(const SlotParamRecord& params) noexcept;

}  // namespace kuv

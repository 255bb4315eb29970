#pragma once

#include <functional>
#include <span>

#include "support/engine_rig.h"
#include "voice_load.h"

namespace kuv::bench {

/// The engine playing the load through the block process, as a host has it play.
class EngineLoad {
public:
    using Settings = std::function<void(SlotParamRecord&)>;

    /// Every slot holds `sample` with `settings` and plays six of the voices, in a loop from the
    /// loop point to the end.
    EngineLoad(std::span<const float> sample, const Settings& settings);

    void RenderBlock() { rig_.engine->ProcessBlock(*block_); }
    /// Of the main output's left channel in the last block.
    [[nodiscard]] double MeanSquare() const;
    /// The same over `blocks` more blocks.
    [[nodiscard]] double MeanSquareOver(int blocks);

private:
    test::EngineRig rig_;
    Steinberg::Vst::ProcessData* block_ = nullptr;
};

}  // namespace kuv::bench

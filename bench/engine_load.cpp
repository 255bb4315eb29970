/*
 * Loads one looping sample into every slot, starts the notes, then processes the same prepared
 * block over and over; power is read from what the latest block left in the output.
 */
#include "engine_load.h"

#include <numeric>

namespace kuv::bench {

EngineLoad::EngineLoad(std::span<const float> sample, const Settings& settings) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        rig_.sampler.LoadSample(slot, sample, kLoadSampleRate);
        SlotParamRecord& record = rig_.table.slots[slot];
        record.sample_length_smpl = record.sample_end_smpl = static_cast<int>(sample.size());
        record.loop_mode = LoopMode::Forward;
        record.root_key = kLoadRootKey;
        settings(record);
    }
    rig_.SendParams();
    // Notes that start together would also update their cutoffs together.
    constexpr int kStartSpacingFrames = 3;
    // The last voice starts at frame 35 * 3 = 105, still inside the first block of 128 frames;
    // each run of six voices shares a slot.
    for (int voice = 0; voice < kLoadVoices; ++voice) {
        rig_.NoteOn(LoadNote(voice), voice * kStartSpacingFrames, voice / kVoicesPerSlot);
    }
    rig_.Render(kBlockFrames);
    block_ = &rig_.Prepare(kBlockFrames);
    RenderBlock();
}

double EngineLoad::MeanSquare() const {
    const test::Signal& left = rig_.Output(0, 0);
    return std::inner_product(left.begin(), left.end(), left.begin(), 0.0) / kBlockFrames;
}

// `blocks` must be above zero, as the sum is divided by it.
double EngineLoad::MeanSquareOver(int blocks) {
    double sum = 0.0;
    for (int block = 0; block < blocks; ++block) {
        RenderBlock();
        sum += MeanSquare();
    }
    return sum / blocks;
}

}  // namespace kuv::bench

/*
 * Starts and stops the engine's preview and estimates its progress by the clock. Start notes the
 * time and the sample's rate, from which PlayPosition works out the cursor. The level's display
 * hangs on a deadline that Stop and SetLevel set and Tick clears.
 */
#include "ui/editor/actions/audition.h"

#include <algorithm>

#include "document/wav.h"
#include "ui/editor/model/slot_samples.h"

namespace kuv::vst3 {
namespace {

/// The rate that the play cursor assumes for a sample that does not decode.
constexpr double kFallbackRateHz = 32000.0;
constexpr int kMaxLevel = 100;

}  // namespace

void Audition::Start() {
    const SlotPreset& slot = context_.document.CurrentSlotRecord();
    const SampleRange range = SlotSampleRange(slot);
    if (range.count == 0) {
        return;
    }
    context_.engine.Call<&EngineHooks::startAudition>(context_.document.SelectedSlot(), range.start,
                                                      range.end, slot.sample_gain_db);
    auditioning_ = true;
    auditionStartMs_ = context_.feedback.NowMs();
    const auto decoded = DecodeEmbeddedWav(slot.sample_data);
    auditionRate_ = decoded ? static_cast<int>(decoded->sampleRate) : 0;
    // No deadline is needed while the preview runs, since `auditioning_` alone keeps the level in
    // view. Stop sets a new one.
    levelShownUntilMs_ = 0.0;
    context_.engine.Call<&EngineHooks::setPreviewLevel>(previewLevel_);
    context_.feedback.Refresh(DialogId::Waveform);
}

void Audition::Stop() {
    if (!auditioning_) {
        return;
    }
    auditioning_ = false;
    context_.engine.Call<&EngineHooks::stopAudition>();
    levelShownUntilMs_ = context_.feedback.NowMs() + kLevelShownMs;
    context_.feedback.Refresh(DialogId::Waveform);
}

void Audition::Restart() {
    // Checked before Stop, so with an empty slot a running preview is left alone.
    if (!context_.document.CurrentSlotRecord().sample_data.empty()) {
        Stop();
        Start();
    }
}

void Audition::SetLevel(int level) {
    level = std::clamp(level, 0, kMaxLevel);
    if (level == previewLevel_) {
        return;
    }
    previewLevel_ = level;
    context_.engine.Call<&EngineHooks::setPreviewLevel>(level);
    levelShownUntilMs_ = context_.feedback.NowMs() + kLevelShownMs;
    context_.feedback.Refresh(DialogId::Waveform);
}

std::optional<double> Audition::PlayPosition() const {
    if (!auditioning_) {
        return std::nullopt;
    }
    // Read anew at each call, so the cursor follows a range that is changed during the preview.
    const SampleRange range = SlotSampleRange(
        context_.document.preset.slots[static_cast<std::size_t>(context_.document.SelectedSlot())]);
    const int length = std::max(range.end - range.start, 0);
    const double rate = auditionRate_ > 0 ? auditionRate_ : kFallbackRateHz;
    double offset = length;
    if (length > 1) {
        const double elapsedMs = std::max(0.0, context_.feedback.NowMs() - auditionStartMs_);
        // At 32000 Hz, 500 ms give 16000 frames past the start. The cap holds the cursor at the
        // end, as `auditioning_` stays set until Stop.
        offset = std::min(elapsedMs * 0.001 * rate, static_cast<double>(length));
    }
    return range.start + offset;
}

void Audition::Tick() {
    // 0 means that no deadline is pending. Clearing it limits the refresh to one per deadline.
    if (levelShownUntilMs_ > 0.0 && !auditioning_ &&
        context_.feedback.NowMs() >= levelShownUntilMs_) {
        levelShownUntilMs_ = 0.0;
        context_.feedback.Refresh(DialogId::Waveform);
    }
}

}  // namespace kuv::vst3

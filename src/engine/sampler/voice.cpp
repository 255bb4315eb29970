/*
 * Turns one note's settings into per-chunk audio. Start places the read head, envelope, filter and
 * gains for a new note, and Follow then passes on the slot's present settings. Read renders LFO,
 * pitch, envelope and samples in that order, each feeding the next, and hands back a filter job
 * that points into the chunk. Mix may follow once that job has run, since it reads the same
 * samples.
 */
#include "engine/sampler/voice.h"

#include <algorithm>

#include "engine/sampler/value_curves.h"

namespace kuv {

void Voice::Start(const FloatSampleBuffer& sample, const SlotParamRecord& params, double sampleRate,
                  const VoiceStart& start) noexcept {
    const StartPoints points = VoiceStartPoints(params);
    // The random start covers a share of the range between start and end, so a random of 0 begins
    // exactly at the start point.
    const double skipped =
        params.random_start_perc * start.random * (points.end - points.start) * kPercent;
    head_.Start(sample, points, points.start + skipped);
    glide_ = Glide(start.ratio);
    lfo_.Restart();
    filter_ = {};
    envelope_.Start(AttackFrames(params.env_attack, sampleRate));
    envelope_.SetRelease(ReleaseFrames(params.env_release, sampleRate));
    gains_.Start(params, start.velocity, start.spreadOffset, sampleRate);
    sampleGain_ = DecibelsToGain(params.sample_gain_db);
    velocity_ = static_cast<float>(start.velocity) * (1.0F / kMaxMidiValue);
    // A ratio of 0 or an empty range gives a voice that never becomes active. Afterwards only Stop
    // clears the flag; Read reports an ended voice through chunk.frames alone.
    active_ = start.ratio > 0.0 && !head_.HasEnded();
}

void Voice::Follow(const SlotParamRecord& params, const StartPoints& points, double bendRatio,
                   double sampleRate) noexcept {
    gains_.Follow(params);
    head_.Follow(points);
    envelope_.SetRelease(ReleaseFrames(params.env_release, sampleRate));
    bendRatio_ = bendRatio;
    filter_.Configure({.highPass = params.filter_hpf,
                       .drive = params.filter_gain,
                       .lowPass = params.filter_lpf,
                       .velocityToLowPass = params.filter_vel_to_lpf,
                       .lfoDepth = params.lfo_depth,
                       .lfoTarget = params.lfo_target,
                       .highPassResonance = params.filter_hpf_reso,
                       .lowPassResonance = params.filter_lpf_reso,
                       .sampleRate = sampleRate},
                      velocity_);
    lfo_.Configure(
        {params.lfo_rate, params.lfo_depth, params.lfo_delay, params.lfo_target, sampleRate});
}

FilterJob Voice::Read(VoiceChunk& chunk, const LfoChunk* freeLfo, int frames) noexcept {
    if (!freeLfo) {
        lfo_.Render(chunk.lfo, frames);
    }
    const LfoChunk& lfo = freeLfo ? *freeLfo : chunk.lfo;

    Chunk<double> speeds;
    glide_.Render(lfo.PitchFactors(), bendRatio_, speeds.data(), frames);
    const int audible = envelope_.Render(chunk.envelope.data(), frames);
    // The envelope's frame count limits the head, so the shorter of the two decides chunk.frames.
    chunk.frames = head_.Read(speeds.data(), chunk.samples.data(), audible);

    for (float& sample : std::span(chunk.samples).first(chunk.frames)) {
        // Applied ahead of the filter job, so this gain also sets the level that reaches the
        // filter's drive.
        sample *= sampleGain_;
    }
    // The filters of all voices run for the same number of frames.
    std::fill(chunk.samples.begin() + chunk.frames, chunk.samples.begin() + frames, 0.0F);
    return {&filter_, chunk.samples.data(), lfo.CutoffOffsets()};
}

void Voice::Mix(const VoiceChunk& chunk, const StereoBus& bus) noexcept {
    gains_.Mix(chunk.samples.data(), chunk.envelope.data(), bus, chunk.frames);
}

}  // namespace kuv

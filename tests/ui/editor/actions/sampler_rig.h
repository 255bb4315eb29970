#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <vector>

#include "document/wav.h"
#include "support/editor/editor_context_rig.h"
#include "support/engine_rig.h"
#include "support/temp_folder.h"
#include "ui/editor/actions/sampler_actions.h"

namespace kuv::test {

using Report = std::tuple<int, int, int>;

/// The sampler actions of an editor on a real engine, with the parameter edits that reach the
/// host. Every slot starts empty, as in a new instance.
struct SamplerRig : EditorContextRig<> {
    SamplerRig() {
        rig.engine->SlotParamCallback = [this](int slot, int target, int value) {
            reports.emplace_back(slot, target, value);
        };
        document.ResetDocument();
        document.preset = MakeInitialPreset();
        document.SyncEngineParameters();
        document.SendChangedSlotParams(true);
        document.ResetUndoHistory();
    }

    /// A WAV file of a constant level in the rig's folder.
    std::filesystem::path WriteWav(const char* name, int frames, std::uint32_t rateHz = 32000) {
        const auto bytes = EncodeWav16(std::vector<std::int16_t>(frames, 16384), rateHz);
        return folder.Write(name, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    }

    /// The loudest frame that the engine renders in `frames` after a note of slot 0.
    float PlayPeak(int frames = 2000) {
        rig.NoteOn(60);
        const auto output = rig.Render(frames);
        rig.NoteOff(60);
        (void)rig.Render(4000);
        float peak = 0;
        for (const float sample : output) {
            peak = std::max(peak, std::abs(sample));
        }
        return peak;
    }

    void Tick() {
        for (int step = 0; step <= static_cast<int>(vst3::TickStep::FirstTick); ++step) {
            actions.Tick(static_cast<vst3::TickStep>(step));
        }
    }

    vst3::SamplerActions actions{context};
    std::vector<Report> reports;
    TempFolder folder;
};

}  // namespace kuv::test

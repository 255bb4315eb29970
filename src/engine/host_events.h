#pragma once

namespace Steinberg::Vst {
struct ProcessData;
}

namespace kuv {

struct AudioEngine;

/// Audio thread. Lists the host's notes and controllers and the sequencer's output in the engine's
/// `BlockEvents`, sorted by offset. Automation of the slots and of the scene is applied at once.
void BuildBlockEvents(AudioEngine& engine, const Steinberg::Vst::ProcessData& data) noexcept;

}  // namespace kuv

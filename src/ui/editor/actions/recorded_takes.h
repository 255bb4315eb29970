#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "ui/editor/actions/action_context.h"

namespace kuv::vst3 {

/// Takes that the engine has finished: each is kept as a WAV file in the Recordings folder and
/// becomes the sample of the slot that was recorded, as an undo step of its own. The engine has
/// installed the take in the slot already, unless it began in a song that the host has restored
/// over since: such a take is kept in Recordings only. A file that cannot be written is told of,
/// and waits in the engine for a later save. User-interface thread only.
class RecordedTakes {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    /// `clock` names the files; the system clock unless a test gives another.
    explicit RecordedTakes(const ActionContext& context, Clock clock = {})
        : context_{context}, clock_{clock ? std::move(clock) : &std::chrono::system_clock::now} {}

    /// Tells of the takes that the Recordings folder did not take while no editor was there, and
    /// collects every take that waits in the engine. Each is released, also an empty one.
    void Poll();
    /// Keeps a take of a slot, 0..5. `reachedLimit`: it filled the engine's capacity, which
    /// stopped it, and the user is told so.
    void Store(int slot, const std::vector<std::int16_t>& samples, bool reachedLimit);

private:
    /// A take that began in a song restored over since, which plays in no slot.
    void KeepInRecordingsOnly(int slot, const std::vector<std::int16_t>& samples);
    /// Once for each take.
    void TellOfUnwrittenTakes();

    ActionContext context_;
    Clock clock_;
};

}  // namespace kuv::vst3

#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/editor/actions/action_context.h"

namespace kuv::vst3 {

/// Takes that the engine has finished: each is kept as a WAV file in the Recordings folder and
/// becomes the sample of the slot that was recorded, as an undo step of its own. The engine has
/// installed the take in the slot already, unless it began in a song that the host has restored
/// over since: such a take is kept in Recordings only. A file that cannot be written is told of,
/// and waits in the engine for a later save. A save that came before the editor collected a take
/// has written its file, or left it waiting, already. User-interface thread only.
class RecordedTakes {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    /// `clock` names the files; the system clock unless a test gives another.
    explicit RecordedTakes(const ActionContext& context, Clock clock = {})
        : context_{context}, clock_{clock ? std::move(clock) : &std::chrono::system_clock::now} {}

    /// Tells of the takes that the Recordings folder did not take while no editor was there, and
    /// collects every take that waits in the engine. Each is released, also an empty one.
    void Poll();
    /// Where a save kept a take before the editor collected it: `fileName` in Recordings where
    /// `written`, and otherwise among the engine's unwritten takes under that name.
    struct KeptTake {
        std::string fileName;
        bool written = false;
    };

    /// Keeps a take of a slot, 0..5. `reachedLimit`: it filled the engine's capacity, which
    /// stopped it, and the user is told so. A take that a save has `kept` gets no file again.
    void Store(int slot, const std::vector<std::int16_t>& samples, bool reachedLimit,
               const std::optional<KeptTake>& kept = std::nullopt);

private:
    /// Of the take that the engine holds for the editor.
    [[nodiscard]] std::optional<KeptTake> HeldKeptTake() const;
    /// A take that began in a song restored over since, which plays in no slot.
    void KeepInRecordingsOnly(int slot, const std::vector<std::int16_t>& samples);
    /// Once for each take.
    void TellOfUnwrittenTakes();

    ActionContext context_;
    Clock clock_;
};

}  // namespace kuv::vst3

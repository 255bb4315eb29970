#pragma once

#include <type_traits>
#include <utility>

#include "engine/engine_hooks.h"

namespace kuv {
struct AudioEngine;
}

namespace kuv::vst3 {

/// The editor's way to the engine: its own copy of the hook table, taken when the editor is made,
/// and the engine record for the few direct touches. Without an engine every call is skipped and
/// answers a default value. User-interface thread only.
class EngineLink {
public:
    /// `engine` may be null.
    explicit EngineLink(AudioEngine* engine = nullptr) noexcept;

    [[nodiscard]] bool HasEngine() const noexcept { return engine_ != nullptr; }
    /// Null without an engine. For the direct touches: the editor size, the resize callback, the
    /// use-sequencer flag and the pattern slots.
    [[nodiscard]] AudioEngine* Engine() const noexcept { return engine_; }
    [[nodiscard]] const EngineHooks& Hooks() const noexcept { return hooks_; }

    /// Whether the table has the hook, as in `Has<&EngineHooks::padNoteOn>()`.
    template <auto Hook>
    [[nodiscard]] bool Has() const noexcept {
        return hooks_.*Hook != nullptr;
    }

    /// Calls a hook with the engine first, as in `Call<&EngineHooks::padNoteOn>(slot, note)`. A
    /// missing hook returns the result type's default: false, 0 or nothing.
    template <auto Hook, typename... Args>
    auto Call(Args&&... args) const {
        using Result = decltype((hooks_.*Hook)(hooks_.engine, std::forward<Args>(args)...));
        if (hooks_.*Hook == nullptr) {
            if constexpr (std::is_void_v<Result>) {
                return;
            } else {
                return Result{};
            }
        }
        return (hooks_.*Hook)(hooks_.engine, std::forward<Args>(args)...);
    }

    /// The same with an explicit answer for a missing hook, as in
    /// `CallOr<&EngineHooks::takeRecording>(kNothingAvailable)`.
    template <auto Hook, typename Fallback, typename... Args>
    auto CallOr(Fallback fallback, Args&&... args) const {
        using Result = decltype((hooks_.*Hook)(hooks_.engine, std::forward<Args>(args)...));
        if (hooks_.*Hook == nullptr) {
            return static_cast<Result>(fallback);
        }
        return (hooks_.*Hook)(hooks_.engine, std::forward<Args>(args)...);
    }

private:
    AudioEngine* engine_ = nullptr;
    EngineHooks hooks_{};
};

}  // namespace kuv::vst3

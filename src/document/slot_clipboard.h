#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/preset_document.h"
#include "document/read_result.h"
#include "document/sequencer_document.h"

namespace kuv {

/// The sequencer track that belongs to a copied slot.
struct ClipboardTrack {
    TrackDoc track;
    /// By scene: the pattern number that it chooses for the track. The reader gives 1..8 or none.
    std::vector<std::optional<int>> scenePatterns;

    bool operator==(const ClipboardTrack&) const = default;
};

/// What the clipboard file carries from one instance to another.
struct SlotClipboard {
    SlotPreset slot;
    std::optional<ClipboardTrack> stepsTrack;

    bool operator==(const SlotClipboard&) const = default;
};

[[nodiscard]] std::string SlotClipboardToText(const SlotClipboard& clipboard);

/// `Invalid` for a text that is not a JSON object, and `UnsupportedVersion` for a newer format or
/// one without a slot. A track that is newer or unreadable is left out. `clipboard` is written
/// only on `Ok`.
[[nodiscard]] ReadResult SlotClipboardFromText(std::string_view text, SlotClipboard& clipboard);

}  // namespace kuv

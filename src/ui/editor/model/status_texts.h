#pragma once

#include <cstdint>
#include <string>

#include "document/apply_state.h"
#include "ui/editor/model/control_tag.h"
#include "ui/editor/model/editor_feedback.h"

namespace kuv::vst3 {

/// The status line's value for a switch.
[[nodiscard]] std::string OnOffText(bool on);

/// Shows the title and the value of a slider, a mini knob, a segment display or a record-input
/// knob in the status line, and those of the master knob for a value in decibels. Any other tag
/// shows nothing.
void FormatParamValue(EditorFeedback& feedback, Tag tag, int value);

/// What the undo history holds, for the waveform editor: "undo/redo 12 KB", "undo/redo 1.5 MB".
/// The same under every locale.
[[nodiscard]] std::string UndoMemoryText(std::uint64_t bytes);

/// Bit k for slot k: "Could not read the sample of slot 2.", or "... the samples of slots 2, 4
/// and 5.". Empty for no slot.
[[nodiscard]] std::string UnreadableSamplesText(std::uint32_t slots);

/// Why a restored song gave the sampler nothing, and that its slots are empty. Empty for
/// `SongFault::None`.
[[nodiscard]] std::string UnreadableSongText(SongFault fault);

/// The title of an alert that says what of a song or a preset could not be read.
inline constexpr char kLoadFailedTitle[] = "Load failed";

}  // namespace kuv::vst3

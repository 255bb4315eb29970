#pragma once

#include <cstdint>
#include <string>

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

}  // namespace kuv::vst3

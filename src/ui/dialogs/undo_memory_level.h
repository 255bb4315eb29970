#pragma once

namespace kuv::vst3::winui {

/// How loudly the waveform dialog points at the memory that the undo history holds.
enum class UndoMemoryLevel {
    Low,       ///< Not shown.
    High,      ///< Shown in grey; a click offers to clear the history.
    Critical,  ///< Shown in the warning colour.
};

}  // namespace kuv::vst3::winui

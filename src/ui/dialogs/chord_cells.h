#pragma once

#include <array>

namespace kuv::vst3::winui {

/// The semitone offsets that the chord memory panel edits; 0 is an unused cell.
using ChordCells = std::array<int, 4>;

}  // namespace kuv::vst3::winui

#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "engine/sequencer/pattern_snapshot.h"

namespace kuv {

/// Up to `kMaxStepNotes` different note numbers, in the order in which they were added.
class NoteSet {
public:
    /// Does nothing when the note is there already or the set is full.
    void Add(int note) noexcept {
        if (count_ < notes_.size() && !Contains(note)) {
            notes_[count_++] = note;
        }
    }

    [[nodiscard]] bool Contains(int note) const noexcept {
        return std::ranges::count(Notes(), note) != 0;
    }
    [[nodiscard]] bool IsEmpty() const noexcept { return count_ == 0; }
    [[nodiscard]] std::span<const int> Notes() const noexcept { return {notes_.data(), count_}; }

private:
    std::array<int, kMaxStepNotes> notes_{};
    std::size_t count_ = 0;
};

}  // namespace kuv

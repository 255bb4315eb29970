/*
 * Keeps one block's changes sorted by start as they are added, so the lookups can walk them front
 * to back.
 */
#include "engine/sequencer/schedule.h"

namespace kuv {

void Schedule::Add(const ScheduledChange& change) noexcept {
    std::size_t place = count_++;
    // Starts within the tolerance count as equal and stay in the order added: with 4.0 and 8.0
    // held, 4.0000005 moves 8.0 along and lands behind 4.0.
    for (; place > 0 && changes_[place - 1].start > change.start + kTolerance; --place) {
        changes_[place] = changes_[place - 1];
    }
    changes_[place] = change;
}

const PatternSnapshot& Schedule::PatternAt(double position) const noexcept {
    const PatternSnapshot* pattern = &current_;
    for (const ScheduledChange& change : Changes()) {
        if (!change.Restarts() && change.start <= position + kTolerance) {
            pattern = change.pattern;
        }
    }
    return *pattern;
}

double Schedule::LatestLaunchTime(double position) const noexcept {
    for (const ScheduledChange& change : Changes()) {
        if (change.Restarts() && change.start <= position + kTolerance) {
            return change.start;
        }
    }
    return patternStart_;
}

}  // namespace kuv

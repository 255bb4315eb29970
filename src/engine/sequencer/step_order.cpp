/*
 * Maps a running step count to the index that a lane plays. StepIndexForDirection clamps the
 * length first, so that the helpers can divide by it and fill a fixed array, then picks a formula
 * by direction. No state is kept: the ping-pong orders fold the step within a period and the
 * random ones hash their arguments, so steps can be looked up in any sequence.
 */
#include "engine/sequencer/step_order.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/sequencer/floor_division.h"
#include "engine/sequencer/lane.h"

namespace kuv {
namespace {

// Changing any of these changes how saved songs sound.
constexpr std::uint64_t kTrackSalt = 0x9e3779b97f4a7c15;
constexpr std::uint64_t kLengthSalt = 0xd1b54a32d192ed03;
constexpr std::uint64_t kIndexSalt = 0x94d049bb133111eb;
constexpr std::uint64_t kLow63Bits = 0x7fffffffffffffff;

// The output function of SplitMix64 (Steele, Lea and Flood, 2014).
std::uint64_t Mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

std::uint64_t Salted(int value, std::uint64_t salt) {
    // Adding 1 gives the value 0 a salt too.
    return (static_cast<std::uint64_t>(value) + 1) * salt;
}

int Wrap(std::int64_t step, int period) {
    return static_cast<int>(FloorMod(step, period));
}

int RandomStep(std::int64_t step, int length, int track) {
    const std::uint64_t hash = Mix(Salted(track, kTrackSalt) + static_cast<std::uint64_t>(step));
    return Wrap(static_cast<std::int64_t>(hash & kLow63Bits), length);
}

// Each pass deals every index a random key and plays the indices in the order of their keys.
int RandomStepOrder(std::int64_t step, int length, int track) {
    // Floor division keeps passes whole below zero: with length 4, steps -4 to -1 form pass -1.
    const auto pass = static_cast<std::uint64_t>(FloorDiv(step, length));
    const std::uint64_t seed = Salted(length, kLengthSalt) + pass + Salted(track, kTrackSalt);

    std::array<std::pair<std::uint64_t, int>, kMaxSteps> keyed;
    for (int index = 0; index < length; ++index) {
        // Mix is invertible and the salt is odd, so no two indices of a pass share a key and the
        // order has no ties.
        keyed[index] = {Mix(Salted(index, kIndexSalt) + seed), index};
    }
    const auto chosen = keyed.begin() + Wrap(step, length);
    // Only the entry at the chosen rank has to be in place, so a full sort is not needed.
    std::nth_element(keyed.begin(), chosen, keyed.begin() + length);
    return chosen->second;
}

}  // namespace

int StepIndexForDirection(std::int64_t step, int length, Direction direction, int track) noexcept {
    length = kLastStepRange.Clamp(length);
    switch (direction) {
        case Direction::Backward:
            return length - 1 - Wrap(step, length);
        case Direction::PingPong: {
            // Length 4 has period 6 and plays 0 1 2 3 2 1. Length 1 would give period 0, which
            // cannot be divided by.
            const int period = std::max(2 * length - 2, 1);
            const int phase = Wrap(step, period);
            return phase < length ? phase : period - phase;
        }
        case Direction::PingPong2: {
            // Length 4 has period 8 and plays 0 1 2 3 3 2 1 0.
            const int period = 2 * length;
            const int phase = Wrap(step, period);
            return phase < length ? phase : period - 1 - phase;
        }
        case Direction::Random:
            return RandomStep(step, length, track);
        case Direction::SmartRandom:
            return RandomStepOrder(step, length, track);
        default:
            return Wrap(step, length);
    }
}

}  // namespace kuv

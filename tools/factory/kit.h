#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// The factory samples: a drum kit, a bass and a tone that loops without a seam.

namespace kuv::factory {

/// The rate at which the instrument keeps its samples, so that loading one changes nothing.
inline constexpr int kKitRateHz = 32000;

/// The tone repeats exactly after this many frames: 262 cycles of C3, about two seconds.
inline constexpr int kToneLoopFrames = 64092;

struct KitSample {
    std::string_view folder;  ///< Inside the factory content root.
    std::string_view name;    ///< The file's name without ".wav"; also the slot's name.
    int rootKey;              ///< The note at which the sample sounds at its own pitch.
    std::vector<double> (*Make)();
};

[[nodiscard]] std::vector<double> MakeKick();
[[nodiscard]] std::vector<double> MakeSnare();
[[nodiscard]] std::vector<double> MakeClosedHat();
[[nodiscard]] std::vector<double> MakeOpenHat();
[[nodiscard]] std::vector<double> MakeClap();
[[nodiscard]] std::vector<double> MakeBass();
[[nodiscard]] std::vector<double> MakeTone();

/// Indexes into `kKit`.
enum class KitPart { Kick, Snare, ClosedHat, OpenHat, Clap, Bass, Tone };

inline constexpr KitSample kKit[] = {
    {"Drums", "Kick", 60, MakeKick},
    {"Drums", "Snare", 60, MakeSnare},
    {"Drums", "Closed Hat", 60, MakeClosedHat},
    {"Drums", "Open Hat", 60, MakeOpenHat},
    {"Drums", "Clap", 60, MakeClap},
    {"Bass", "Round Bass C2", 36, MakeBass},
    {"Tones", "Warm Loop C3", 48, MakeTone},
};

[[nodiscard]] constexpr const KitSample& KitSampleOf(KitPart part) {
    return kKit[static_cast<int>(part)];
}

}  // namespace kuv::factory

#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace kuv::test {

// Notes found in the audio of a song that plays from its start at 120 BPM and 48 kHz.

/// A burst of sound: the sixteenth at which it began, and how many frames it lasted.
struct HeardNote {
    int step = 0;
    int frames = 0;
    bool operator==(const HeardNote&) const = default;
};

inline constexpr int kStepFrames = 6000;  // A sixteenth at 120 BPM and 48 kHz.
inline constexpr float kSilence = 1e-4F;

/// The notes that began from step `from` to before step `to` of `audio`. A note may begin a frame
/// before its step, where the resampler reaches ahead.
inline std::vector<HeardNote> NotesIn(const std::vector<float>& audio, int from, int to) {
    std::vector<HeardNote> heard;
    const auto Frame = [](int step) {
        return static_cast<std::size_t>(std::max(step * kStepFrames - kStepFrames / 2, 0));
    };
    for (std::size_t frame = Frame(from); frame < std::min(Frame(to), audio.size()); ++frame) {
        if (std::abs(audio[frame]) < kSilence) {
            continue;
        }
        const auto begin = frame;
        while (frame < audio.size() && std::abs(audio[frame]) >= kSilence) {
            ++frame;
        }
        heard.push_back({static_cast<int>(std::lround(static_cast<double>(begin) / kStepFrames)),
                         static_cast<int>(frame - begin)});
    }
    return heard;
}

/// The steps of those notes, counted from `from`.
inline std::vector<int> StepsIn(const std::vector<float>& audio, int from, int to) {
    std::vector<int> steps;
    for (const auto& note : NotesIn(audio, from, to)) {
        steps.push_back(note.step - from);
    }
    return steps;
}

}  // namespace kuv::test

#pragma once

namespace kuv {

/// A linear rise to full level, which is held until a linear fall.
class Envelope {
public:
    /// An attack shorter than a frame starts at full level.
    void Start(double attackFrames) noexcept;
    /// The length of a fall from full level. It may change during the fall.
    void SetRelease(double releaseFrames) noexcept;
    /// A release shorter than a frame ends the envelope at once.
    void Release() noexcept;

    /// Writes the level of each frame, and returns how many frames there were before the end.
    [[nodiscard]] int Render(float* levels, int frames) noexcept;

private:
    enum class Stage { Attack, Sustain, Release, Off };

    Stage stage_ = Stage::Off;
    double level_ = 0.0;
    double attackStep_ = 0.0;
    double releaseFrames_ = 0.0;
};

}  // namespace kuv

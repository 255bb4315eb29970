#pragma once

namespace kuv {

/// A voice's playback ratio, which slides to that of the next legato note.
class Glide {
public:
    explicit Glide(double ratio = 1.0) noexcept : ratio_(ratio) {}

    /// Starts from the pitch that sounds now. `decay` is what is left of the distance after each
    /// control period.
    void SlideTo(double ratio, double decay) noexcept;

    /// Writes how far the play head moves in each frame. `pitchFactors` may be null.
    void Render(const double* pitchFactors, double bendRatio, double* speeds, int frames) noexcept;

private:
    void Step() noexcept;

    double ratio_;
    /// The distance that is left, and the same as a factor.
    double semitones_ = 0.0;
    double factor_ = 1.0;
    double decay_ = 0.0;
    int framesSinceStep_ = 0;
};

}  // namespace kuv

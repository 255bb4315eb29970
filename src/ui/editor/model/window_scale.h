#pragma once

namespace kuv::vst3 {

/// Every view is placed in these design units; the frame's zoom turns them into pixels.
inline constexpr double kDesignWidth = 1024.0;
inline constexpr double kDesignHeightWithSequencer = 754.0;
inline constexpr double kDesignHeightWithoutSequencer = 335.0;

/// The widest window, before the content scale, while the sequencer is shown.
inline constexpr int kUiMaxWidth = 2000;

[[nodiscard]] constexpr double DesignHeight(bool useSequencer) noexcept {
    return useSequencer ? kDesignHeightWithSequencer : kDesignHeightWithoutSequencer;
}

[[nodiscard]] double MaxZoom(bool useSequencer) noexcept;

struct PixelSize {
    int width = 0;
    int height = 0;

    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

/// How large the window is: the design size times the user's zoom times the host's content scale.
struct WindowScale {
    double zoom = 1.1;
    double contentScale = 1.0;

    /// Pixels per design unit.
    [[nodiscard]] double Factor() const noexcept { return zoom * contentScale; }
    [[nodiscard]] PixelSize ToPixels(double designWidth, double designHeight) const noexcept;
    [[nodiscard]] PixelSize WindowSize(bool useSequencer) const noexcept;

    /// This scale with the allowed zoom that is nearest to `wanted`.
    [[nodiscard]] WindowScale WithZoom(double wanted, bool useSequencer) const noexcept;
    /// This scale with the allowed zoom that comes nearest to a window `pixels` wide.
    [[nodiscard]] WindowScale WithWidth(double pixels, bool useSequencer) const noexcept;
};

/// Makes the preferences' "UI max width" say `kUiMaxWidth` unless it allows that much already.
void ResetUiMaxWidthPreference();

}  // namespace kuv::vst3

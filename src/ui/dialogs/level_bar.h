#pragma once

#include <optional>
#include <string>

#include "ui/controls/toolkit.h"
#include "ui/dialogs/double_click_timer.h"

namespace kuv::vst3::winui {

/// A preview level of 0 to 100 as a gain: "-inf dB", "-3.0 dB", "0.0 dB".
[[nodiscard]] std::string FormatLevelDb(int level);

/// The preview level bar of the load-sample and waveform dialogs. Input never moves the bar: it
/// gives the level to ask the owner for, or nothing when that is the level shown.
struct LevelBar {
    static constexpr int kMaxLevel = 100;
    static constexpr int kDefaultLevel = 71;

    int previewLevel = kDefaultLevel;

    /// The bar is thin, so it takes input from a little way around it.
    [[nodiscard]] static bool Reaches(const CRect& bar, const CPoint& where);
    void Draw(CDrawContext& context, const CRect& bar) const;

    void BeginDrag(const CPoint& where);
    /// Right and up raise the level.
    [[nodiscard]] std::optional<int> DragTo(const CPoint& where);
    /// A drag that never moved is a click, and a double click asks for the default level.
    [[nodiscard]] std::optional<int> Release(DoubleClickTimer& doubleClick) const;
    /// Shift makes the steps finer; fractions of a step add up.
    [[nodiscard]] std::optional<int> TurnWheel(const MouseWheelEvent& event);

private:
    [[nodiscard]] std::optional<int> Request(int level) const;

    CPoint dragStart_;
    int dragStartLevel_ = 0;
    bool dragMoved_ = false;
    double wheelCarry_ = 0;
};

}  // namespace kuv::vst3::winui

/*
 * Turns presses, drags and wheel turns on the sample editor into callbacks, and keeps for itself
 * the zoom and the state of the current drag. New trim points and gains are only reported; they
 * show once the owner hands them back through the setters. A drag runs through BeginDrag(),
 * DragTo() and EndDrag(): the first sets `dragMode_` and records the press, and the others act on
 * that mode. The layout and the view are computed anew whenever they are needed.
 */
#include "ui/dialogs/waveform_dialog.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <vstgui/lib/events.h>

#include "ui/controls/wheel.h"
#include "ui/dialogs/dialog_frame.h"

namespace kuv::vst3::winui {
namespace {

// Ten pixels make one dB.
constexpr double kGainDbPerPixel = 0.1;
constexpr double kZoomDeadZonePixels = 10;
constexpr double kPixelsPerDoubling = 64;
constexpr double kNotchesPerDoubling = 6;
constexpr double kMinZoomChange = 0.0001;

}  // namespace

void WaveformDialog::Open() {
    ShowAll();
    Reveal();
}

void WaveformDialog::SetSample(std::vector<float> samples, int rateHz) {
    wave_.samples = std::move(samples);
    sampleRate_ = rateHz;
    ShowAll();
}

void WaveformDialog::SetRange(int sampleCount, int selectionStart, int selectionEnd) {
    // The new count has to be stored before ShowAll() reads it. While the count stays the same the
    // zoom is kept, so moving a marker does not reset the view.
    if (std::exchange(wave_.sampleCount, sampleCount) != sampleCount) {
        ShowAll();
    }
    SetAndRedraw(*this, wave_.selectionStart, selectionStart);
    SetAndRedraw(*this, wave_.selectionEnd, selectionEnd);
}

void WaveformDialog::SetInfo(bool undoAvailable, bool redoAvailable, std::string memoryText,
                             UndoMemoryLevel memoryLevel) {
    SetAndRedraw(*this, undoAvailable_, undoAvailable);
    SetAndRedraw(*this, redoAvailable_, redoAvailable);
    SetAndRedraw(*this, memoryText_, std::move(memoryText));
    SetAndRedraw(*this, memoryLevel_, memoryLevel);
}

void WaveformDialog::SetPreviewLevel(int level, bool shown) {
    SetAndRedraw(*this, levelBar_.previewLevel, level);
    SetAndRedraw(*this, levelShown_, shown);
}

void WaveformDialog::SetPlayback(bool playing, double playPosition) {
    SetAndRedraw(*this, wave_.playing, playing);
    SetAndRedraw(*this, wave_.playPosition, playPosition);
}

WaveformDialog::Hit WaveformDialog::HitTest(const CPoint& where) const {
    const WaveformDialogLayout layout = Layout();
    // A rate that the sample cannot be resampled to is not returned; the search goes on with the
    // other parts. The memory box takes a press only while its level is above Low.
    const std::optional<int> rate = IndexOfRectAt(layout.rateButtons, where);
    if (rate && CanResampleTo(kResampleRatesHz[*rate])) {
        return {WaveformPart::Rate, *rate};
    }
    return FirstHit(where,
                    {{WaveformPart::Close, layout.closeButton},
                     {WaveformPart::Undo, layout.undoButton},
                     {WaveformPart::Redo, layout.redoButton},
                     {WaveformPart::SaveSelection, layout.saveSelectionButton},
                     {WaveformPart::Memory, layout.memoryBox, memoryLevel_ != UndoMemoryLevel::Low},
                     {WaveformPart::SaveRam, layout.saveRamButton},
                     {WaveformPart::Trim, layout.trimButton}})
        .value_or(Hit{});
}

void WaveformDialog::Dismiss() {
    Close();
    Report(onClosed);
}

void WaveformDialog::ReleaseButton(Hit hit) {
    switch (hit.part) {
        case WaveformPart::Close:
            return Dismiss();
        case WaveformPart::Undo:
            return Report(onUndo);
        case WaveformPart::Redo:
            return Report(onRedo);
        case WaveformPart::SaveSelection:
            return Report(onSaveSelection);
        case WaveformPart::Memory:
            return Report(onClearHistory);
        case WaveformPart::SaveRam:
            return Report(onQuarterOctaveDown);
        case WaveformPart::Trim:
            return Report(onCrop);
        case WaveformPart::Rate:
            // `hit.index` is the place of the button among the layout's rate buttons, so these
            // must stand in the order of kResampleRatesHz.
            return Report(onResample, kResampleRatesHz[hit.index]);
        case WaveformPart::None:
            return;
    }
}

// Expects `dragMode_` to be None on entry, as EndDrag() leaves it. The result is false if the
// press met nothing that can be dragged, or was a double click on the wave that only reset the
// zoom.
bool WaveformDialog::BeginDrag(const CPoint& where, const CButtonState& buttons) {
    const WaveformDialogLayout layout = Layout();
    // The gain and zoom drags measure from this point, not from the previous move.
    pressPoint_ = where;
    if (layout.playButton.pointInside(where)) {
        dragMode_ = DragMode::Play;
        Report(onPlay, true);
    } else if (IsOverLevelBar(where)) {
        dragMode_ = DragMode::Level;
        levelBar_.BeginDrag(where);
    } else if (layout.gainBox.pointInside(where)) {
        dragMode_ = DragMode::Gain;
        pressGainDb_ = wave_.gainDb;
        gainMoved_ = false;
    } else if (layout.waveBox.pointInside(where)) {
        PressWave(where, buttons.isDoubleClick());
    }
    return dragMode_ != DragMode::None;
}

void WaveformDialog::DragTo(const CPoint& where) {
    switch (dragMode_) {
        case DragMode::StartMarker:
        case DragMode::EndMarker:
            return DragMarker(where.x);
        case DragMode::PanZoom:
            return DragZoom(where);
        case DragMode::Gain:
            return DragGain(where);
        case DragMode::Level:
            return ReportLevel(levelBar_.DragTo(where));
        case DragMode::Play:
        case DragMode::None:
            return;
    }
}

void WaveformDialog::EndDrag(DragEnd end) {
    // The mode is cleared before any callback runs, so a callback that comes back to the dialog
    // finds no drag under way.
    const DragMode mode = std::exchange(dragMode_, DragMode::None);
    const bool released = end == DragEnd::Released;
    invalid();
    // PLAY is reported as let go however the drag ended; otherwise the owner would never hear of
    // its end after a cancelled one.
    if (mode == DragMode::Play) {
        Report(onPlay, false);
    } else if (released && mode == DragMode::Level) {
        ReportLevel(levelBar_.Release(doubleClick));
    } else if (released && mode == DragMode::Gain && !gainMoved_ && doubleClick.IsDoubleClick()) {
        // Reached only by a release on the gain box without a gain step. The timer is asked last,
        // so a drag that moved the gain never queries it.
        ReportGain(0);
    }
}

// The result is true even where the wheel does nothing, so the dialog counts each turn as taken.
bool WaveformDialog::TakeWheel(const MouseWheelEvent& event) {
    if (IsOverLevelBar(event.mousePosition)) {
        ReportLevel(levelBar_.TurnWheel(event));
    } else if (Layout().waveBox.pointInside(event.mousePosition)) {
        ZoomByWheel(WheelNotches(event), event.mousePosition.x);
    }
    return true;
}

void WaveformDialog::ShowAll() {
    zoom_.ShowAll(wave_.sampleCount);
    invalid();
}

void WaveformDialog::PressWave(const CPoint& where, bool isDoubleClick) {
    const WaveformView view = ComputeView();
    // Markers come before the double click, so a double click on a flag grabs the marker and does
    // not reset the zoom.
    if (const std::optional<WaveMarker> marker = wave_.HitMarker(view, where)) {
        const int position = wave_.PositionOf(*marker);
        dragMode_ = marker == WaveMarker::Start ? DragMode::StartMarker : DragMode::EndMarker;
        // Keeps the marker from jumping to the pointer: if it is at x 100 and pressed at 105, the
        // offset is -5, and a move to 125 puts it at 120. A marker taken at its hint flag has no
        // place in view, so it comes to the pointer.
        grabOffset_ = view.Shows(position) ? view.XOf(position) - where.x : 0;
        invalid();
        // Reports at once, which brings a marker from out of view to the pointer before any move.
        DragMarker(where.x);
    } else if (isDoubleClick) {
        ShowAll();
    } else {
        dragMode_ = DragMode::PanZoom;
        pressZoom_ = zoom_.Zoom();
        pressAnchor_ = view.SampleAt(where.x);
    }
}

void WaveformDialog::DragMarker(double pointerX) {
    if (wave_.sampleCount < 1) {
        return;
    }
    const WaveformView view = ComputeView();
    // The pointer is held inside the box, so a marker cannot be dragged out of view. The upper
    // limit below is the sample count itself, one past the last sample.
    const double x = std::clamp(pointerX + grabOffset_, view.box.left, view.box.right);
    const double position = std::clamp<double>(std::round(view.SampleAt(x)), 0, wave_.sampleCount);
    Report(dragMode_ == DragMode::StartMarker ? onTrimStart : onTrimEnd,
           static_cast<int>(position));
}

void WaveformDialog::DragZoom(const CPoint& where) {
    const double down = where.y - pressPoint_.y;
    // Taking off the clamped part leaves only the travel past the dead zone, without a jump at its
    // edge. Moving 74 pixels down leaves 64 and doubles the zoom, 74 up halves it, and up to 10
    // either way only pans.
    const double beyondDeadZone =
        down - std::clamp(down, -kZoomDeadZonePixels, kZoomDeadZonePixels);
    // The zoom is computed from the one at the press, so going back to the press point restores it
    // without rounding errors adding up.
    zoom_.ZoomAbout(pressZoom_ * std::exp2(beyondDeadZone / kPixelsPerDoubling), pressAnchor_,
                    ComputeView().FractionAt(where.x));
    invalid();
}

void WaveformDialog::DragGain(const CPoint& where) {
    // y grows downwards, so the difference is positive for an upward drag: 20 pixels up add 2 dB.
    const auto steps = static_cast<int>(std::lround((pressPoint_.y - where.y) * kGainDbPerPixel));
    // Once set, this holds for the rest of the drag. A gain moved and brought back is therefore
    // not taken for a click.
    gainMoved_ = gainMoved_ || steps != 0;
    // A stored gain may be anything, so the sum could overflow an int.
    const std::int64_t gainDb = std::int64_t{pressGainDb_} + steps;
    ReportGain(static_cast<int>(
        std::clamp<std::int64_t>(gainDb, -WaveArea::kMaxGainDb, WaveArea::kMaxGainDb)));
}

void WaveformDialog::ZoomByWheel(double notches, double pointerX) {
    // Clamped before the comparison, so turning the wheel on at either limit changes nothing and
    // causes no redraw. Six notches double the zoom.
    const double zoom = zoom_.ClampZoom(zoom_.Zoom() * std::exp2(notches / kNotchesPerDoubling));
    if (std::abs(zoom - zoom_.Zoom()) >= kMinZoomChange) {
        const WaveformView view = ComputeView();
        // Sample and fraction come from the same view, which keeps the sample under the pointer
        // where it is.
        zoom_.ZoomAbout(zoom, view.SampleAt(pointerX), view.FractionAt(pointerX));
        invalid();
    }
}

// Compares with the gain last set, so moves within one step are not reported again once the owner
// has handed the value back.
void WaveformDialog::ReportGain(int gainDb) const {
    if (gainDb != wave_.gainDb) {
        Report(onGain, gainDb);
    }
}

void WaveformDialog::ReportLevel(std::optional<int> level) const {
    if (level) {
        Report(onPreviewLevel, *level);
    }
}

bool WaveformDialog::IsOverLevelBar(const CPoint& where) const {
    return levelShown_ && LevelBar::Reaches(Layout().levelBar, where);
}

bool WaveformDialog::CanResampleTo(int rateHz) const {
    // Only a lower rate is allowed, and an equal one is not. An unknown rate allows them all.
    return sampleRate_ <= 0 || rateHz < sampleRate_;
}

std::optional<WaveMarker> WaveformDialog::DraggedMarker() const {
    if (dragMode_ == DragMode::StartMarker) {
        return WaveMarker::Start;
    }
    // The explicit optional is needed because a WaveMarker and nullopt have no common type for the
    // conditional.
    return dragMode_ == DragMode::EndMarker ? std::optional(WaveMarker::End) : std::nullopt;
}

}  // namespace kuv::vst3::winui

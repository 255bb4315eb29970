#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/controls/redraw.h"
#include "ui/dialogs/double_click_timer.h"
#include "ui/dialogs/level_bar.h"
#include "ui/dialogs/panel_dialog.h"
#include "ui/dialogs/undo_memory_level.h"
#include "ui/dialogs/wave_area.h"
#include "ui/dialogs/waveform_layout.h"
#include "ui/dialogs/waveform_zoom.h"

namespace kuv::vst3::winui {

enum class WaveformPart { None, Close, Undo, Redo, SaveSelection, Memory, SaveRam, Trim, Rate };

/// The sample editor of a slot. It changes nothing itself: the owner does what the callbacks ask
/// for and writes the results back. Positions are in samples.
class WaveformDialog final : public PanelDialog<WaveformPart> {
public:
    explicit WaveformDialog(const CRect& size) : PanelDialog(size) {}

    /// Closed by its close button or by a press outside the panel.
    std::function<void()> onClosed;
    std::function<void()> onUndo;
    std::function<void()> onRedo;
    std::function<void()> onClearHistory;
    std::function<void()> onSaveSelection;
    std::function<void(int)> onTrimStart;
    std::function<void(int)> onTrimEnd;
    /// True when PLAY is pressed; false when it is let go, or the dialog closes while it is held.
    std::function<void(bool)> onPlay;
    /// A new level, 0 to 100.
    std::function<void(int)> onPreviewLevel;
    /// A new gain, -12 to +12 dB.
    std::function<void(int)> onGain;
    /// The rate to resample to, in Hz.
    std::function<void(int)> onResample;
    std::function<void()> onQuarterOctaveDown;
    std::function<void()> onCrop;

    /// Times the double clicks that reset the gain and the level.
    DoubleClickTimer doubleClick;

    /// Opens with the whole sample in view.
    void Open();

    /// The samples to draw, all of which come into view. A rate of 0 means that it is unknown.
    void SetSample(std::vector<float> samples, int rateHz);
    /// The slot's length and points. A new length brings the whole sample into view.
    void SetRange(int sampleCount, int selectionStart, int selectionEnd);
    void SetTitle(std::string title) { SetAndRedraw(*this, title_, std::move(title)); }
    void SetGain(int gainDb) { SetAndRedraw(*this, wave_.gainDb, gainDb); }
    void SetSampleBytes(std::uint64_t bytes) { SetAndRedraw(*this, sampleBytes_, bytes); }
    /// The undo and redo buttons only look unavailable: they report their clicks either way.
    void SetInfo(bool undoAvailable, bool redoAvailable, std::string memoryText,
                 UndoMemoryLevel memoryLevel);
    /// The level bar is drawn and takes input only while it is `shown`.
    void SetPreviewLevel(int level, bool shown);
    /// Lights PLAY and moves the play cursor; a negative position shows none.
    void SetPlayback(bool playing, double playPosition);

    [[nodiscard]] WaveformDialogLayout Layout() const {
        return WaveformDialogLayout(getViewSize());
    }
    [[nodiscard]] WaveformView ComputeView() const { return zoom_.ComputeView(Layout().waveBox); }
    [[nodiscard]] Hit HitTest(const CPoint& where) const override;

    CLASS_METHODS(WaveformDialog, CView)

private:
    enum class DragMode { None, StartMarker, EndMarker, PanZoom, Gain, Level, Play };

    CRect PanelRect() const override { return Layout().panel; }
    void Dismiss() override;
    void ReleaseButton(Hit hit) override;
    bool BeginDrag(const CPoint& where, const CButtonState& buttons) override;
    void DragTo(const CPoint& where) override;
    void EndDrag(DragEnd end) override;
    bool TakeWheel(const MouseWheelEvent& event) override;

    void ShowAll();
    void PressWave(const CPoint& where, bool isDoubleClick);
    void DragMarker(double pointerX);
    void DragZoom(const CPoint& where);
    void DragGain(const CPoint& where);
    void ZoomByWheel(double notches, double pointerX);
    void ReportGain(int gainDb) const;
    void ReportLevel(std::optional<int> level) const;
    [[nodiscard]] bool IsOverLevelBar(const CPoint& where) const;
    [[nodiscard]] bool CanResampleTo(int rateHz) const;
    [[nodiscard]] std::optional<WaveMarker> DraggedMarker() const;

    void DrawDialog(CDrawContext& context) const override;
    void DrawTitleRow(CDrawContext& context, const WaveformDialogLayout& layout) const;
    void DrawInfoLine(CDrawContext& context, const CRect& line) const;
    void DrawResampleRow(CDrawContext& context, const WaveformDialogLayout& layout) const;

    WaveArea wave_;
    WaveformZoom zoom_;
    std::string title_;
    std::string memoryText_;
    UndoMemoryLevel memoryLevel_ = UndoMemoryLevel::Low;
    int sampleRate_ = 0;
    std::uint64_t sampleBytes_ = 0;
    bool undoAvailable_ = false;
    bool redoAvailable_ = false;
    LevelBar levelBar_;
    bool levelShown_ = false;

    DragMode dragMode_ = DragMode::None;
    CPoint pressPoint_;
    double grabOffset_ = 0;  ///< From the pointer to the marker that it holds, in pixels.
    double pressZoom_ = 1;
    double pressAnchor_ = 0;  ///< The sample that stays under the pointer in a pan and zoom drag.
    int pressGainDb_ = 0;
    bool gainMoved_ = false;
};

}  // namespace kuv::vst3::winui

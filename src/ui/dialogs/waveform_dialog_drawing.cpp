/*
 * Paints the waveform dialog from const methods, out of state that the dialog already holds.
 * DrawDialog works out the layout once per paint and hands it to the title, info and resample
 * rows, so that all parts agree on where the panel lies. The sheet frame is painted first, and the
 * other parts go on top of it. The free functions know nothing of the dialog: whether a button is
 * lit or enabled, and which text it bears, is passed in.
 */
#include <algorithm>
#include <string_view>

#include "document/file_texts.h"
#include "ui/controls/drawing.h"
#include "ui/controls/text.h"
#include "ui/dialogs/sheet_style.h"
#include "ui/dialogs/waveform_dialog.h"

namespace kuv::vst3::winui {
namespace {

constexpr double kLabelSpacing = 0.8;
constexpr CColor kNoteColor = Rgb(0x8A929E);

struct InfoPair {
    // A view, so the key's characters must outlive the pair. DrawInfoLine passes string literals.
    std::string_view key;
    std::string value;
};

/// The small print of the title row and of the info line, right-aligned.
void DrawNote(CDrawContext& context, std::string_view text, const CRect& rect,
              const CColor& color) {
    DrawLabelText(context, text, rect, MakeSegoeUiSemiboldFont(8.6), color, 0.35, kRightText);
}

/// From the right edge leftwards. Each text gets its room by its length and not by its measured
/// width, so that the line stands still while the digits change.
void DrawInfoPairs(CDrawContext& context, CRect line, const std::vector<InfoPair>& pairs) {
    // Draws at the current right edge, then moves that edge left past the text. A five-digit value
    // takes 5 * 5 + 4 = 29 units, whatever its digits. `line` is a copy, so the caller's rectangle
    // stays as it is.
    const auto drawNext = [&](std::string_view text, const CColor& color) {
        DrawNote(context, text, line, color);
        line.right -= 5 * static_cast<double>(text.size()) + 4;
    };
    // Backwards, since the drawing runs from the right: the last pair lands at the edge and the
    // first one furthest left. For the same reason a pair's value is drawn before its key.
    for (auto pair = pairs.rbegin(); pair != pairs.rend(); ++pair) {
        drawNext(pair->value, Rgb(0xB4BCC8, 153));
        drawNext(pair->key, WithAlpha(kNoteColor, 115));
        // Comes on top of the 4 units behind the key, so 16 units part two pairs, against 4
        // between a key and its value.
        line.right -= 12;
    }
}

void DrawLabel(CDrawContext& context, std::string_view text, const CRect& rect) {
    DrawLabelText(context, text, rect, MakeSegoeUiBoldFont(10.2), Rgb(0xBCC2CB, 217), kLabelSpacing,
                  kLeftText);
}

// `lit` decides both the fill and the ink, `enabled` the ink alone, so a disabled button keeps its
// shape.
void DrawTextButton(CDrawContext& context, const CRect& rect, std::string_view label, bool lit,
                    bool enabled = true) {
    FillSheetButton(context, rect, lit);
    DrawLabelText(context, label, rect, MakeSegoeUiBoldFont(10.4), SheetInk(lit, enabled),
                  kLabelSpacing);
}

void DrawArrowButton(CDrawContext& context, const CRect& rect, bool pointsLeft, bool lit,
                     bool enabled) {
    FillSheetButton(context, rect, lit);
    DrawArrowIcon(context, CenteredRect(rect.getCenter(), 12, 12), pointsLeft,
                  SheetInk(lit, enabled), 1.5);
}

void DrawPlayButton(CDrawContext& context, const CRect& rect, bool playing) {
    // The symbol gets the part above the split and the word the part below. On a button 73 high
    // the split lies at 36.5 + 6 = 42.5, which leaves 30.5 for the word.
    const double split = rect.getCenter().y + 6;
    FillSheetButton(context, rect, playing);
    DrawLabelText(context, "\u25B6", {rect.left, rect.top, rect.right, split},
                  MakeSegoeUiBoldFont(15), SheetInk(playing));
    DrawLabelText(context, "PLAY", {rect.left, split, rect.right, rect.bottom},
                  MakeSegoeUiBoldFont(10), SheetInk(playing), kLabelSpacing);
}

void DrawValueBox(CDrawContext& context, const CRect& box) {
    DrawFramedRect(context, box, 6, kSheetWell, WithAlpha(kSheetOutline, 77));
}

void DrawGainBox(CDrawContext& context, const CRect& box, int gainDb) {
    DrawValueBox(context, box);
    // A negative number brings its own sign, so only the others get one here: 3 gives "+3 dB", 0
    // gives "+0 dB" and -3 gives "-3 dB".
    DrawLabelText(context, (gainDb >= 0 ? "+" : "") + std::to_string(gainDb) + " dB", box,
                  MakeSegoeUiFont(11.8), Rgb(0xDBDFE6, 230));
    const double x = box.right - 14;
    const double y = box.getCenter().y;
    // Two chevrons, one on each side of the middle line: -1 puts the tip 5 above it, pointing up,
    // and 1 puts it 5 below, pointing down.
    for (const double side : {-1.0, 1.0}) {
        StrokePolyline(context, {{x - 3, y + 2 * side}, {x, y + 5 * side}, {x + 3, y + 2 * side}},
                       Rgb(0x6D7480), 1.2);
    }
}

}  // namespace

void WaveformDialog::DrawDialog(CDrawContext& context) const {
    const WaveformDialogLayout layout = Layout();
    DrawSheetFrame(context, getViewSize(), layout.panel, IsHeld(WaveformPart::Close));
    DrawTitleRow(context, layout);
    DrawWaveArea(context, wave_, ComputeView(), DraggedMarker());
    DrawInfoLine(context, layout.infoLine);

    DrawPlayButton(context, layout.playButton, wave_.playing);
    DrawLabel(context, "GAIN", layout.gainLabel);
    DrawGainBox(context, layout.gainBox, wave_.gainDb);
    DrawLabel(context, "NAME", layout.nameLabel);
    // Only the empty box; the name itself is not painted here.
    DrawValueBox(context, layout.nameBox);
    DrawResampleRow(context, layout);
    // The bar has a strip of its own just above the play button, so nothing else moves when it
    // comes or goes.
    if (levelShown_) {
        levelBar_.Draw(context, layout.levelBar);
    }
}

void WaveformDialog::DrawTitleRow(CDrawContext& context, const WaveformDialogLayout& layout) const {
    DrawSheetTitle(context, layout.titleBox, title_);
    // At the low level the note is left out, but its box stays reserved in the layout and the
    // buttons keep their places.
    if (memoryLevel_ != UndoMemoryLevel::Low) {
        DrawNote(context, memoryText_, layout.memoryBox,
                 memoryLevel_ == UndoMemoryLevel::Critical ? DialogColors::warning
                                                           : WithAlpha(kNoteColor, 128));
    }
    DrawTextButton(context, layout.saveSelectionButton, "SAVE SELECTION AS...",
                   IsHeld(WaveformPart::SaveSelection));
    DrawArrowButton(context, layout.undoButton, true, IsHeld(WaveformPart::Undo), undoAvailable_);
    DrawArrowButton(context, layout.redoButton, false, IsHeld(WaveformPart::Redo), redoAvailable_);
}

void WaveformDialog::DrawInfoLine(CDrawContext& context, const CRect& line) const {
    // Widened before the subtraction, so that the difference is taken in 64 bits. It may be
    // negative when the end lies before the start: 200 - 500 = -300, which the line below shows as
    // 0.
    const std::int64_t length = std::int64_t{wave_.selectionEnd} - wave_.selectionStart;
    std::vector<InfoPair> pairs{{"start", std::to_string(wave_.selectionStart)},
                                {"end", std::to_string(wave_.selectionEnd)},
                                {"length", std::to_string(std::max<std::int64_t>(length, 0))},
                                {"total", std::to_string(wave_.sampleCount)}};
    // Without a known rate the pair is dropped instead of showing 0 Hz. The pairs before it then
    // move right, since the line is filled from that side.
    if (sampleRate_ > 0) {
        pairs.push_back({"samplerate", std::to_string(sampleRate_) + " Hz"});
    }
    pairs.push_back({"size", FormatDecimalByteSize(sampleBytes_)});
    DrawInfoPairs(context, line, pairs);
}

void WaveformDialog::DrawResampleRow(CDrawContext& context,
                                     const WaveformDialogLayout& layout) const {
    DrawLabel(context, "RESAMPLE", layout.resampleLabel);
    // The same index picks the rate, its rectangle and its held state, so the layout's buttons
    // must keep the order of the rates.
    for (int index = 0; index < std::ssize(kResampleRatesHz); ++index) {
        const int rateHz = kResampleRatesHz[index];
        // Whole thousands only: 16000 gives "16 KHZ", while a rate such as 22050 would be cut to
        // "22 KHZ".
        DrawTextButton(context, layout.rateButtons[index], std::to_string(rateHz / 1000) + " KHZ",
                       IsHeld(WaveformPart::Rate, index), CanResampleTo(rateHz));
    }
    DrawTextButton(context, layout.saveRamButton, "SAVE RAM in the 80s",
                   IsHeld(WaveformPart::SaveRam));
    DrawTextButton(context, layout.trimButton, "TRIM", IsHeld(WaveformPart::Trim));
}

}  // namespace kuv::vst3::winui

#pragma once

#include <array>
#include <functional>

#include "ui/controls/redraw.h"
#include "ui/dialogs/panel_dialog.h"

namespace kuv::vst3::winui {

enum class SceneEditorPart { None, Close, Cancel, Ok, Pattern };
using SceneEditorHit = DialogHit<SceneEditorPart>;

/// Where the scene editor's parts lie.
struct SceneEditorLayout {
    CRect panel;
    CRect titleBox;
    CRect closeButton;
    CRect nameBox;  ///< The owner lays its text field over this box.
    CRect captionBox;
    std::array<CRect, 8> patternButtons;
    CRect noteBox;
    CRect cancelButton;
    CRect okButton;
};

/// Edits one scene: its name and, optionally, one pattern for all of its tracks.
class SceneEditorDialog final : public PanelDialog<SceneEditorPart> {
public:
    explicit SceneEditorDialog(const CRect& size);

    /// Closed without applying.
    std::function<void()> onClosed;
    /// "OK" was clicked. The dialog stays open until the owner closes it.
    std::function<void()> onApply;
    /// A pattern button, 1 to 8, was clicked. The owner answers with `SetPickedPattern`.
    std::function<void(int)> onPatternPicked;

    /// Opens for a scene, counted from 0. The picked pattern and the colour stay as they were set.
    void Open(int sceneIndex);
    /// Closes and reports `onClosed`, even when the dialog was closed already.
    void Cancel();
    /// The pattern shown as chosen, 1 to 8, or 0 for none.
    void SetPickedPattern(int pattern) { SetAndRedraw(*this, pickedPattern_, pattern); }
    /// The fill of the chosen pattern's button.
    void SetAccentColour(const CColor& color) { SetAndRedraw(*this, accentColour_, color); }

    [[nodiscard]] SceneEditorLayout Layout() const;
    [[nodiscard]] SceneEditorHit HitTest(const CPoint& where) const override;

    CLASS_METHODS(SceneEditorDialog, CView)

private:
    CRect PanelRect() const override { return Layout().panel; }
    void Dismiss() override { Cancel(); }
    void ReleaseButton(Hit hit) override;
    void DrawDialog(CDrawContext& context) const override;
    void DrawPatternButton(CDrawContext& context, const CRect& rect, int index) const;

    int sceneIndex_ = 0;
    int pickedPattern_ = 0;
    CColor accentColour_;
};

}  // namespace kuv::vst3::winui

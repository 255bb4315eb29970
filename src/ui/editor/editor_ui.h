#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include <vstgui/lib/cbitmap.h>

#include "ui/controls/background.h"
#include "ui/editor/actions/editor_actions.h"
#include "ui/editor/panels/dialog_stack.h"
#include "ui/editor/panels/ui_section.h"

namespace kuv::vst3 {

/// What the views are built with besides the documents: the theme's picture, and the way to
/// install the editor's own palette, which the background does before every frame is drawn.
struct UiLook {
    VSTGUI::SharedPointer<VSTGUI::CBitmap> backgroundBitmap;
    std::function<void()> installPalette;
};

/// Every view of one build of the window: the background, the four sections and the dialog stack.
/// It is made on an empty frame and destroyed, before the frame is emptied, by a rebuild or a
/// close, so that no view pointer outlives its view. It holds no modes. User-interface thread
/// only.
class EditorUi {
public:
    /// Builds the views into `target.frame` in drawing order and wires the dialogs.
    [[nodiscard]] static std::unique_ptr<EditorUi> Build(BuildTarget& target,
                                                         const ActionContext& context,
                                                         EditorActions& actions,
                                                         const UiLook& look);

    [[nodiscard]] DialogStack& Dialogs() { return dialogs_; }
    [[nodiscard]] const DialogStack& Dialogs() const { return dialogs_; }

    /// Offers the request to every section in order.
    void Refresh(PanelId panel);
    void Refresh(DialogId dialog);
    /// True when a section answered the control.
    bool HandleControl(VSTGUI::CControl& control);
    void Tick(TickStep step);

    /// Shows the sequencer's views or hides them, and sizes the dialogs that cover the window to
    /// `designHeight`. Only what changes is redrawn.
    void ShowSequencer(bool on, double designHeight);

private:
    EditorUi(const ActionContext& context, EditorActions& actions);

    void BuildDialogs(BuildTarget& target);
    void WireOwnDialogs();

    /// In the order of their building and wiring.
    std::array<std::unique_ptr<UiSection>, 4> sections_;
    DialogStack dialogs_;
    winui::Background* background_ = nullptr;
    /// Every view that the sequencer panel added to the frame.
    std::vector<VSTGUI::CView*> sequencerViews_;
};

}  // namespace kuv::vst3

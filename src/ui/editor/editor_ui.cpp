/*
 * Builds the whole window on an empty frame, then passes refreshes, control changes and ticks on
 * to four sections. The order of building is the order of drawing: background, panels with their
 * learn overlays, library, and the dialogs on top. Wiring comes last, because the sections receive
 * the dialog stack and need its pointers filled. The frame owns the views; the pointers kept here
 * only borrow them.
 */
#include "ui/editor/editor_ui.h"

#include <vstgui/lib/cframe.h>

#include "platform/maker.h"
#include "platform/platform.h"
#include "ui/controls/dialog_colors.h"
#include "ui/editor/model/window_scale.h"
#include "ui/editor/panels/library_panel.h"
#include "ui/editor/panels/sampler_panel.h"
#include "ui/editor/panels/sequencer_panel.h"
#include "ui/editor/panels/top_bar.h"
#include "ui/editor/text_fields.h"

namespace kuv::vst3 {
namespace {

using VSTGUI::CRect;

/// The band behind the top bar, down to the sampler panel.
constexpr double kTopBandHeight = 50.0;
/// The settings dialog and the drop-down list are drawn at this scale.
constexpr double kDialogScale = 0.8;
// CRect takes left, top, right and bottom, so this area is 1004 wide and 275.02 high, in design
// units.
const CRect kSlotLearnArea{10, 49.98, 1014, 325};
const CRect kSceneLearnArea{10, 339.4, 1014, 372.2};

CRect FrameRect(double designHeight = kDesignHeightWithSequencer) {
    return {0, 0, kDesignWidth, designHeight};
}

/// Adds a view that the frame then owns, and returns it.
template <typename View>
View* AddTo(VSTGUI::CFrame& frame, View* view) {
    frame.addView(view);
    return view;
}

// An unchanged size returns without a redraw. The mouseable area is separate from the view size
// and has to be set along with it, or clicks would still be tested against the old area.
void FitToWindow(VSTGUI::CView* view, const CRect& rect) {
    if (view && view->getViewSize() != rect) {
        view->setViewSize(rect, true);
        view->setMouseableArea(rect);
        view->invalid();
    }
}

}  // namespace

// The order here fixes the meaning of each index: Build unpacks the array by position, and
// HandleControl asks in this order.
EditorUi::EditorUi(const ActionContext& context, EditorActions& actions)
    : sections_{std::make_unique<TopBar>(context, actions),
                std::make_unique<SamplerPanel>(context, actions),
                std::make_unique<SequencerPanel>(context, actions),
                std::make_unique<LibraryPanel>(context, actions)} {}

std::unique_ptr<EditorUi> EditorUi::Build(BuildTarget& target, const ActionContext& context,
                                          EditorActions& actions, const UiLook& look) {
    // The constructor is private, which std::make_unique cannot reach, hence the plain new.
    std::unique_ptr<EditorUi> ui{new EditorUi(context, actions)};
    VSTGUI::CFrame& frame = target.frame;
    auto& [topBar, sampler, sequencer, library] = ui->sections_;

    ui->background_ = AddTo(frame, new winui::Background(FrameRect(), kTopBandHeight));
    // The background is the first view added and so the first drawn, which puts this editor's
    // palette in place before the views above it paint.
    ui->background_->onDraw = look.installPalette;
    ui->background_->SetBitmap(look.backgroundBitmap);
    ui->background_->setMouseEnabled(false);

    topBar->Build(target);
    sampler->Build(target);
    ui->dialogs_.slotLearnOverlay = AddTo(frame, new winui::MidiLearnOverlay(kSlotLearnArea));
    ui->dialogs_.slotLearnOverlay->SetTargets(sampler->LearnTargets());

    // The sequencer's views are found by their index range. If the frame holds 40 views before the
    // build and 65 after it, indexes 40 to 64 are the sequencer's. Nothing else may be added
    // between this line and the end of the loop; the scene overlay comes later and is therefore
    // not in the list.
    const auto firstSequencerView = static_cast<std::size_t>(frame.getNbViews());
    sequencer->Build(target);
    for (auto index = firstSequencerView; index < frame.getNbViews(); ++index) {
        ui->sequencerViews_.push_back(frame.getView(static_cast<std::uint32_t>(index)));
    }
    ui->dialogs_.sceneLearnOverlay = AddTo(frame, new winui::MidiLearnOverlay(kSceneLearnArea));
    ui->dialogs_.sceneLearnOverlay->SetTargets(sequencer->LearnTargets());
    library->Build(target);

    ui->BuildDialogs(target);
    ui->WireOwnDialogs();
    // Runs once all dialogs exist; any earlier, the stack would hand out null pointers.
    for (const auto& section : ui->sections_) {
        section->Wire(ui->dialogs_);
    }
    return ui;
}

// Each text field is added right after its dialog, so it lies over that dialog but under those
// added later. The modal dialog and its field come last and cover everything.
void EditorUi::BuildDialogs(BuildTarget& target) {
    VSTGUI::CFrame& frame = target.frame;
    VSTGUI::IControlListener& listener = target.listener;
    DialogStack& d = dialogs_;
    d.settings = AddTo(frame, new winui::SettingsDialog(FrameRect(), kDialogScale));
    // Added after the settings dialog, so a list dropped down from there is drawn over it.
    d.dropdown = AddTo(
        frame, new winui::DropdownList(FrameRect(), kDialogScale, winui::DialogColors::accent));
    d.chordMemory = AddTo(frame, new winui::ChordMemoryPanel(FrameRect(), kDialogScale));
    d.sceneEditor = AddTo(frame, new winui::SceneEditorDialog(FrameRect()));
    d.sceneNameField = AddTo(frame, MakeTextField(TextFieldKind::SceneName, listener));
    d.presetBrowser = AddTo(frame, new winui::PresetBrowser(FrameRect()));
    d.presetNameField = AddTo(frame, MakeTextField(TextFieldKind::PresetName, listener));
    d.waveform = AddTo(frame, new winui::WaveformDialog(FrameRect()));
    d.waveformNameField = AddTo(frame, MakeTextField(TextFieldKind::SampleName, listener));
    d.loadSample = AddTo(frame, new winui::LoadSampleDialog(FrameRect()));
    d.about = AddTo(frame, new winui::AboutDialog(FrameRect()));
    d.modal = AddTo(frame, new winui::ModalDialog(FrameRect()));
    d.modalTextField = AddTo(frame, MakeTextField(TextFieldKind::ModalPrompt, listener));
}

void EditorUi::WireOwnDialogs() {
    // The modal dialog's answers are set by each question as it is asked.
    dialogs_.about->onOpenWebsite = [] { platform::OpenWebPage(maker::kWebSite); };
    dialogs_.about->onOpenManual = [] { platform::OpenWebPage(maker::kProductPage); };
}

// Each section gets the request and decides for itself whether the panel concerns it.
void EditorUi::Refresh(PanelId panel) {
    for (const auto& section : sections_) {
        section->Refresh(panel);
    }
}

void EditorUi::Refresh(DialogId dialog) {
    for (const auto& section : sections_) {
        section->Refresh(dialog);
    }
}

// The first section that answers ends the search, so a control reaches no section after it.
bool EditorUi::HandleControl(VSTGUI::CControl& control) {
    for (const auto& section : sections_) {
        if (section->HandleControl(control)) {
            return true;
        }
    }
    return false;
}

void EditorUi::Tick(TickStep step) {
    for (const auto& section : sections_) {
        section->Tick(step);
    }
}

void EditorUi::ShowSequencer(bool on, double designHeight) {
    for (VSTGUI::CView* view : sequencerViews_) {
        // Views already in the wanted state are skipped, so a repeated call redraws none of them.
        if (IsShown(*view) != on) {
            view->invalid();
            view->setVisible(on);
        }
    }
    // Only the height varies. The dialogs were built for the height with the sequencer and would
    // reach below a shorter window.
    const CRect window = FrameRect(designHeight);
    const DialogStack& d = dialogs_;
    for (VSTGUI::CView* dialog : std::initializer_list<VSTGUI::CView*>{
             d.dropdown, d.chordMemory, d.settings, d.presetBrowser, d.waveform, d.loadSample,
             d.about, d.modal}) {
        FitToWindow(dialog, window);
    }
}

}  // namespace kuv::vst3

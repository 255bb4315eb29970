#pragma once

#include <memory>

#include <vstgui/lib/controls/ctextedit.h>
#include <vstgui/lib/controls/icontrollistener.h>

#include "support/editor/editor_context_rig.h"
#include "support/engine_rig.h"
#include "support/private_storage.h"
#include "support/ui/test_frame.h"
#include "ui/editor/panels/sampler_panel.h"
#include "ui/editor/panels/top_bar.h"

namespace kuv::test {

/// The top bar and the sampler panel in a headless frame, on a real engine, with a storage folder
/// of their own. Every report of a control goes to the sections in the view's order, and both
/// panels are refreshed after it, as the window does. `Rebuild` makes the views anew, as a change
/// of theme does.
class PanelRig : public EditorContextRig<>, public VSTGUI::IControlListener {
public:
    PanelRig() {
        document.ResetDocument();
        document.preset = MakeInitialPreset();
        document.useSequencer = true;
        document.SyncEngineParameters();
        document.ResetUndoHistory();
        Rebuild();
    }

    void Rebuild() {
        frame.Frame().removeAll();
        topBar = std::make_unique<vst3::TopBar>(context, actions);
        sampler = std::make_unique<vst3::SamplerPanel>(context, actions);
        vst3::BuildTarget target{frame.Frame(), *this};
        topBar->Build(target);
        sampler->Build(target);
        dialogs.waveform = &frame.Add<vst3::winui::WaveformDialog>(VSTGUI::CRect{0, 0, 1024, 754});
        dialogs.waveformNameField =
            &frame.Add<VSTGUI::CTextEdit>(VSTGUI::CRect{0, 0, 1, 1}, this, 5010);
        dialogs.waveformNameField->setVisible(false);
        topBar->Wire(dialogs);
        sampler->Wire(dialogs);
        RefreshAll();
    }

    void RefreshAll() {
        topBar->Refresh(vst3::PanelId::TopBar);
        sampler->Refresh(vst3::PanelId::Sampler);
        sampler->Refresh(vst3::DialogId::Waveform);
    }

    /// The control of the frame with this tag.
    template <typename Control>
    Control& Find(vst3::Tag tag, int index = 0) {
        for (std::uint32_t i = 0; i < frame.Frame().getNbViews(); ++i) {
            auto* control = dynamic_cast<Control*>(frame.Frame().getView(i));
            if (control != nullptr && control->getTag() == vst3::TagNumber(tag, index)) {
                return *control;
            }
        }
        throw std::runtime_error("no such control");
    }

    /// The first view of the frame of this class.
    template <typename View>
    View& FindView() {
        for (std::uint32_t i = 0; i < frame.Frame().getNbViews(); ++i) {
            if (auto* view = dynamic_cast<View*>(frame.Frame().getView(i))) {
                return *view;
            }
        }
        throw std::runtime_error("no such view");
    }

    static VSTGUI::CPoint Centre(const VSTGUI::CView& view) {
        return view.getViewSize().getCenter();
    }

    void valueChanged(VSTGUI::CControl* control) override {
        (void)(topBar->HandleControl(*control) || sampler->HandleControl(*control));
        RefreshAll();
    }

    /// Holds the themes and the preset library that the views list.
    PrivateStorage storage;
    vst3::EditorActions actions{context};
    TestFrame frame;
    vst3::DialogStack dialogs;
    std::unique_ptr<vst3::TopBar> topBar;
    std::unique_ptr<vst3::SamplerPanel> sampler;
};

}  // namespace kuv::test

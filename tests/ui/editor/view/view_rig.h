/*
 * Builds the editor's real dialogs in a test frame so that keys and questions can be tested
 * without a window. A key goes from the frame to the rig's hook and on to EditorKeys, which asks
 * DialogFeedback what is open and closes dialogs through it. Text typed into the prompt goes
 * through the rig's valueChanged to ModalQuestions. The dialogs, the feedback and the questions
 * all work on the one DialogStack that the rig owns.
 */
#pragma once

#include <vstgui/lib/cframe.h>
#include <vstgui/lib/controls/icontrollistener.h>

#include "support/ui/test_frame.h"
#include "ui/editor/dialog_states.h"
#include "ui/editor/editor_keys.h"
#include "ui/editor/modal_questions.h"
#include "ui/editor/model/control_tag.h"
#include "ui/editor/text_fields.h"

namespace kuv::test {

/// Opens and closes the real dialogs, and ignores the rest.
class DialogFeedback final : public vst3::EditorFeedback {
public:
    // Keeps a reference, so the stack must outlive this object.
    explicit DialogFeedback(vst3::DialogStack& dialogs) : dialogs_{dialogs} {}

    // Reads the state from the dialogs themselves, so it also sees those that a test opened
    // directly.
    bool IsOpen(vst3::DialogId dialog) const override {
        return vst3::IsDialogOpen(dialogs_, dialog);
    }
    void Close(vst3::DialogId dialog) override { vst3::CloseDialogView(dialogs_, dialog); }
    void Open(vst3::DialogId dialog) override { vst3::OpenDialogView(dialogs_, dialog, 0); }

    // Time stands still, so nothing that measures it through this interface sees any pass.
    double NowMs() const override { return 0.0; }
    void ShowLastChanged(const std::string&, const std::string&) override {}
    void ShowAlert(const std::string&, const std::string&) override {}
    // The callback is dropped without being called; tests of questions use ModalQuestions
    // directly.
    void AskConfirm(const std::string&, const std::string&, const std::string&,
                    std::function<void()>) override {}
    void AskPrompt(const std::string&, const std::string&, const std::string&, const std::string&,
                   std::function<void(const std::string&)>, bool) override {}
    void ChooseFile(const vst3::FileRequest&,
                    std::function<void(const std::filesystem::path&)>) override {}
    void Refresh(vst3::PanelId) override {}
    void Refresh(vst3::DialogId) override {}
    void RefreshAll() override {}
    void ApplySequencerVisibility() override {}
    void FitWindow() override {}
    double Zoom() const override { return 1.0; }
    void RequestRebuild() override {}

private:
    vst3::DialogStack& dialogs_;
};

/// The editor's dialogs over a frame without a window, with the questions and the keys wired as
/// the editor wires them: keys through the frame's keyboard hook, the prompt's keystrokes through
/// its control listener.
class ViewRig : private VSTGUI::IKeyboardHook, private VSTGUI::IControlListener {
public:
    explicit ViewRig(vst3::KeyTargets targets = {}) : keys{feedback, std::move(targets)} {
        using namespace vst3;
        using VSTGUI::CRect;
        const CRect window{0, 0, 1024, 754};
        // Later views lie above earlier ones, so the modal dialog covers the other dialogs, and
        // its text field, added last, lies above it.
        dialogs.settings = &frame.Add<winui::SettingsDialog>(window, 0.8);
        dialogs.presetBrowser = &frame.Add<winui::PresetBrowser>(window);
        dialogs.waveform = &frame.Add<winui::WaveformDialog>(window);
        dialogs.loadSample = &frame.Add<winui::LoadSampleDialog>(window);
        dialogs.about = &frame.Add<winui::AboutDialog>(window);
        dialogs.modal = &frame.Add<winui::ModalDialog>(window);
        dialogs.modalTextField = MakeTextField(TextFieldKind::ModalPrompt, *this);
        frame.Frame().addView(dialogs.modalTextField);
        frame.Frame().registerKeyboardHook(this);
        // Attached last, once every pointer in the stack is set.
        questions.Attach(&dialogs);
    }
    // The frame holds a plain pointer to this hook. The destructor's body runs before the members
    // are destroyed, so the frame still exists here.
    ~ViewRig() override { frame.Frame().unregisterKeyboardHook(this); }
    // A copy would leave the hook, the field's listener and the feedback's reference pointing at
    // the first rig.
    ViewRig(const ViewRig&) = delete;
    ViewRig& operator=(const ViewRig&) = delete;

    // The order of these members matters: feedback binds to dialogs and keys to feedback, so each
    // must be built before, and destroyed after, what uses it.
    TestFrame frame;
    vst3::DialogStack dialogs;
    DialogFeedback feedback{dialogs};
    vst3::ModalQuestions questions;
    vst3::EditorKeys keys;

private:
    // The hook sees a key before the focused view does. What Handle leaves unconsumed goes on, as
    // Down does to the prompt's field.
    void onKeyboardEvent(VSTGUI::KeyboardEvent& event, VSTGUI::CFrame* target) override {
        keys.Handle(event, *target, dialogs);
    }
    void valueChanged(VSTGUI::CControl* control) override {
        // Only the prompt's field counts; its current text decides whether a required answer can
        // be submitted.
        if (control->getTag() == vst3::TagNumber(vst3::Tag::ModalTextField)) {
            questions.TakeFieldText(dialogs.modalTextField->getText().getString());
        }
    }
};

}  // namespace kuv::test

// The whole window built as the editor builds it, ticked with nothing happening.

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include <gtest/gtest.h>

#include "document/wav.h"
#include "support/editor/editor_context_rig.h"
#include "support/engine_rig.h"
#include "support/private_storage.h"
#include "support/ui/test_frame.h"
#include "ui/editor/dialog_states.h"
#include "ui/editor/editor_ui.h"

namespace kuv::test {
namespace {

/// Hands every refresh to the views, as the window does.
class ForwardingFeedback final : public vst3::EditorFeedback {
public:
    // Asked at each refresh because the views are built after this object. While it returns null,
    // refreshes are dropped.
    std::function<vst3::EditorUi*()> ui;

    double now = 1000.0;
    double NowMs() const override { return now; }
    void ShowLastChanged(const std::string&, const std::string&) override {}
    void ShowAlert(const std::string&, const std::string&) override {}
    void AskConfirm(const std::string&, const std::string&, const std::string&,
                    std::function<void()>) override {}
    void AskPrompt(const std::string&, const std::string&, const std::string&, const std::string&,
                   std::function<void(const std::string&)>, bool) override {}
    void ChooseFile(const vst3::FileRequest&,
                    std::function<void(const std::filesystem::path&)>) override {}
    void Refresh(vst3::PanelId panel) override {
        if (auto* views = ui()) {
            views->Refresh(panel);
        }
    }
    void Refresh(vst3::DialogId dialog) override {
        if (auto* views = ui()) {
            views->Refresh(dialog);
        }
    }
    void RefreshAll() override {
        using enum vst3::PanelId;
        for (const auto panel : {TopBar, Sampler, Sequencer, MidiLearn}) {
            Refresh(panel);
        }
    }
    // Reads the state from the views themselves, since Open and Close do nothing here. A test
    // opens a dialog through OpenDialogView instead.
    bool IsOpen(vst3::DialogId dialog) const override {
        return ui() != nullptr && vst3::IsDialogOpen(ui()->Dialogs(), dialog);
    }
    void Open(vst3::DialogId) override {}
    void Close(vst3::DialogId) override {}
    void ApplySequencerVisibility() override {}
    void FitWindow() override {}
    double Zoom() const override { return 1.0; }
    void RequestRebuild() override {}
};

/// Every section of the window over a real engine, with a sample in each slot, the sequencer on
/// and a storage folder of its own.
struct WindowRig : EditorContextRig<ForwardingFeedback>, VSTGUI::IControlListener {
    // The document is filled and sent to the engine before the views are built, and the closing
    // RefreshAll brings the panels in line with it, so the first tick does not start from an empty
    // window.
    WindowRig() {
        feedback.ui = [this] { return ui.get(); };
        document.ResetDocument();
        document.preset = MakeInitialPreset();
        for (int slot = 0; slot < 6; ++slot) {
            auto& record = document.preset.slots[static_cast<std::size_t>(slot)];
            record.sample_data = EncodeWav16(std::vector<std::int16_t>(4800, 8000), 48000);
            // 4800 frames at 48000 Hz are a tenth of a second, and the markers span all of it.
            record.sample_length_smpl = record.sample_end_smpl = 4800;
            record.sample_id = "id" + std::to_string(slot);
        }
        document.SyncEngineParameters();
        document.SendAllSlotSamples();
        document.ResetUndoHistory();
        actions.sequencer.ToggleSequencer();
        vst3::BuildTarget target{frame.Frame(), *this};
        ui = vst3::EditorUi::Build(target, context, actions, {});
        feedback.RefreshAll();
    }
    void valueChanged(VSTGUI::CControl* control) override {
        // `ui` is assigned when Build returns, so a control that signals during the build finds it
        // null and is ignored.
        if (ui && control != nullptr) {
            (void)ui->HandleControl(*control);
        }
    }

    /// One pass of the timer, in the order of its steps.
    void Tick() {
        // Steps run from 0 up to and including FirstTick. In each one the actions go first, so the
        // views draw from the state that the same step has just updated.
        for (int step = 0; step <= static_cast<int>(vst3::TickStep::FirstTick); ++step) {
            actions.Tick(static_cast<vst3::TickStep>(step));
            ui->Tick(static_cast<vst3::TickStep>(step));
        }
    }

    /// Holds the themes and the preset library that the views list.
    PrivateStorage storage;
    vst3::EditorActions actions{context};
    TestFrame frame;
    // Declared last and therefore destroyed first, while the frame and the actions that the views
    // were built with still exist.
    std::unique_ptr<vst3::EditorUi> ui;
};

TEST(IdleTick, RedrawsNothingWhileNothingChanges) {
    using enum vst3::DialogId;
    // The empty optional is the window without a dialog. Each case gets a new rig, so no redraw
    // carries over from the one before.
    for (const auto open :
         {std::optional<vst3::DialogId>{}, {Settings}, {Waveform}, {LoadSample}, {About}}) {
        WindowRig rig;
        ASSERT_TRUE(rig.document.sequencerReady);
        if (open) {
            ASSERT_TRUE(vst3::OpenDialogView(rig.ui->Dialogs(), *open, 0));
            rig.ui->Refresh(*open);
        }
        // The first tick may still draw what the build and the opened dialog left to do. Taking
        // the redraws after it empties the count, so the loop below measures idle ticks alone.
        rig.Tick();
        (void)rig.frame.TakeRedraws();
        for (int tick = 0; tick < 100; ++tick) {
            (void)rig.rig.Render(1600);  // One tick's worth of audio at 48 kHz.
            // Matches the audio rendered above: 1600 frames at 48 kHz last about 33 ms. The
            // hundred ticks cover some 3.3 seconds.
            rig.feedback.now += 33;
            rig.Tick();
        }
        // A single redraw in any of the hundred ticks fails the test, so a view has to compare its
        // new state with what it shows before it invalidates itself.
        EXPECT_EQ(rig.frame.TakeRedraws(), 0) << "dialog " << (open ? static_cast<int>(*open) : -1);
    }
}

TEST(IdleTick, AnArmedModeRedrawsOnlyWhenItsBlinkTurns) {
    const std::pair<const char*, std::function<void(vst3::OneShotModes&)>> arms[] = {
        {"pattern copy", [](auto& modes) { modes.SetPatternMode(vst3::PadMode::Copy); }},
        {"scene swap", [](auto& modes) { modes.SetSceneMode(vst3::PadMode::Swap); }},
        {"slot copy", [](auto& modes) { modes.ArmCopySlotMode(0); }},
    };
    for (const auto& [name, arm] : arms) {
        WindowRig rig;
        // Armed before the first tick, so the redraw caused by arming itself is discarded with the
        // rest.
        arm(rig.modes);
        rig.Tick();
        (void)rig.frame.TakeRedraws();
        int turns = 0;
        int redrawingTicks = 0;
        for (int tick = 0; tick < 100; ++tick) {
            // Read before the tick and compared after it, which pins each turn of the blink to the
            // tick that made it.
            const bool dimmed = rig.modes.BlinkDimmed();
            rig.Tick();
            turns += rig.modes.BlinkDimmed() != dimmed ? 1 : 0;
            // Counts ticks and not redraws, because one turn may redraw several views.
            redrawingTicks += rig.frame.TakeRedraws() > 0 ? 1 : 0;
        }
        // Without this check, a blink that stood still would pass the comparison below with 0
        // equal to 0.
        EXPECT_GT(turns, 0) << name;
        EXPECT_EQ(redrawingTicks, turns) << name;
    }
}

}  // namespace
}  // namespace kuv::test

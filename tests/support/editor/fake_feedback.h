/*
 * Replaces the editor's window in tests by recording what the editor asks for. Messages and
 * questions land in public fields, callbacks are stored until the test calls them as the user's
 * answer, and panels and dialogs are collected in sets. Time and zoom are plain values that the
 * test may change. Requests that concern a real window's layout do nothing.
 */
#pragma once

#include <set>
#include <utility>

#include "ui/editor/model/editor_feedback.h"

namespace kuv::test {

/// Stands where the window would: it keeps what was shown last, leaves the answers to the test,
/// and has a clock that the test sets.
class FakeFeedback final : public vst3::EditorFeedback {
public:
    using Texts = std::pair<std::string, std::string>;

    // Time stands still until a test changes this, so delays can be tested without waiting.
    double nowMs = 1000.0;
    double zoom = 1.1;
    Texts status;    ///< Title and value.
    Texts question;  ///< Title and message of an alert, a confirmation or a prompt.
    // Calling one of these three answers the question. It stays stored after the call.
    std::function<void()> confirm;
    std::function<void(const std::string&)> submit;
    std::function<void(const std::filesystem::path&)> choose;
    std::set<vst3::PanelId> refreshed;
    std::set<vst3::DialogId> open;

    double NowMs() const override { return nowMs; }
    void ShowLastChanged(const std::string& title, const std::string& value) override {
        status = {title, value};
    }

    void ShowAlert(const std::string& title, const std::string& message) override {
        question = {title, message};
        // An alert has no answer, so callbacks of an earlier question are dropped. Calling one
        // then throws `std::bad_function_call`.
        confirm = nullptr;
        submit = nullptr;
    }
    void AskConfirm(const std::string& title, const std::string& message, const std::string&,
                    std::function<void()> onConfirm) override {
        ShowAlert(title, message);
        // Must follow `ShowAlert`, which clears both callbacks.
        confirm = std::move(onConfirm);
    }
    void AskPrompt(const std::string& title, const std::string& message, const std::string&,
                   const std::string&, std::function<void(const std::string&)> onSubmit,
                   bool) override {
        ShowAlert(title, message);
        submit = std::move(onSubmit);
    }
    void ChooseFile(const vst3::FileRequest&,
                    std::function<void(const std::filesystem::path&)> onChosen) override {
        // Leaves `question`, `confirm` and `submit` as they are.
        choose = std::move(onChosen);
    }

    // Panels add up, and a repeated one is kept once. Clear the set before a step to see what that
    // step refreshed.
    void Refresh(vst3::PanelId panel) override { refreshed.insert(panel); }
    void Refresh(vst3::DialogId) override {}
    void RefreshAll() override {
        using enum vst3::PanelId;
        refreshed = {TopBar, Sampler, Sequencer, MidiLearn};
    }

    bool IsOpen(vst3::DialogId dialog) const override { return open.contains(dialog); }
    void Open(vst3::DialogId dialog) override { open.insert(dialog); }
    void Close(vst3::DialogId dialog) override { open.erase(dialog); }

    void ApplySequencerVisibility() override {}
    void FitWindow() override {}
    double Zoom() const override { return zoom; }
    void RequestRebuild() override {}
};

}  // namespace kuv::test

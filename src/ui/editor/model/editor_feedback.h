#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace kuv::vst3 {

/// The parts of the window that are always there.
enum class PanelId { TopBar, Sampler, Sequencer, MidiLearn };

/// What opens above the panels.
enum class DialogId {
    Settings,
    Menu,
    ChordMemory,
    SceneEditor,
    PresetBrowser,
    Waveform,
    LoadSample,
    About,
    Modal,
};

/// What the system's file selector is to ask for.
struct FileRequest {
    enum class Kind { OpenFile, SaveFile, Folder };

    Kind kind = Kind::OpenFile;
    std::string title;
    std::string typeDescription;  ///< Of the one file type offered; empty for a folder.
    std::string extension;        ///< Without the dot.
    std::string defaultName;      ///< Offered when saving.
};

/// The one way up from the model and the actions to what the user sees. User-interface thread
/// only. While the window is closed, requests to views do nothing and questions are dropped.
///
/// No question waits for its answer: the callback runs later, and only when the user confirms.
class EditorFeedback {
public:
    virtual ~EditorFeedback() = default;

    /// A steady clock in whole milliseconds. Every time-out of the editor is measured with it.
    [[nodiscard]] virtual double NowMs() const = 0;

    /// Names a change in the status line for three seconds.
    virtual void ShowLastChanged(const std::string& title, const std::string& value) = 0;

    /// Each of these three replaces an open question, whose callback is then never called.
    virtual void ShowAlert(const std::string& title, const std::string& message) = 0;
    virtual void AskConfirm(const std::string& title, const std::string& message,
                            const std::string& confirmLabel, std::function<void()> onConfirm) = 0;
    virtual void AskPrompt(const std::string& title, const std::string& message,
                           const std::string& okLabel, const std::string& defaultText,
                           std::function<void(const std::string&)> onSubmit, bool requireText) = 0;

    /// The selector comes up a moment later and the editor keeps running meanwhile, so `onChosen`
    /// may refer to action objects, but to no slot and no view.
    virtual void ChooseFile(const FileRequest& request,
                            std::function<void(const std::filesystem::path&)> onChosen) = 0;

    /// Brings views in line with the documents and the modes, at once. Only what changed is
    /// redrawn, and a closed dialog is left alone.
    virtual void Refresh(PanelId panel) = 0;
    virtual void Refresh(DialogId dialog) = 0;
    /// Every panel and every open dialog.
    virtual void RefreshAll() = 0;

    [[nodiscard]] virtual bool IsOpen(DialogId dialog) const = 0;
    /// Opens a dialog on the editor's present state. Not for the menu and the questions.
    virtual void Open(DialogId dialog) = 0;
    /// Closes a dialog as Escape does, with all that goes with it, such as ending its preview.
    virtual void Close(DialogId dialog) = 0;

    /// Shows or hides the sequencer as the document says, and fits the window.
    virtual void ApplySequencerVisibility() = 0;
    /// Asks the host for the window that the zoom and the sequencer switch call for.
    virtual void FitWindow() = 0;
    /// The scale that the user chose, 1.0 for the design size, without the host's content scale.
    [[nodiscard]] virtual double Zoom() const = 0;
    /// Has the next tick build every view anew, as a change of colours needs.
    virtual void RequestRebuild() = 0;
};

}  // namespace kuv::vst3

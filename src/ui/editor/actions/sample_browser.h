#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "storage/sample_folders.h"
#include "ui/editor/actions/action_context.h"
#include "ui/editor/actions/sampler_actions.h"
#include "ui/editor/model/browser_lists.h"
#include "ui/editor/model/double_click.h"

namespace kuv::vst3 {

/// The load-sample browser: its roots (the factory samples, the recordings and the user's
/// folders), the folders entered below them, and the WAV files there, which load into the selected
/// slot at one click. The roots are read afresh at every refresh, so folders that another instance
/// added show up. User-interface thread only.
class SampleBrowser {
public:
    SampleBrowser(const ActionContext& context, SamplerActions& sampler)
        : context_{context}, sampler_{sampler} {}

    /// The load-sample button: opens the browser at the top of the root last chosen, or closes it.
    void Toggle();
    /// The browser has closed, by its close button, Escape or a double click: ends the preview.
    void OnClosed();
    /// Reads the roots and the current folder again and hands the lists to the browser.
    void Refresh();

    // The browser's rows, by their index in the lists as last handed over.
    void EnterFolder(int row);
    /// Enters a folder, or loads a file; a second click on it within 350 ms closes the browser.
    void Navigate(int row);
    /// The previous (-1) or the next (+1) WAV file, loaded at once. False without one.
    bool HandleKey(int step);
    void FolderUp();
    /// Asks for a folder and adds it to the user's.
    void AddFolder();
    /// Asks, then takes a user folder off the list. The folder stays on disk.
    void RemoveFolder(int row);
    /// Asks, then deletes a recording.
    void DeleteRecording(int row);

    void ToggleChannel();
    void ToggleAutoPreview();
    void SetPreviewLevel(int level);

    [[nodiscard]] const BrowserLists& Lists() const { return lists_; }
    [[nodiscard]] bool RightChannel() const { return rightChannel_; }
    [[nodiscard]] bool AutoPreview() const { return autoPreview_; }
    [[nodiscard]] int PreviewLevel() const { return sampler_.audition.Level(); }
    /// The current folder: the selected root and the folders entered below it. Empty without one.
    [[nodiscard]] std::filesystem::path FolderPath() const;
    /// The file row that a key moved to, to be scrolled into view.
    [[nodiscard]] std::optional<int> TakeRowToShow() { return std::exchange(rowToShow_, {}); }

private:
    void RebuildLists();
    void Show();
    void SelectRoot(int root);

    ActionContext context_;
    SamplerActions& sampler_;
    std::vector<SampleRoot> roots_;
    FolderStack folderStack_;
    std::vector<std::filesystem::path> fileRowPaths_;
    int selectedRoot_ = -1;
    std::string lastLoadedFileName_;
    bool autoPreview_ = false;
    bool rightChannel_ = false;
    DoubleClick<std::string> doubleClick_;
    bool open_ = false;
    BrowserLists lists_;
    std::optional<int> rowToShow_;
};

}  // namespace kuv::vst3

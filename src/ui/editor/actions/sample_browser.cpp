/*
 * Lets the user walk through the sample folders and loads a clicked file straight into a slot,
 * with an optional preview. The selected root and the folder stack together give the folder shown;
 * RebuildLists reads it into lists_ and fileRowPaths_, and Show does so and then refreshes the
 * dialog. Rows coming back from the dialog are looked up in those vectors, so they must stem from
 * the latest rebuild. lastLoadedFileName_ marks the loaded row and is cleared whenever the folder
 * changes.
 */
#include "ui/editor/actions/sample_browser.h"

#include <algorithm>

#include "document/file_texts.h"
#include "document/text.h"
#include "document/utf8.h"
#include "storage/folder_listing.h"
#include "storage/storage_paths.h"

namespace kuv::vst3 {
namespace {

namespace fs = std::filesystem;
using winui::BrowserRow;

bool IsFolder(const fs::path& path) {
    std::error_code error;
    // The overload with an error code does not throw, so a path that has vanished or cannot be
    // read counts as no folder.
    return fs::is_directory(path, error);
}

}  // namespace

void SampleBrowser::Toggle() {
    auto& feedback = context_.feedback;
    if (feedback.IsOpen(DialogId::LoadSample)) {
        feedback.Close(DialogId::LoadSample);
        return OnClosed();
    }
    sampler_.samples.CloseWaveform();
    folderStack_.Clear();
    lastLoadedFileName_.clear();
    open_ = true;
    // Built before the dialog opens, so that it has its rows from the start. The root chosen last
    // time stays selected, but at its top level.
    RebuildLists();
    feedback.Open(DialogId::LoadSample);
}

void SampleBrowser::OnClosed() {
    // The exchange lets the preview be stopped once per opening, however often the closing is
    // reported.
    if (std::exchange(open_, false)) {
        sampler_.audition.Stop();
    }
}

void SampleBrowser::Refresh() {
    Show();
}

void SampleBrowser::Show() {
    RebuildLists();
    context_.feedback.Refresh(DialogId::LoadSample);
}

fs::path SampleBrowser::FolderPath() const {
    const SampleRoot* root = AtRow(roots_, selectedRoot_);
    return root == nullptr ? fs::path{} : folderStack_.PathFrom(root->path);
}

void SampleBrowser::RebuildLists() {
    roots_ = ListSampleRoots();
    // Also resolves the -1 that AddFolder and RemoveFolder set: it becomes the first root, or
    // stays -1 when there are none. With three roots, index 3 is out of range and becomes 0. The
    // stack belonged to the old root and goes with it.
    if (selectedRoot_ < 0 || selectedRoot_ >= std::ssize(roots_)) {
        selectedRoot_ = roots_.empty() ? -1 : 0;
        folderStack_.Clear();
    }
    lists_ = BrowserLists{};
    for (const SampleRoot& root : roots_) {
        lists_.folders.push_back(
            {.label = root.label, .isFolder = true, .deletable = root.isUserFolder});
    }
    lists_.selectedFolder = selectedRoot_;

    const fs::path folder = FolderPath();
    const FolderListing listing = ListSampleFolder(folder);
    const fs::path recordings = RecordingsDirectory();
    // Only files directly in Recordings can be deleted, not those in folders below it. Without the
    // check for an empty path, a missing Recordings directory would equal the empty path of a
    // browser without roots.
    const bool inRecordings = !recordings.empty() && PathToUtf8(folder) == PathToUtf8(recordings);
    // Folders come first in both vectors, so row n of lists_.files is fileRowPaths_[n]: after two
    // folders, the first file is row 2.
    fileRowPaths_ = listing.folders;
    for (const fs::path& subfolder : listing.folders) {
        lists_.files.push_back({.label = FileNameOf(subfolder), .isFolder = true});
    }
    for (const fs::path& file : listing.files) {
        const auto size = FileSize(file);
        lists_.files.push_back({.label = FileNameOf(file),
                                .detail = size ? FormatByteSize(*size) : std::string{},
                                .deletable = inRecordings});
        fileRowPaths_.push_back(file);
    }
    lists_.selectedName = lastLoadedFileName_;
    lists_.folderPath = folderStack_.Text();
}

void SampleBrowser::SelectRoot(int root) {
    // Takes any index, since the rebuild in Show brings one out of range back to a valid root.
    selectedRoot_ = root;
    folderStack_.Clear();
    lastLoadedFileName_.clear();
    Show();
}

void SampleBrowser::EnterFolder(int row) {
    if (row >= 0 && row < std::ssize(roots_)) {
        SelectRoot(row);
    }
}

void SampleBrowser::Navigate(int row) {
    const fs::path* path = AtRow(fileRowPaths_, row);
    if (path == nullptr) {
        return;
    }
    if (IsFolder(*path)) {
        folderStack_.Enter(*path);
        lastLoadedFileName_.clear();
        // Otherwise a file of the same name in the new folder could complete a double click begun
        // in the old one.
        doubleClick_.Forget();
        return Show();
    }
    const std::string name = FileNameOf(*path);
    // Asked before the test for the loaded file: the first click has normally loaded it, and the
    // second would then only restart the preview.
    if (doubleClick_.Click(name, context_.feedback.NowMs())) {
        context_.feedback.Close(DialogId::LoadSample);
        return OnClosed();
    }
    if (name == lastLoadedFileName_) {
        if (autoPreview_) {
            sampler_.audition.Restart();
        }
        return;
    }
    // A copy, because `path` points into fileRowPaths_, which a rebuild replaces.
    const fs::path file = *path;
    const std::string previous = std::exchange(lastLoadedFileName_, name);
    lists_.selectedName = name;
    const auto channel = rightChannel_ ? WavChannel::Right : WavChannel::Left;
    if (!sampler_.samples.LoadSampleIntoSlot(file, channel, autoPreview_)) {
        // The file loaded before gets its mark back, and Show moves the highlight there.
        lastLoadedFileName_ = previous;
    }
    Show();
}

bool SampleBrowser::HandleKey(int step) {
    // Steps count from the file that was loaded last.
    lists_.selectedName = lastLoadedFileName_;
    if (!lists_.HasFiles()) {
        return false;
    }
    if (const auto target = lists_.FileRowAfterStep(step)) {
        // Forgotten before, so that a key landing on a file just clicked does not close the
        // browser, and again after, so that a click following the key does not either.
        doubleClick_.Forget();
        Navigate(*target);
        doubleClick_.Forget();
        rowToShow_ = target;
        // Navigate does not refresh for a file that is loaded already, and where it does,
        // rowToShow_ was not set yet.
        context_.feedback.Refresh(DialogId::LoadSample);
    }
    // The key counts as used even when there was no row to step to.
    return true;
}

void SampleBrowser::FolderUp() {
    if (!folderStack_.Text().empty()) {
        folderStack_.Leave();
        lastLoadedFileName_.clear();
        Show();
    }
}

void SampleBrowser::AddFolder() {
    context_.feedback.ChooseFile(
        {.kind = FileRequest::Kind::Folder, .title = "Add sample folder"},
        [this](const fs::path& folder) {
            if (folder.empty()) {
                return;
            }
            RememberSampleFolder(folder);
            // The new folder may shift the others, so the roots are read again and it is looked up
            // by its path; if it is not listed, the first root is taken.
            selectedRoot_ = -1;
            folderStack_.Clear();
            RebuildLists();
            const auto found = std::ranges::find_if(roots_, [&](const SampleRoot& root) {
                return PathToUtf8(root.path) == PathToUtf8(folder);
            });
            SelectRoot(found == roots_.end() ? 0 : static_cast<int>(found - roots_.begin()));
        });
}

void SampleBrowser::RemoveFolder(int row) {
    const SampleRoot* root = AtRow(roots_, row);
    if (root == nullptr || !root->isUserFolder) {
        return;
    }
    // The callback holds a copy of the path, as `root` points into roots_, which may be rebuilt
    // before the user answers.
    context_.feedback.AskConfirm("Remove folder",
                                 "Remove " + Quoted(root->label) + " from the list ?", "Remove",
                                 [this, folder = root->path] {
                                     ForgetSampleFolder(folder);
                                     SelectRoot(-1);
                                 });
}

void SampleBrowser::DeleteRecording(int row) {
    const fs::path* path = AtRow(fileRowPaths_, row);
    const BrowserRow* shown = AtRow(lists_.files, row);
    if (path == nullptr || shown == nullptr || !shown->deletable) {
        return;
    }
    context_.feedback.AskConfirm("Delete recording", "Delete " + Quoted(FileNameOf(*path)) + " ?",
                                 "Delete", [this, file = *path] {
                                     // A failed removal does not throw; Show reads the folder
                                     // again, so a file that is still there stays in the list.
                                     std::error_code ignored;
                                     fs::remove(file, ignored);
                                     Show();
                                 });
}

void SampleBrowser::ToggleChannel() {
    // Used by the next load in Navigate; nothing is loaded again here.
    rightChannel_ = !rightChannel_;
    Show();
}

void SampleBrowser::ToggleAutoPreview() {
    autoPreview_ = !autoPreview_;
    // Takes effect at once on the current preview, and Navigate passes the setting on with each
    // load.
    if (autoPreview_) {
        sampler_.audition.Restart();
    } else {
        sampler_.audition.Stop();
    }
    Show();
}

void SampleBrowser::SetPreviewLevel(int level) {
    sampler_.audition.SetLevel(level);
    Show();
}

}  // namespace kuv::vst3

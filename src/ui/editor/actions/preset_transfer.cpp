/*
 * Runs each menu command as a chain of dialogs: the method only asks, and the callback that it
 * hands to the feedback object does the work and shows the alert. The callbacks hold `this`, so
 * the object must outlive a dialog that is still open. Exporting the current preset writes the
 * document in memory, while the other export works from the stored library. Importing one preset
 * also loads it into the editor; importing a folder leaves the document alone.
 */
#include "ui/editor/actions/preset_transfer.h"

#include <string>
#include <vector>

#include "document/files.h"
#include "document/text.h"
#include "storage/preset_export.h"
#include "storage/preset_import.h"
#include "storage/preset_library.h"
#include "storage/preset_names.h"
#include "storage/transfer_texts.h"
#include "ui/editor/actions/preset_file_load.h"

namespace kuv::vst3 {
namespace {

namespace fs = std::filesystem;

constexpr char kPresetFileType[] = "Kuv Sample Preset";
constexpr char kPresetExtensionWithoutDot[] = "json";

FileRequest PresetFileRequest(FileRequest::Kind kind, std::string title) {
    return {.kind = kind,
            .title = std::move(title),
            .typeDescription = kPresetFileType,
            .extension = kPresetExtensionWithoutDot};
}

}  // namespace

void PresetTransfer::ExportCurrentPreset() {
    const std::string& name = context_.document.preset.preset_name;
    FileRequest request = PresetFileRequest(FileRequest::Kind::SaveFile, "Export current preset");
    // Only the suggested name is fixed here; a document without a name is offered as
    // kUnnamedPreset.
    request.defaultName = PresetFileName(name.empty() ? kUnnamedPreset : name);
    context_.feedback.ChooseFile(request, [this](const fs::path& file) {
        // The JSON is built once the user has chosen, so the file holds the document as it is at
        // that moment.
        if (!WriteFileAtomically(file, context_.document.BuildDocumentJson({}))) {
            context_.feedback.ShowAlert("Export preset", "Could not save the file.");
        }
    });
}

void PresetTransfer::ExportAllPresets() {
    context_.feedback.ChooseFile(
        {.kind = FileRequest::Kind::Folder, .title = "Export all presets"},
        [this](const fs::path& folder) {
            std::string error;
            // The namespace must be spelled out: inside this method the plain name finds the
            // member function, which takes no arguments.
            const ExportCounts counts = kuv::ExportAllPresets(folder, error);
            context_.feedback.ShowAlert(
                "Export presets",
                error.empty() ? ExportSummaryText(counts) : "Could not export presets. " + error);
        });
}

void PresetTransfer::ImportOnePreset() {
    context_.feedback.ChooseFile(
        PresetFileRequest(FileRequest::Kind::OpenFile, "Import one preset"),
        [this](const fs::path& file) {
            // The names already in the Home root go into the import, which reports the name of the
            // result in `imported.name`.
            std::vector<std::string> taken = ListLibraryPresetFiles({});
            const ImportedPreset imported = ImportPresetFile(file, {}, taken);
            // A failed import returns before the load, so the open document stays as it was.
            if (imported.failure) {
                context_.feedback.ShowAlert(
                    "Import preset", "Could not import preset. " +
                                         ImportFailureText(*imported.failure, imported.name));
                return;
            }
            // Loads the copy in the Home root, not the file that was picked, so the document is
            // named after the library's file. A copy that does not load is still an import, and
            // `loaded` only changes the text of the alert.
            const bool loaded =
                LoadPresetFile(context_, PresetFilePath(HomeFolderPath({}), imported.name));
            context_.feedback.ShowAlert("Import preset", ImportResultText(imported, loaded));
        });
}

void PresetTransfer::ImportAllPresets() {
    context_.feedback.AskPrompt(
        "Import all presets",
        "Destination folder (leave empty for Home, which mirrors the source's subfolders as "
        "library folders):",
        "Continue", "",
        [this](const std::string& answer) {
            std::string destination = CleanImportDestination(answer);
            // Tested after the cleaning, so that the check sees the very name the import would
            // use, and before the user is sent to look for a source folder.
            if (IsReservedFolderName(destination)) {
                context_.feedback.ShowAlert("Import presets",
                                            Quoted(destination) + " is a reserved name.");
                return;
            }
            context_.feedback.ChooseFile(
                {.kind = FileRequest::Kind::Folder, .title = "Import all presets"},
                [this, destination = std::move(destination)](const fs::path& source) {
                    std::string error;
                    const ImportCounts counts =
                        ImportAllPresetsFromFolder(source, destination, error);
                    // An error replaces the summary, so counts are shown only when `error` stayed
                    // empty.
                    context_.feedback.ShowAlert(
                        "Import presets", error.empty() ? ImportSummaryText(counts)
                                                        : "Could not import presets. " + error);
                });
        },
        false);
}

}  // namespace kuv::vst3

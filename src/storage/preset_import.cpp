#include "storage/preset_import.h"

#include "document/combined_document.h"
#include "document/files.h"
#include "document/text.h"
#include "document/utf8.h"
#include "storage/preset_library.h"
#include "storage/preset_names.h"
#include "storage/storage_paths.h"
#include "storage/transfer_texts.h"

namespace kuv {
namespace {

namespace fs = std::filesystem;

/// Source files that go into one library folder.
struct ImportGroup {
    std::string subfolder;  ///< Its on-disk name; empty for Home itself.
    PathList files;
};

std::optional<ImportFailure> FaultOf(std::optional<ReadResult> section) {
    if (section == ReadResult::UnsupportedVersion) {
        return ImportFailure::NewerVersion;
    }
    return section == ReadResult::Invalid ? std::optional{ImportFailure::NotAPreset} : std::nullopt;
}

/// Why this version could not load the text.
std::optional<ImportFailure> FindFault(std::string_view text) {
    const CombinedDocument document{text};
    if (document.DetectDocumentKind() == DocumentKind::Invalid) {
        return ImportFailure::NotAPreset;
    }
    if (document.HasNewerFormat()) {
        return ImportFailure::NewerVersion;
    }
    PresetDocument preset;
    SequencerDocument sequencer;
    const auto fault = FaultOf(document.ReadSamplerSection(preset));
    return fault ? fault : FaultOf(document.ReadSequencerSection(sequencer));
}

std::string WantedName(const fs::path& source) {
    const std::string name = Trim(PresetNameOfFile(source));
    return name.empty() ? "Imported preset" : CutUtf8(name, kMaxPresetNameBytes);
}

/// The disk is asked as well: another instance may have written since the names were listed, and
/// the file system may ignore the case of more letters than the names do.
std::string UniqueImportName(const std::string& wanted, const std::vector<std::string>& takenNames,
                             const fs::path& folder) {
    std::string name = wanted;
    for (int number = 1;
         ContainsNameNoCase(takenNames, name) || PathExists(PresetFilePath(folder, name));
         ++number) {
        const std::string counter = number == 1 ? "" : ' ' + std::to_string(number);
        name = MakeSuffixedName(wanted, " (imported" + counter + ')');
    }
    return name;
}

/// The chosen folder, or the export inside it when it has no presets of its own.
fs::path SourceRoot(const fs::path& chosen) {
    const fs::path exported = PathInside(chosen, kExportFolderName);
    return ListJsonFiles(chosen).empty() && PathExists(exported) ? exported : chosen;
}

/// All files are listed before the first is copied, because the source may hold the library.
std::vector<ImportGroup> ListImportGroups(const fs::path& root, std::string_view destination) {
    VisitedFolders visited;
    if (!destination.empty()) {
        return {{PresetFolderName(destination), ListJsonFilesRecursive(root, visited)}};
    }
    visited.Visit(root);
    std::vector<ImportGroup> groups{{"", ListJsonFiles(root)}};
    for (const fs::path& subfolder : ListSubfolders(root)) {
        const std::string name = CutUtf8(NameOfLibraryFolder(subfolder), kMaxPresetNameBytes);
        groups.push_back({PresetFolderName(name), ListJsonFilesRecursive(subfolder, visited)});
    }
    return groups;
}

void Tally(const ImportedPreset& preset, ImportCounts& counts) {
    if (!preset.failure) {
        ++counts.imported;
        counts.nameChanged += preset.nameChanged ? 1 : 0;
    } else if (preset.failure == ImportFailure::Unreadable ||
               preset.failure == ImportFailure::WriteFailed) {
        ++counts.failed;
    } else {
        ++counts.invalid;
    }
}

/// `room` is the number of presets that the library could take when the import began.
void ImportPresetFiles(const ImportGroup& group, int room, ImportCounts& counts) {
    const fs::path folder = HomeFolderPath(group.subfolder);
    if (!group.files.empty() && counts.imported < room && !PathExists(folder)) {
        if (!EnsureDirectory(folder)) {
            counts.failed += static_cast<int>(group.files.size());
            return;
        }
        ++counts.foldersCreated;
    }
    std::vector<std::string> takenNames = ListLibraryPresetFiles(group.subfolder);
    for (const fs::path& file : group.files) {
        if (counts.imported < room) {
            Tally(ImportPresetFile(file, group.subfolder, takenNames), counts);
        } else {
            ++counts.libraryFull;
        }
    }
}

}  // namespace

ImportedPreset ImportPresetFile(const fs::path& source, std::string_view subfolder,
                                std::vector<std::string>& takenNames) {
    if (!HasPresetExtension(source)) {
        return {.failure = ImportFailure::NotAJsonFile};
    }
    std::string text;
    if (!ReadFileBytes(source, text)) {
        return {.failure = ImportFailure::Unreadable};
    }
    if (const auto failure = FindFault(text)) {
        return {.failure = failure};
    }

    const fs::path folder = HomeFolderPath(subfolder);
    const std::string wanted = WantedName(source);
    const std::string name = UniqueImportName(wanted, takenNames, folder);
    if (!WriteFileAtomically(PresetFilePath(folder, name), text)) {
        return {.failure = ImportFailure::WriteFailed, .name = name};
    }
    takenNames.push_back(name);
    return {.name = name, .nameChanged = name != wanted};
}

ImportCounts ImportAllPresetsFromFolder(const fs::path& source, std::string_view destination,
                                        std::string& error) {
    if (!PathExists(source)) {
        error = kFolderVanishedText;
        return {};
    }
    EnsureDirectory(PresetsDirectory());
    const int room = kMaxLibraryPresets - CountJsonFiles(PresetsDirectory());
    ImportCounts counts;
    for (const ImportGroup& group : ListImportGroups(SourceRoot(source), destination)) {
        ImportPresetFiles(group, room, counts);
    }
    return counts;
}

}  // namespace kuv

#include "storage/preset_export.h"

#include <set>

#include "document/combined_document.h"
#include "document/files.h"
#include "document/text.h"
#include "document/utf8.h"
#include "platform/platform.h"
#include "storage/preset_library.h"
#include "storage/preset_names.h"
#include "storage/storage_paths.h"
#include "storage/transfer_texts.h"

namespace kuv {
namespace {

namespace fs = std::filesystem;

constexpr char kSamplesFolderName[] = "samples";

/// Writes the WAV files of one export, none of them over another.
class SampleWriter {
public:
    /// Writes every sample of the preset into `folder`, which is made only when there is one.
    void WriteSamples(const PresetDocument& preset, const fs::path& folder) {
        for (int slot = 0; slot < kSlotCount; ++slot) {
            if (!preset.slots[slot].sample_data.empty() && EnsureDirectory(folder)) {
                WriteSample(preset.slots[slot], slot, platform::RealPath(folder));
            }
        }
    }

    [[nodiscard]] int Count() const { return written_; }

private:
    /// Equal for two paths that any file system might take for one file.
    static std::string Identity(const fs::path& file) {
        return ToLowerAscii(PathToUtf8(platform::RealPath(file)));
    }

    void WriteSample(const SlotPreset& record, int slot, const fs::path& folder) {
        const std::string slotName = "slot " + std::to_string(slot + 1);
        std::string name = SanitizeExportName(SampleName(record), slotName);
        const auto file = [&] { return PathInside(folder, name + ".wav"); };
        while (taken_.contains(Identity(file()))) {
            name += " (" + slotName + ')';
        }
        // Taken even when the write fails, so that the names of the other samples stay the same.
        taken_.insert(Identity(file()));
        if (WriteFileAtomically(file(), AsText(record.sample_data))) {
            ++written_;
        }
    }

    std::set<std::string> taken_;
    int written_ = 0;
};

fs::path LabelledFolder(const fs::path& parent, std::string_view name) {
    return PathInside(parent, SanitizeExportName(name, kUnnamedPreset));
}

/// Copies the folder's presets into `target`, and writes their samples below `samples`.
void ExportFolder(const fs::path& folder, const fs::path& target, const fs::path& samples,
                  SampleWriter& writer, ExportCounts& counts) {
    EnsureDirectory(target);
    for (const fs::path& file : ListJsonFiles(folder)) {
        std::string text;
        if (!ReadFileBytes(file, text)) {
            ++counts.failed;
            continue;
        }
        ++(WriteFileAtomically(target / file.filename(), text) ? counts.exported : counts.failed);
        PresetDocument preset;
        if (CombinedDocument{text}.ReadSamplerSection(preset) == ReadResult::Ok) {
            writer.WriteSamples(preset, LabelledFolder(samples, PresetNameOfFile(file)));
        }
    }
}

}  // namespace

ExportCounts ExportAllPresets(const fs::path& destination, std::string& error) {
    if (!PathExists(destination)) {
        error = kFolderVanishedText;
        return {};
    }
    // Listed first, because the destination may be Home itself.
    const PathList subfolders = ListSubfolders(PresetsDirectory());
    const fs::path target = PathInside(destination, kExportFolderName);
    if (!EnsureDirectory(target)) {
        error = "Could not create the destination folder.";
        return {};
    }

    ExportCounts counts;
    SampleWriter writer;
    const fs::path samples = PathInside(target, kSamplesFolderName);
    ExportFolder(PresetsDirectory(), target, samples, writer, counts);
    for (const fs::path& folder : subfolders) {
        ExportFolder(folder, target / folder.filename(),
                     LabelledFolder(samples, NameOfLibraryFolder(folder)), writer, counts);
    }
    counts.samples = writer.Count();
    return counts;
}

}  // namespace kuv

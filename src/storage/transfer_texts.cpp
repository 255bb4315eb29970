/*
 * Words the messages that follow an import or an export. The summaries start with a sentence that
 * is there even for a count of zero, then add a line for each further count that is above zero.
 * Counted picks singular or plural, and LineIfAny puts the line break in front, so no summary ends
 * in an empty line.
 */
#include "storage/transfer_texts.h"

#include "document/text.h"

namespace kuv {
namespace {

/// "1 file", "2 files".
std::string Counted(int count, const std::string& noun) {
    // Zero takes the plural, "0 files". Only nouns that form it with a plain "s" fit.
    return std::to_string(count) + ' ' + noun + (count == 1 ? "" : "s");
}

std::string LineIfAny(int count, const std::string& line) {
    return count > 0 ? '\n' + line : "";
}

}  // namespace

std::string ImportFailureText(ImportFailure failure, std::string_view name) {
    switch (failure) {
        case ImportFailure::NotAJsonFile:
            // Leaves the switch for the empty text at the end, which callers can take as nothing
            // to report.
            break;
        case ImportFailure::Unreadable:
            return "Could not read the selected file.";
        case ImportFailure::NotAPreset:
            return "Selected file is not a valid preset JSON.";
        case ImportFailure::NewerVersion:
            return "This preset was created with a newer version of Kuv Sample and can't be "
                   "imported by this version.";
        case ImportFailure::WriteFailed:
            return "Could not write " + Quoted(name) + " to the library.";
    }
    return {};
}

std::string ImportResultText(const ImportedPreset& preset, bool loaded) {
    const std::string name = Quoted(preset.name);
    // The parentheses around both choices are needed because + binds more tightly than ?:.
    return (preset.nameChanged ? "Preset imported as " + name + " (name already existed).\n"
                               : "Preset " + name + " imported.\n") +
           (loaded ? "Loaded now." : "Imported, but could not be loaded.");
}

std::string ImportSummaryText(const ImportCounts& counts) {
    // These four counts cover the presets and files that were dealt with. Folders and renames are
    // left out, so an import that only made folders still reports that it found nothing.
    if (counts.imported + counts.invalid + counts.failed + counts.libraryFull == 0) {
        return "No preset JSON files found.";
    }
    // With 0 imported and 2 invalid the text is "Imported 0 presets." and, on the next line,
    // "Skipped 2 invalid files."
    std::string text = "Imported " + Counted(counts.imported, "preset") + '.';
    text += LineIfAny(counts.foldersCreated,
                      "Created " + Counted(counts.foldersCreated, "folder") + '.');
    text += LineIfAny(counts.nameChanged, "Renamed " + std::to_string(counts.nameChanged) +
                                              " preset to avoid duplicates.");
    text += LineIfAny(counts.invalid, "Skipped " + Counted(counts.invalid, "invalid file") + '.');
    text +=
        LineIfAny(counts.failed, Counted(counts.failed, "file") + " could not be read or written.");
    text += LineIfAny(counts.libraryFull,
                      "Library full (max " + std::to_string(kMaxLibraryPresets) +
                          "): " + Counted(counts.libraryFull, "preset") + " not imported.");
    return text;
}

std::string ExportSummaryText(const ExportCounts& counts) {
    // Failures count as presets found, so when every write fails the text says "Exported 0
    // presets" and gives the number that could not be written.
    if (counts.exported + counts.failed == 0) {
        return "No presets to export yet.";
    }
    return "Exported " + Counted(counts.exported, "preset") + " and " +
           Counted(counts.samples, "sample") + " as WAV in \"samples\"." +
           LineIfAny(counts.failed, Counted(counts.failed, "preset") + " could not be written.");
}

}  // namespace kuv

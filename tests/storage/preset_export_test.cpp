/*
 * Exports a preset library into a destination folder and compares the resulting files, by path and
 * content, with the expected ones. Presets are copied byte for byte below "Kuv Sample Presets",
 * and the samples inside them are decoded into its "samples" folder, one folder for each preset.
 * AddToLibrary fills the library, Export runs the export, and FilesIn reads the outcome back as a
 * map.
 */
#include "storage/preset_export.h"

#include <map>

#include <gmock/gmock.h>

#include "document/base64.h"
#include "document/json.h"
#include "storage/folder_listing.h"
#include "support/private_storage.h"

namespace kuv::test {
namespace {

using Files = std::map<std::string, std::string>;

struct NamedSample {
    std::string displayName;
    std::string bytes;
    std::string sourceName = {};
};

std::string PresetWith(const std::vector<NamedSample>& samples) {
    Json slots = Json::array();
    for (const NamedSample& sample : samples) {
        slots.push_back({{"display_file_name", sample.displayName},
                         {"source_file_name", sample.sourceName},
                         {"sample_data", Base64Encode(AsBytes(sample.bytes))}});
    }
    return JsonToText(Json{{"slots", slots}});
}

/// Every file below the folder, by its path from there.
Files FilesIn(const std::filesystem::path& folder, const std::string& prefix = "") {
    const FolderListing listing = ListFolder(folder);
    Files files;
    for (const auto& file : listing.files) {
        // The entry is made before the read, so a file that cannot be read fails the test but
        // still shows up as a path.
        EXPECT_TRUE(ReadFileBytes(file, files[prefix + FileNameOf(file)]));
    }
    for (const auto& subfolder : listing.folders) {
        // The prefix keeps equal file names in different folders apart; merge would leave out a
        // second entry with the same key.
        files.merge(FilesIn(subfolder, prefix + FileNameOf(subfolder) + '/'));
    }
    return files;
}

class PresetExport : public testing::Test {
protected:
    void AddToLibrary(const std::string& name, const std::string& text) {
        storage.Write("PresetStorage/Presets/" + name, text);
    }

    ExportCounts Export() { return ExportAllPresets(destination.Path(), error); }
    // Paths here start below "samples", so the expected maps leave that part out.
    Files ExportedSamples() { return FilesIn(destination / "Kuv Sample Presets/samples"); }

    PrivateStorage storage;
    TempFolder destination;
    std::string error;
};

TEST_F(PresetExport, CopiesTwoLevelsOfPresetsAndTheirSamples) {
    // The sample without bytes yields no file. The one without a display name takes its name from
    // the source path, Windows separators included; with neither, as in the bass preset, it is
    // named after its slot.
    const std::string kit =
        PresetWith({{"a/b:c", "1"}, {"empty", ""}, {"", "3", "C:\\x\\Hat.wav"}});
    const std::string bass = PresetWith({{"", "4"}});
    AddToLibrary("50%25 kit.json", kit);
    AddToLibrary("broken.json", "{");
    AddToLibrary("A%2FB/bass.json", bass);
    // A third level of folders is beyond what the export copies.
    AddToLibrary("A%2FB/deeper/left out.json", bass);
    // A preset of the same name replaces the earlier file, while unrelated files stay.
    destination.Write("Kuv Sample Presets/broken.json", "earlier");
    destination.Write("Kuv Sample Presets/other.txt", "stays");

    // The broken preset counts as exported too, since its bytes are copied even though no samples
    // can be read from it.
    EXPECT_EQ(Export(), (ExportCounts{.exported = 3, .samples = 3}));
    EXPECT_EQ(FilesIn(destination / "Kuv Sample Presets"),
              (Files{{"50%25 kit.json", kit},
                     {"broken.json", "{"},
                     {"other.txt", "stays"},
                     {"A%2FB/bass.json", bass},
                     {"samples/50% kit/a-b-c.wav", "1"},
                     {"samples/50% kit/Hat.wav", "3"},
                     {"samples/A-B/bass/slot 1.wav", "4"}}));
}

TEST_F(PresetExport, NoSampleOverwritesAnother) {
    // Both preset names come out as the folder "a-b". In the first preset, slot 3's "kick" clashes
    // with "Kick", and "kick (slot 3)" is taken by slot 2, so the suffix is added twice.
    AddToLibrary("a%2Fb.json", PresetWith({{"Kick", "1"}, {"kick (slot 3)", "2"}, {"kick", "3"}}));
    AddToLibrary("a-b.json", PresetWith({{"Kick", "4"}}));
    // The second run must give the same names: only names used within a run count as taken, not
    // files left by an earlier one.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(Export().samples, 4);
        EXPECT_EQ(ExportedSamples(), (Files{{"a-b/Kick.wav", "1"},
                                            {"a-b/kick (slot 3).wav", "2"},
                                            {"a-b/kick (slot 3) (slot 3).wav", "3"},
                                            {"a-b/Kick (slot 1).wav", "4"}}));
    }
}

TEST_F(PresetExport, ASampleThatCouldNotBeWrittenKeepsItsNameTaken) {
    AddToLibrary("p.json", PresetWith({{"kick", "1"}, {"Kick", "2"}}));
    // This makes kick.wav a folder, so the first sample cannot be written there.
    destination.Write("Kuv Sample Presets/samples/p/kick.wav/in the way", "");
    EXPECT_EQ(Export().samples, 1);
    EXPECT_EQ(ExportedSamples(),
              (Files{{"p/kick.wav/in the way", ""}, {"p/Kick (slot 2).wav", "2"}}));
}

TEST_F(PresetExport, NamesThatOnlySomeFileSystemsTellApartKeepBothSamples) {
    AddToLibrary("p.json", PresetWith({{"Ä", "1"}, {"ä", "2"}}));
    // Just the number of files is checked, which would be 1 if the second sample had replaced the
    // first on a file system that ignores case.
    EXPECT_EQ(Export().samples, 2);
    EXPECT_EQ(ExportedSamples().size(), 2U);
}

TEST_F(PresetExport, NoNameLeadsOutOfTheSamplesFolder) {
    // Both names decode to "...", which becomes "preset". The length 8 keeps the null character in
    // the string; it turns into a hyphen, as slashes do, and the device name gets an underscore in
    // front.
    AddToLibrary("%2E%2E%2E/%2E%2E%2E.json",
                 PresetWith({{std::string{"run.bat\0", 8}, "1"}, {"../../up", "2"}, {"nul", "3"}}));
    EXPECT_EQ(Export(), (ExportCounts{.exported = 1, .samples = 3}));
    EXPECT_EQ(ExportedSamples(), (Files{{"preset/preset/run.bat-.wav", "1"},
                                        {"preset/preset/.-..-up.wav", "2"},
                                        {"preset/preset/_nul.wav", "3"}}));
}

TEST_F(PresetExport, ReportsWhatCouldNotBeWritten) {
    AddToLibrary("a.json", "{}");
    AddToLibrary("F/b.json", "{}");
    destination.Write("Kuv Sample Presets/F", "a file in the folder's place");
    EXPECT_EQ(Export(), (ExportCounts{.exported = 1, .failed = 1}));
    // A single preset that fails is only counted; the error text is for an export that cannot
    // start, as in the two calls below.
    EXPECT_EQ(error, "");

    EXPECT_EQ(ExportAllPresets(destination / "Kuv Sample Presets/F", error), ExportCounts{});
    EXPECT_EQ(error, "Could not create the destination folder.");
    EXPECT_EQ(ExportAllPresets(destination / "gone", error), ExportCounts{});
    EXPECT_EQ(error, "Selected folder no longer exists.");
}

}  // namespace
}  // namespace kuv::test

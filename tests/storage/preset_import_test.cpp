/*
 * Imports preset files from a source folder into the library and checks names, contents and
 * counts. ImportOne takes a single file through ImportPresetFile, with the names in the library's
 * home as those already taken. ImportAll takes the whole source folder and returns counts, with a
 * message in error if the folder cannot be used at all. What arrived is read back through the
 * library's own listings or straight from storage.
 */
#include "storage/preset_import.h"

#include <gmock/gmock.h>

#include "storage/preset_library.h"
#include "storage/storage_paths.h"
#include "support/private_storage.h"

namespace kuv::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

// The odd spacing, the unknown key and 1.50 would not survive parsing and writing again, so equal
// text proves that the bytes were copied.
constexpr char kPreset[] = R"({ "slots": [], "unknown": 1.50 })";
const std::string kHome = "PresetStorage/Presets/";

class PresetImport : public testing::Test {
protected:
    ImportedPreset ImportOne(std::string_view fileName, std::string_view text = kPreset) {
        // Listed anew for each import, so that a preset imported just before counts as taken.
        std::vector<std::string> names = ListLibraryPresetFiles("");
        return ImportPresetFile(source.Write(fileName, text), "", names);
    }

    ImportCounts ImportAll(std::string_view destination = "") {
        return ImportAllPresetsFromFolder(source.Path(), destination, error);
    }

    void WritePresets(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) {
            source.Write(name, kPreset);
        }
    }

    PrivateStorage storage;
    TempFolder source;
    std::string error;
};

TEST_F(PresetImport, CopiesTheBytesUnderAFreeName) {
    storage.Write(kHome + "pad.json", "mine");
    const std::string thirty = "a name of thirty bytes, all in";
    // The flag is set for a clash, which ignores case, but not for a blank or shortened name.
    // Names hold at most 30 bytes, suffix included: " (imported)" takes 11, which leaves 19 for "a
    // name of thirty by".
    for (const auto& [file, name, changed] :
         std::vector<std::tuple<std::string, std::string, bool>>{
             {"Pad.json", "Pad (imported)", true},
             {"Pad.json", "Pad (imported 2)", true},
             {"  .json", "Imported preset", false},
             {thirty + " all.json", thirty, false},
             {thirty + ".json", "a name of thirty by (imported)", true},
             {"%2E%2E%2Fup.json", "../up", false}}) {
        EXPECT_THAT(ImportOne(file), FieldsAre(std::nullopt, name, changed));
    }
    EXPECT_EQ(storage.Read(kHome + "pad.json"), "mine");
    EXPECT_EQ(storage.Read(kHome + "Pad (imported 2).json"), kPreset);
    // The name "../up" is stored with its first dot and its slash encoded, so it stays a plain
    // file in the library's home.
    EXPECT_EQ(storage.Read(kHome + "%2E.%2Fup.json"), kPreset);
}

TEST_F(PresetImport, SparesAPresetThatWasWrittenAfterTheNamesWereListed) {
    // The empty list stands for one that is out of date; the clash has to be noticed on disk.
    std::vector<std::string> names;
    storage.Write(kHome + "Pad.json", "theirs");
    EXPECT_EQ(ImportPresetFile(source.Write("Pad.json", kPreset), "", names).name,
              "Pad (imported)");
    EXPECT_EQ(storage.Read(kHome + "Pad.json"), "theirs");
}

TEST_F(PresetImport, RefusesWhatThisVersionCannotLoad) {
    using enum ImportFailure;
    // A preset needs a known key, and kuv_sample and kuv_steps must hold objects. Text that is cut
    // short counts as no preset.
    for (const auto& [text, failure] : std::vector<std::pair<std::string, ImportFailure>>{
             {R"({"slots": [)", NotAPreset},
             {R"({"theme": {}})", NotAPreset},
             {R"({"kuv_sample": 5})", NotAPreset},
             {R"({"kuv_sample": {}, "kuv_steps": 5})", NotAPreset},
             {R"({"kuv_sample": {}, "format_version": 2})", NewerVersion},
             {R"({"slots": [], "version": "v2"})", NewerVersion},
             {R"({"kuv_steps": {"version": "v99"}})", NewerVersion}}) {
        EXPECT_EQ(ImportOne("x.json", text).failure, failure) << text;
    }
    EXPECT_EQ(ImportOne("y.JSON").failure, NotAJsonFile);
    std::vector<std::string> names;
    EXPECT_EQ(ImportPresetFile(source / "gone.json", "", names).failure, Unreadable);
    // None of the refused files may leave anything behind in the library.
    EXPECT_EQ(CountJsonFiles(PresetsDirectory()), 0);

    // The format version counts only as an integer beside kuv_sample: 2.0 is let through, and so
    // is 2 beside slots.
    EXPECT_FALSE(ImportOne("x.json", R"({"kuv_sample": {}, "format_version": 2.0})").failure);
    EXPECT_FALSE(ImportOne("x.json", R"({"slots": [], "format_version": 2})").failure);
}

TEST_F(PresetImport, MirrorsOneLevelOfFoldersInHome) {
    // Deeper folders are flattened into A, where the second x gets a new name. The folder "none"
    // holds no preset, so it is not created.
    WritePresets({"z.json", "A/x.json", "A/B/y.json", "A/C/x.json", "Home/h.json", "none/a.txt"});
    source.Write("broken.json", "{");
    storage.Write(kHome + "Home/old.json", kPreset);

    // Only A counts as created, since Home is already there.
    EXPECT_EQ(ImportAll(),
              (ImportCounts{.imported = 5, .nameChanged = 1, .invalid = 1, .foldersCreated = 1}));
    EXPECT_THAT(ListLibraryPresetFiles(""), ElementsAre("z"));
    EXPECT_THAT(ListLibraryPresetFiles("A"), ElementsAre("x", "x (imported)", "y"));
    EXPECT_THAT(ListLibraryPresetFiles("Home"), ElementsAre("h", "old"));
    EXPECT_EQ(ListSubfolders(PresetsDirectory()).size(), 2U);
}

TEST_F(PresetImport, GathersAnExportBesideOtherFoldersInTheDestination) {
    // Where the source holds an export folder, just its presets are taken, so other/c.json is left
    // out; F is flattened into the destination.
    WritePresets({"Kuv Sample Presets/a.json", "Kuv Sample Presets/F/b.json", "other/c.json"});
    EXPECT_EQ(ImportAll("50%"), (ImportCounts{.imported = 2, .foldersCreated = 1}));
    EXPECT_THAT(ListLibraryPresetFiles("50%25"), ElementsAre("a", "b"));
}

TEST_F(PresetImport, StopsAtTheLibrarysLimit) {
    // Presets in subfolders count towards the limit, even empty files. After 999 of them, a.json
    // is the last to fit, and F is not created for a preset that cannot follow.
    for (int number = 0; number < 999; ++number) {
        storage.Write(kHome + "old/" + std::to_string(number) + ".json", "");
    }
    WritePresets({"a.json", "b.json", "F/c.json"});
    EXPECT_EQ(ImportAll(), (ImportCounts{.imported = 1, .libraryFull = 2}));
    EXPECT_THAT(ListLibraryPresetFiles(""), ElementsAre("a"));
    EXPECT_FALSE(PathExists(HomeFolderPath("F")));
}

TEST_F(PresetImport, CountsWhatHasNoPlaceAsFailed) {
    WritePresets({"a.json", "F/b.json", "G/c.json"});
    // Only F/b.json is stopped by this file; a.json and the new folder G are still imported.
    storage.Write(kHome + "F", "a file in the folder's place");
    EXPECT_EQ(ImportAll(), (ImportCounts{.imported = 2, .failed = 1, .foldersCreated = 1}));

    const NoStorage noStorage;
    // Without storage each preset fails by itself, which leaves the message empty; only a missing
    // source folder sets it.
    EXPECT_EQ(ImportAll(), (ImportCounts{.failed = 3}));
    EXPECT_THAT(error, IsEmpty());

    EXPECT_EQ(ImportAllPresetsFromFolder(source / "gone", "", error), ImportCounts{});
    EXPECT_EQ(error, "Selected folder no longer exists.");
}

}  // namespace
}  // namespace kuv::test

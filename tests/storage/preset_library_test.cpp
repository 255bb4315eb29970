/*
 * Checks how preset folders are scanned, searched, written and removed, on real files in temporary
 * folders. A test builds its tree with `TempFolder::Write`, calls the library on paths in it, and
 * compares the result with what is then on disk. The recursive search also takes a
 * `VisitedFolders`, which starts empty here. `EnsureHomeSubfolder` takes no root, so its test puts
 * a `PrivateStorage` and then a `NoStorage` in place first.
 */
#include "storage/preset_library.h"

#include <gmock/gmock.h>

#include "support/folder_link.h"
#include "support/private_storage.h"

namespace kuv::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

TEST(PresetLibrary, ListsFoldersThenPresetsByTheirShownNames) {
    const TempFolder library;
    for (const char* name : {"b.json", "A.json", "%7Az.json", "Ü.json", "50% mix.json", "z/1.json",
                             "C%2fd/1.json", "x.JSON", ".hidden.json", ".git/1.json", "a.txt"}) {
        library.Write(name, "123");
    }
    // Entries sort by the decoded name: `%7Az` reads "zz" and follows "b". The percent sign in
    // "50% mix" has no two hex digits after it and stays. Sizes are the 3 bytes of "123", and 0
    // for a folder.
    EXPECT_THAT(ScanPresetLibrary(library.Path()),
                ElementsAre(FieldsAre("C/d", library / "C%2fd", 0, true),
                            FieldsAre("z", library / "z", 0, true),
                            FieldsAre("50% mix", library / "50% mix.json", 3, false),
                            FieldsAre("A", library / "A.json", 3, false),
                            FieldsAre("b", library / "b.json", 3, false),
                            FieldsAre("zz", library / "%7Az.json", 3, false),
                            FieldsAre("Ü", library / "Ü.json", 3, false)));
    // The count goes below the top level: five presets shown above, one in each listed folder, and
    // two of the three JSON files that the scan leaves out.
    EXPECT_EQ(CountJsonFiles(library.Path()), 9);

    for (const auto& noFolder : {library / "missing", library / "a.txt", std::filesystem::path{}}) {
        EXPECT_THAT(ScanPresetLibrary(noFolder), IsEmpty());
        EXPECT_EQ(CountJsonFiles(noFolder), 0);
    }
}

TEST(PresetLibrary, ASearchReachesNineLevelsDown) {
    const TempFolder source;
    PathList expected;
    // Writes twelve files, at depths 0 to 11. Cutting the list to ten keeps the top folder and
    // nine levels below it, shallowest first.
    for (std::string folder; expected.size() < 12; folder += "d/") {
        expected.push_back(source.Write(folder + "p.json", ""));
    }
    expected.resize(10);
    VisitedFolders visited;
    EXPECT_EQ(ListJsonFilesRecursive(source.Path(), visited), expected);
}

TEST(PresetLibrary, LinksAreSearchedOnceAndRemovedWithoutWhatTheyLeadTo) {
    const TempFolder library;
    const TempFolder outside;
    library.Write("a/own.json", "");
    outside.Write("kept.json", "kept");
    if (!LinkFolder(library / "a/loop", library.Path())) {
        GTEST_SKIP() << "no links here";
    }
    LinkFolder(library / "a/out", outside.Path());
    LinkFolder(library / "b", outside.Path());

    VisitedFolders visited;
    // `a/loop` leads back to the top, which is already visited. `a/out` and `b` lead to the same
    // folder, so its file appears once, under the link that is reached first.
    EXPECT_THAT(ListJsonFilesRecursive(library.Path(), visited),
                ElementsAre(library / "a/own.json", library / "a/out/kept.json"));
    // Unlike the search, the count does not go through links: `kept.json` is left out.
    EXPECT_EQ(CountJsonFiles(library.Path()), 1);

    // `b` is itself a link, while `a` is a real folder with links inside. In both cases the links
    // must go and their target must stay.
    EXPECT_TRUE(RemoveLibraryEntry(library / "b"));
    EXPECT_TRUE(RemoveLibraryEntry(library / "a"));
    EXPECT_TRUE(std::filesystem::is_empty(library.Path()));
    EXPECT_EQ(outside.Read("kept.json"), "kept");
}

TEST(PresetLibrary, AFolderIsRemovedWithEverythingInIt) {
    const TempFolder library;
    for (const char* name : {"a/1.json", "a/.hidden", "a/b/notes.txt", "other.json"}) {
        library.Write(name, "");
    }
    EXPECT_TRUE(RemoveLibraryEntry(library / "a"));
    EXPECT_THAT(ListFolder(library.Path()),
                FieldsAre(IsEmpty(), ElementsAre(library / "other.json")));
}

TEST(PresetLibrary, ANewFolderGoesByItsNameOnDisk) {
    const PrivateStorage storage;
    EXPECT_EQ(EnsureHomeSubfolder("Drums etc."), "Drums etc%2E");
    // Where the file system ignores case, this finds the folder made above. The name returned must
    // then be the spelling on disk, or the listing would not contain its path.
    const auto namesake = EnsureHomeSubfolder("drums etc.");
    ASSERT_TRUE(namesake);
    EXPECT_THAT(ListSubfolders(HomeFolderPath("")), testing::Contains(HomeFolderPath(*namesake)));

    const NoStorage noStorage;
    EXPECT_EQ(EnsureHomeSubfolder("Drums"), std::nullopt);
}

TEST(PresetLibrary, OverwritingLeavesOneFileWhateverTheSpelling) {
    // The old file has the same name, another case, or an encoded letter. Where case is ignored,
    // `pad.json` and `Pad.json` are one file, so deleting the old path after the write would lose
    // the new preset.
    for (const char* oldName : {"Pad.json", "pad.json", "%50ad.json"}) {
        const TempFolder library;
        ASSERT_TRUE(WritePresetFile(library / "Pad.json", "new", library.Write(oldName, "old")));
        EXPECT_EQ(CountJsonFiles(library.Path()), 1) << oldName;
        EXPECT_EQ(library.Read("Pad.json"), "new") << oldName;
    }
}

TEST(PresetLibrary, OneSaveNeverCostsTwoPresets) {
    const TempFolder library;
    const auto namesake = library.Write("%50ad.json", "namesake");
    // The target exists already and is overwritten, so the third argument's file has to stay: one
    // save replaces one preset.
    ASSERT_TRUE(WritePresetFile(library.Write("Pad.json", "old"), "new", namesake));
    // `Pad.json` is a file, so nothing can be created below it. A failed write must leave the old
    // preset alone.
    EXPECT_FALSE(WritePresetFile(library / "Pad.json/blocked.json", "new", namesake));
    EXPECT_EQ(library.Read("%50ad.json"), "namesake");
}

}  // namespace
}  // namespace kuv::test

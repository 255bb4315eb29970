/*
 * Covers the roots offered for browsing samples and the listing of one folder. Built-in roots come
 * from the resources and storage folders, user folders from the saved preferences, and
 * `ListSampleRoots` joins them with a flag that is true for the user's own. Remembering and
 * forgetting change the preferences, so the tests run on a `PrivateStorage`.
 */
#include "storage/sample_folders.h"

#include <gmock/gmock.h>

#include "storage/preferences.h"
#include "storage/storage_paths.h"
#include "support/private_storage.h"

namespace kuv::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(SampleFolders, BuiltInRootsAreListedOnceTheyExist) {
    const PrivateStorage storage;
    storage.Resources().Write("Factory/a.wav", "");
    EXPECT_THAT(ListSampleRoots(), ElementsAre(FieldsAre("Factory", FactoryContentRoot(), false)));

    storage.Write("Recordings/a.wav", "");
    EXPECT_THAT(ListSampleRoots(),
                ElementsAre(testing::_, FieldsAre("Recordings", RecordingsDirectory(), false)));
}

TEST(SampleFolders, UserFoldersAreRememberedOnceUntilForgotten) {
    const PrivateStorage storage;
    const TempFolder disk;
    const auto drive = disk.Path().root_path();
    // The second "Bässe" adds nothing. A drive's root has no folder name, so its whole path is its
    // label, and "Kicks/" is labelled without its slash.
    for (const auto& folder : {disk / "Bässe", drive, disk / "Bässe", disk / "Kicks/"}) {
        RememberSampleFolder(folder);
    }
    EXPECT_THAT(ListSampleRoots(), ElementsAre(FieldsAre("Bässe", disk / "Bässe", true),
                                               FieldsAre(PathToUtf8(drive), drive, true),
                                               FieldsAre("Kicks", disk / "Kicks/", true)));

    ForgetSampleFolder(ListSampleRoots()[0].path);
    // The list has moved up after the first removal, so index 1 is now "Kicks" and the drive
    // remains.
    ForgetSampleFolder(ListSampleRoots()[1].path);
    EXPECT_THAT(LoadPreferences().sample_folders, ElementsAre(PathToUtf8(drive)));
}

TEST(SampleFolders, ListSubfoldersAndWavFilesWithoutRegardToCase) {
    const TempFolder folder;
    for (const char* name : {"b.WAV", "A.wav", "c.wave", "notes.txt", "Kicks/1.wav"}) {
        folder.Write(name, "");
    }
    // The extension matches in any case, and `.wave` counts too. `Kicks/1.wav` is not listed, as
    // the listing stays on one level.
    EXPECT_THAT(ListSampleFolder(folder.Path()),
                FieldsAre(ElementsAre(folder / "Kicks"),
                          ElementsAre(folder / "A.wav", folder / "b.WAV", folder / "c.wave")));
}

}  // namespace
}  // namespace kuv::test

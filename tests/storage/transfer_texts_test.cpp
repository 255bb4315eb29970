/*
 * Compares the messages shown after an import or export with their exact text. Both functions take
 * a struct of counts whose unnamed fields stay zero, so a case names just the counts it is about.
 */
#include "storage/transfer_texts.h"

#include <gtest/gtest.h>

namespace kuv::test {
namespace {

TEST(TransferTexts, AnImportSummaryHasALineForEachCount) {
    EXPECT_EQ(ImportSummaryText({}), "No preset JSON files found.");
    // The imported line appears even at zero once there is something to report, while other zero
    // counts get no line.
    EXPECT_EQ(ImportSummaryText({.invalid = 2}), "Imported 0 presets.\nSkipped 2 invalid files.");
    // All counts are set, which fixes the order of the lines. One invalid file reads "file", where
    // two above read "files".
    EXPECT_EQ(ImportSummaryText({.imported = 1,
                                 .nameChanged = 2,
                                 .invalid = 1,
                                 .failed = 3,
                                 .libraryFull = 4,
                                 .foldersCreated = 5}),
              "Imported 1 preset.\n"
              "Created 5 folders.\n"
              "Renamed 2 preset to avoid duplicates.\n"
              "Skipped 1 invalid file.\n"
              "3 files could not be read or written.\n"
              "Library full (max 1000): 4 presets not imported.");
}

TEST(TransferTexts, AnExportSummaryNamesFailuresOnlyWhenThereAreAny) {
    EXPECT_EQ(ExportSummaryText({}), "No presets to export yet.");
    EXPECT_EQ(ExportSummaryText({.exported = 1, .samples = 2}),
              "Exported 1 preset and 2 samples as WAV in \"samples\".");
    // A failure alone is enough to replace the "No presets" message, with both zeros spelled out.
    EXPECT_EQ(ExportSummaryText({.failed = 1}),
              "Exported 0 presets and 0 samples as WAV in \"samples\".\n"
              "1 preset could not be written.");
}

}  // namespace
}  // namespace kuv::test

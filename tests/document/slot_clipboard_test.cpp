/*
 * Sends a slot and its sequencer track through clipboard text and back, and checks what the reader
 * makes of altered text. CopiedSlot supplies a filled clipboard to both tests. One compares the
 * written text and the pasted value directly; the other merges a JSON patch into the parsed text
 * and reads the result.
 */
#include "document/slot_clipboard.h"

#include <gtest/gtest.h>

#include "document/json.h"

namespace kuv::test {
namespace {

SlotClipboard CopiedSlot() {
    SlotClipboard clipboard{MakeInitialSlot(2),
                            ClipboardTrack{MakeDefaultTrack("Bass", 3, 2), {8, {}, 1}}};
    clipboard.slot.sample_data = Bytes{1, 2, 3};
    return clipboard;
}

TEST(SlotClipboard, TheSlotAndItsTrackComeBackWithoutImpossiblePatternNumbers) {
    SlotClipboard copied = CopiedSlot();
    // An empty entry is written as null. Reading keeps 1 and 8 but empties 0 and 9, hence the
    // changed expectation below.
    copied.stepsTrack->scenePatterns = {8, {}, 1, 0, 9};
    const std::string text = SlotClipboardToText(copied);
    EXPECT_TRUE(text.starts_with(R"({"format_version":1,"slot":{"channel":3,)"));
    EXPECT_NE(text.find(R"("steps_track":{"scene_patterns":[8,null,1,0,9],"track":{)"),
              std::string::npos);

    SlotClipboard pasted;
    EXPECT_EQ(SlotClipboardFromText(text, pasted), ReadResult::Ok);
    copied.stepsTrack->scenePatterns = {8, {}, 1, {}, {}};
    EXPECT_EQ(pasted, copied);
}

TEST(SlotClipboard, ANewerFormatIsRefusedAndAnUnusableTrackLeftOut) {
    struct Case {
        const char* patch;
        ReadResult result;
        bool hasTrack;
    };
    const Case cases[] = {
        {"[]", ReadResult::Invalid, false},
        {R"({"format_version": 2})", ReadResult::UnsupportedVersion, false},
        {R"({"slot": "text"})", ReadResult::UnsupportedVersion, false},
        {R"({"format_version": 2.0})", ReadResult::Ok, true},
        {R"({"steps_track": {"version": 2}})", ReadResult::Ok, false},
        {R"({"steps_track": {"track": {"name": 5}}})", ReadResult::Ok, false},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.patch);
        Json stored = Json::parse(SlotClipboardToText(CopiedSlot()));
        // A merge patch overwrites just the members it names, but one that is no object, such as
        // [], replaces the whole document.
        stored.merge_patch(Json::parse(expected.patch));
        SlotClipboard pasted;
        EXPECT_EQ(SlotClipboardFromText(stored.dump(), pasted), expected.result);
        // The clipboard starts empty, so the three sample bytes show whether the slot was filled.
        EXPECT_EQ(pasted.slot.sample_data.empty(), expected.result != ReadResult::Ok);
        EXPECT_EQ(pasted.stepsTrack.has_value(), expected.hasTrack);
    }
}

}  // namespace
}  // namespace kuv::test

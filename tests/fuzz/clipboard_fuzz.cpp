// The slot clipboard file, which another instance may have written: read, and the promise that
// what was read is written and read back unchanged.

#include "document/slot_clipboard.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kuv;
    SlotClipboard clipboard;
    if (SlotClipboardFromText(fuzz::InputText(data, size), clipboard) != ReadResult::Ok) {
        return 0;
    }
    SlotClipboard again;
    fuzz::Require(SlotClipboardFromText(SlotClipboardToText(clipboard), again) == ReadResult::Ok,
                  "a written clipboard can be read");
    fuzz::Require(again == clipboard, "a clipboard reads back as it was written");
    return 0;
}

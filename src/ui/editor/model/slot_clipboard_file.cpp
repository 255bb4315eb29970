/*
 * Keeps the slot clipboard as text at one fixed path, which a write replaces and each read parses
 * afresh.
 */
#include "ui/editor/model/slot_clipboard_file.h"

#include "document/files.h"
#include "document/identifiers.h"
#include "storage/folder_listing.h"
#include "storage/storage_paths.h"

namespace kuv::vst3 {

bool SlotClipboardExists() {
    return PathExists(SlotClipboardPath());
}

bool WriteSlotClipboard(const SlotClipboard& clipboard) {
    return WriteFileAtomically(SlotClipboardPath(), SlotClipboardToText(clipboard));
}

ReadResult ReadSlotClipboard(SlotClipboard& clipboard) {
    std::string text;
    if (!ReadFileBytes(SlotClipboardPath(), text)) {
        return ReadResult::Invalid;
    }
    const ReadResult result = SlotClipboardFromText(text, clipboard);
    if (result == ReadResult::Ok) {
        // A new id on every successful read keeps two pastes of one copy from sharing the id in
        // the file.
        clipboard.slot.sample_id = GenerateId();
    }
    return result;
}

}  // namespace kuv::vst3

/*
 * Turns a copied slot into JSON text and back. Reading fills a fresh `SlotClipboard` and moves it
 * into the caller's as the last step, so a refused text leaves the caller's untouched. The slot is
 * required, while the track beside it has a version of its own and can fail alone.
 */
#include "document/slot_clipboard.h"

#include <utility>

#include "document/json.h"
#include "document/preset_json.h"
#include "document/sequencer_format.h"
#include "document/sequencer_reader.h"
#include "document/sequencer_writer.h"

namespace kuv {
namespace {

constexpr int kFormatVersion = 1;
constexpr int kTrackVersion = 1;

std::optional<ClipboardTrack> ReadStepsTrack(const Json& object) {
    ClipboardTrack read;
    const Json* track = FindMember(object, "track");
    // The version is tested before the lanes are read. A track refused here costs only the track,
    // since the caller stores the empty result and still returns `Ok` with the slot.
    if (HasVersionAbove(object, "version", kTrackVersion) || !track ||
        !PasteTrackLanes(*track, read.track)) {
        return std::nullopt;
    }
    if (const Json* numbers = FindArray(object, "scene_patterns")) {
        for (const Json& number : *numbers) {
            // Every element is pushed, also one that gives no choice, because the position in the
            // list is the scene's number.
            read.scenePatterns.push_back(
                sequencer_format::ChoiceWithin(kPatternNumberRange, AsInt(number)));
        }
    }
    return read;
}

}  // namespace

std::string SlotClipboardToText(const SlotClipboard& clipboard) {
    Json root;
    root["format_version"] = kFormatVersion;
    root["slot"] = SlotToJson(clipboard.slot);
    if (clipboard.stepsTrack) {
        Json& object = root["steps_track"];
        object["version"] = kTrackVersion;
        object["track"] = TrackToJson(clipboard.stepsTrack->track);
        object["scene_patterns"] = ToJsonArray(clipboard.stepsTrack->scenePatterns, IntOrNull);
    }
    return JsonToText(root);
}

ReadResult SlotClipboardFromText(std::string_view text, SlotClipboard& clipboard) {
    const std::optional<Json> root = ParseJsonObject(text);
    if (!root) {
        return ReadResult::Invalid;
    }
    const Json* slot = FindObject(*root, "slot");
    if (HasVersionAbove(*root, "format_version", kFormatVersion) || !slot) {
        return ReadResult::UnsupportedVersion;
    }
    SlotClipboard read;
    SlotFromJson(*slot, read.slot);
    if (const Json* stepsTrack = FindObject(*root, "steps_track")) {
        read.stepsTrack = ReadStepsTrack(*stepsTrack);
    }
    clipboard = std::move(read);
    return ReadResult::Ok;
}

}  // namespace kuv

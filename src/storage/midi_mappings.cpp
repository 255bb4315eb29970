/*
 * Carries the controller bindings between the settings file and the engine, with one JSON key per
 * slot target.
 */
#include "storage/midi_mappings.h"

#include "document/json.h"
#include "engine/engine_hooks.h"
#include "storage/settings_file.h"
#include "storage/storage_paths.h"

namespace kuv {

MidiMappingTable LoadMidiMappings() {
    const Json file = ReadSettingsFile(MidiMappingsPath());
    // Zeroed, so each target starts as `kNoController`.
    MidiMappingTable table{};
    for (const SlotTarget target : kSlotTargets) {
        const auto controller = FindInt(file, SlotTargetKey(target));
        if (controller && IsLearnableController(*controller)) {
            table[ToIndex(target)] = *controller;
        }
    }
    return table;
}

bool SaveMidiMappings(const MidiMappingTable& table) {
    Json file;
    for (const SlotTarget target : kSlotTargets) {
        // An unbound target is written as 0, which loading rejects since learnable numbers start
        // at 1.
        file[SlotTargetKey(target)] = table[ToIndex(target)];
    }
    return WriteSettingsFile(MidiMappingsPath(), file);
}

void ApplyMidiMappings(const EngineHooks* hooks) {
    if (hooks && hooks->setMidiMappings) {
        // The table is a temporary: the pointer is good only during this call.
        hooks->setMidiMappings(hooks->engine, LoadMidiMappings().data(), kSlotTargetCount);
    }
}

}  // namespace kuv

// The state that the processor saves while an editor supplies the text, with the processor's own
// code in this program, where a test can stand in for the editor and pause it.
#include <cstring>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "document/combined_document.h"
#include "engine/parameter_ids.h"
#include "plugin/state_chunk.h"
#include "support/engine_rig.h"

namespace kuv::test {
namespace {

constexpr int kSlot = 2;

/// Slot 3's level in the document of a saved state; nothing when it cannot be read.
std::optional<int> SavedLevel(ByteSpan chunk) {
    const auto text = ReadDocumentText(chunk);
    PresetDocument preset;
    if (!text || CombinedDocument{AsText(*text)}.ReadSamplerSection(preset) != ReadResult::Ok) {
        return std::nullopt;
    }
    return GetSlotParam(preset.slots[kSlot], SlotTarget::Level);
}

/// An editor that builds its text from the engine's reports that it has read, as a closing editor
/// does; `meanwhile` happens after its read and before a save takes the text.
struct PausedEditor {
    static std::int32_t Size(void* context) {
        auto& editor = *static_cast<PausedEditor*>(context);
        editor.meanwhile();
        return static_cast<std::int32_t>(editor.text.size());
    }
    static std::int32_t Copy(void* context, std::uint8_t* out, std::int32_t max) {
        const auto& editor = *static_cast<PausedEditor*>(context);
        const auto count =
            std::min<std::int32_t>(max, static_cast<std::int32_t>(editor.text.size()));
        std::memcpy(out, editor.text.data(), static_cast<std::size_t>(count));
        return count;
    }

    /// Reads the reports until they run out, and builds its text from them.
    void ReadReports(SamplerCore& sampler) {
        while (const auto word = sampler.PopParamChange()) {
            if (const auto change = UnpackParamChange(*word)) {
                SetSlotParam(preset.slots[change->slot], change->target, change->value);
            }
        }
        text = BuildDocumentJson(preset, "", nullptr, std::nullopt, false);
    }

    PresetDocument preset = MakeInitialPreset();
    std::string text;
    std::function<void()> meanwhile;
};

TEST(ProvidedState, WhatAutomationChangedAfterTheEditorsReadReachesTheNextSave) {
    EngineRig rig;
    AudioEngine& engine = *rig.engine;
    PausedEditor editor;
    const std::string stored = BuildDocumentJson(editor.preset, "", nullptr, std::nullopt, false);
    engine.DocumentBlob.assign(stored.begin(), stored.end());
    const auto automate = [&](double level) {
        rig.Automate(SlotParamId(kSlot, SlotTarget::Level), level);
        (void)rig.Render(64);
    };

    automate(0.5);  // 0..100
    editor.ReadReports(engine.Sampler);
    editor.meanwhile = [&] { automate(0.7); };
    engine.DocumentProvider = {&editor, &PausedEditor::Size, &PausedEditor::Copy};
    EXPECT_EQ(SavedLevel(WriteProcessorState(engine)), 70)
        << "the editor's text, with what came after its read";

    // The editor has gone, and the level that came after its read is saved.
    engine.DocumentProvider = {};
    EXPECT_EQ(SavedLevel(WriteProcessorState(engine)), 70);
}

}  // namespace
}  // namespace kuv::test

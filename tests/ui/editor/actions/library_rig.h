#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "document/wav.h"
#include "storage/storage_paths.h"
#include "support/editor/editor_context_rig.h"
#include "support/engine_rig.h"
#include "support/private_storage.h"
#include "support/temp_folder.h"
#include "ui/editor/actions/editor_actions.h"

namespace kuv::test {

/// Every action of an editor on a real engine, with a storage folder and a Resources folder of
/// its own, and a folder outside both for the files that the user picks.
struct LibraryRig : EditorContextRig<> {
    LibraryRig() {
        document.ResetDocument();
        document.preset = MakeInitialPreset();
        document.ResetUndoHistory();
    }

    [[nodiscard]] std::filesystem::path Home() const { return PresetsDirectory(); }

    /// Answers the open file selector with a path, as the user would.
    void Choose(const std::filesystem::path& path) {
        auto chosen = std::move(feedback.choose);
        ASSERT_TRUE(chosen) << "no file selector is up";
        chosen(path);
    }
    void Confirm() {
        auto confirm = std::move(feedback.confirm);
        ASSERT_TRUE(confirm) << "no question is up";
        confirm();
    }
    void Submit(const std::string& answer) {
        auto submit = std::move(feedback.submit);
        ASSERT_TRUE(submit) << "no prompt is up";
        submit(answer);
    }

    /// Slot `slot` holds a sample of `frames` frames.
    void GiveSample(int slot, int frames, std::string name) {
        auto& record = document.preset.slots[static_cast<std::size_t>(slot)];
        record.sample_data = EncodeWav16(std::vector<std::int16_t>(frames, 1000), 32000);
        record.sample_length_smpl = frames;
        record.sample_end_smpl = frames;
        record.display_file_name = std::move(name);
    }

    [[nodiscard]] std::string Labels(const std::vector<vst3::winui::BrowserRow>& rows) const {
        std::string text;
        for (const auto& row : rows) {
            text += (text.empty() ? "" : ",") + row.label;
        }
        return text;
    }

    PrivateStorage storage;
    TempFolder outside;
    vst3::EditorActions actions{context};
    vst3::LibraryActions& library = actions.library;
};

}  // namespace kuv::test

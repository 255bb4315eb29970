#pragma once

#include "ui/editor/actions/action_context.h"

namespace kuv::vst3 {

/// The Export/Import menu: presets out of the library to a folder of the user's choice, and in
/// from anywhere on disk. Each asks for a file or a folder, and reports in an alert.
/// User-interface thread only.
class PresetTransfer {
public:
    explicit PresetTransfer(const ActionContext& context) : context_{context} {}

    /// Writes the document as one preset file wherever the user saves it. Only a failure is told.
    void ExportCurrentPreset();
    /// Copies the Home library, and every embedded sample as a WAV file, into the chosen folder.
    void ExportAllPresets();
    /// Copies one preset file into the Home root and loads it.
    void ImportOnePreset();
    /// Asks for a destination folder in the library, then copies every preset below the chosen
    /// folder into it; without a destination, into Home with its first level of folders.
    void ImportAllPresets();

private:
    ActionContext context_;
};

}  // namespace kuv::vst3

// Makes the shipped content of the bundle's Resources folder: the factory samples, the factory
// presets made from them, and the built-in themes.
//
//     kuv-factory RESOURCES

#include <filesystem>
#include <iostream>
#include <string>

#include "document/files.h"
#include "document/utf8.h"
#include "document/wav.h"
#include "factory/kit.h"
#include "factory/preset_builder.h"
#include "factory/synthesis.h"
#include "factory/themes.h"
#include "storage/preset_names.h"
#include "ui/theme/theme_json.h"

namespace kuv::factory {
namespace {

namespace fs = std::filesystem;

bool Write(const fs::path& path, std::string_view content) {
    if (WriteFileAtomically(path, content)) {
        return true;
    }
    std::cerr << "kuv-factory: cannot write " << PathToUtf8(path) << '\n';
    return false;
}

// Each sound goes from doubles to 16-bit PCM to WAV bytes. KitSamplePath gives the place here and
// again when the presets load the files, so both sides agree on it. The first failure ends the run
// and leaves the files already written.
bool WriteKit(const fs::path& factoryRoot) {
    for (const KitSample& sample : kKit) {
        const Bytes file = EncodeWav16(ToPcm16(sample.Make()), kKitRateHz);
        if (!Write(KitSamplePath(factoryRoot, sample), AsText(file))) {
            return false;
        }
    }
    return true;
}

// Needs the files of WriteKit on disk, because BuildPresetFile reads each slot's sample back from
// `factoryRoot`.
bool WritePresets(const fs::path& factoryRoot, const fs::path& presetsFolder) {
    for (const PresetRecipe& recipe : FactoryPresetRecipes()) {
        const auto text = BuildPresetFile(recipe, factoryRoot);
        if (!text) {
            // An empty result means that at least one slot's sample could not be loaded; nothing
            // is written for that preset.
            std::cerr << "kuv-factory: the samples of " << recipe.name << " do not load\n";
            return false;
        }
        if (!Write(presetsFolder / PathFromUtf8(PresetFileName(recipe.name)), *text)) {
            return false;
        }
    }
    return true;
}

// The themes depend on neither samples nor presets. Each goes straight into the Resources folder,
// so the stem "02.Ember" becomes "02.Ember.json".
bool WriteThemes(const fs::path& resources) {
    for (const BuiltInTheme& file : BuiltInThemeFiles()) {
        const fs::path path = resources / PathFromUtf8(std::string{file.stem} + ".json");
        if (!Write(path, vst3::winui::ThemeToJson(file.theme))) {
            return false;
        }
    }
    return true;
}

}  // namespace
}  // namespace kuv::factory

int main(int argc, char** argv) {
    using namespace kuv::factory;
    // The program's own name counts as one argument, so 2 means exactly one path.
    if (argc != 2) {
        std::cerr << "usage: kuv-factory RESOURCES\n";
        return 2;
    }
    try {
        const std::filesystem::path resources = kuv::PathFromUtf8(argv[1]);
        const std::filesystem::path factoryRoot = resources / "Factory";
        // The order matters: `&&` runs the steps from left to right and skips the rest after a
        // failure, so presets are built only from a complete kit.
        const bool written = WriteKit(factoryRoot) &&
                             WritePresets(factoryRoot, resources / "Presets") &&
                             WriteThemes(resources);
        return written ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "kuv-factory: " << error.what() << '\n';
        return 1;
    }
}

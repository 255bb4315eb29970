/*
 * Checks the shipped themes and factory presets by loading them as the plug-in does: the first
 * theme must equal the one made in code, and each preset is played scene by scene through a
 * plug-in instance. The fixture sets the resources directory before a test body runs, because both
 * tests find their files through it. A preset's text is used twice, first to count its scenes and
 * then as the document that the plug-in loads, and the rendered bars are judged by peak and RMS.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>

#include <gtest/gtest.h>

#include "document/combined_document.h"
#include "document/files.h"
#include "engine/parameter_ids.h"
#include "storage/preset_library.h"
#include "storage/storage_paths.h"
#include "support/host/plugin_rig.h"
#include "ui/theme/theme_files.h"

namespace kuv::test {
namespace {

namespace fs = std::filesystem;

constexpr int kFramesPerBar = 96000;  // 4/4 at 120 BPM and 48 kHz.
constexpr double kAudibleRms = 0.03;  // -30 dBFS

/// The bundle's shipped content stands in for the module's own while a test runs.
class ShippedContent : public testing::Test {
protected:
    ShippedContent() { SetResourcesDirectory(KUV_RESOURCES_DIR); }
    // The directory is set outside this object and would outlive it, so it is set back for the
    // tests that follow.
    ~ShippedContent() override { SetResourcesDirectory({}); }
};

double Peak(const host::StereoAudio& audio) {
    double peak = 0.0;
    for (const auto* side : {&audio.left, &audio.right}) {
        for (const float sample : *side) {
            peak = std::max(peak, std::abs(static_cast<double>(sample)));
        }
    }
    return peak;
}

// Pools both sides, so the sum holds two squares per frame: 0.5 throughout gives (0.25 + 0.25) / 2
// = 0.25, whose root is 0.5. The right side is read up to the left's length, and audio without
// frames would give 0 / 0, a NaN.
double Rms(const host::StereoAudio& audio) {
    double sum = 0.0;
    for (std::size_t i = 0; i < audio.left.size(); ++i) {
        sum += audio.left[i] * audio.left[i] + audio.right[i] * audio.right[i];
    }
    return std::sqrt(sum / (2.0 * static_cast<double>(audio.left.size())));
}

// Counts the scenes that have a chord, wherever they stand. The caller plays indexes 0 to count -
// 1, so a preset has to fill its scenes from the first without a gap.
int SceneCount(const std::string& text) {
    SequencerDocument sequencer;
    EXPECT_EQ(CombinedDocument{text}.ReadSequencerSection(sequencer), ReadResult::Ok);
    return static_cast<int>(std::ranges::count_if(
        sequencer.chordPresets, [](const ChordPreset& scene) { return !scene.chord.empty(); }));
}

TEST_F(ShippedContent, TheFirstBuiltInThemeHasTheDefaultColours) {
    const std::vector<vst3::winui::Theme> themes = vst3::winui::LoadBuiltInThemes();
    ASSERT_EQ(themes.size(), 2u);
    EXPECT_EQ(themes[0].name, "Default");
    EXPECT_TRUE(vst3::winui::ThemesEqual(themes[0], vst3::winui::MakeDefaultTheme()));
    EXPECT_FALSE(vst3::winui::ThemesEqual(themes[1], themes[0])) << themes[1].name;
}

TEST_F(ShippedContent, EveryFactoryPresetPlaysEachOfItsScenesWithoutClipping) {
    const PathList presets = ListJsonFiles(FactoryPresetsDirectory());
    ASSERT_GE(presets.size(), 2u);
    for (const fs::path& path : presets) {
        std::string text;
        ASSERT_TRUE(ReadFileBytes(path, text));
        const int scenes = SceneCount(text);
        EXPECT_GE(scenes, 2) << path;

        // A new plug-in for each preset keeps the voices and the scene of the last one out of
        // these bars.
        PluginRig rig;
        rig.instance.LoadDocument(text);
        host::Player player{rig.instance};
        player.SetTransport({.playing = true});
        // The scene goes out normalised, so index 3 of 8 becomes 3 / 7; the double in the divisor
        // keeps that from being cut to 0.
        for (int scene = 0; scene < scenes; ++scene) {
            // A launch waits for the next bar, and the bar after it is all the new scene's.
            player.SetParameter(kSceneParamId, scene / double{kSceneCount - 1});
            player.Render(kFramesPerBar);
            const host::StereoAudio bar = player.Render(kFramesPerBar).front();
            EXPECT_LT(Peak(bar), 1.0) << path << ", scene " << scene + 1;
            EXPECT_GT(Rms(bar), kAudibleRms) << path << ", scene " << scene + 1;
        }
    }
}

}  // namespace
}  // namespace kuv::test

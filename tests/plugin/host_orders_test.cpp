// The host's calls in a seeded random order, some of them on a second thread while the audio
// runs, with the editor opening and closing where there is a display: after each, a new instance
// restored from the saved state plays what this one plays.
// KUV_ORDERS_STEPS and KUV_ORDERS_SEED in the environment lengthen the run or change its seed.

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "document/combined_document.h"
#include "document/wav.h"
#include "engine/parameter_ids.h"
#include "host/editor_window.h"
#include "support/host/plugin_rig.h"

namespace kuv::test {
namespace {

using namespace std::chrono_literals;

constexpr int kSampleFrames = 2000;
constexpr int kQuietFrames = 4096;  // longer than any note of these songs with its release
/// Longer than the engine spares a value that automation set a moment before a parameter block.
constexpr int kLongFrames = 3 * 48000;

int Setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

/// Each slot holds a constant of its own, at a level of its own; `variant` makes another song.
std::string Song(int variant) {
    PresetDocument preset = MakeInitialPreset();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        SlotPreset& record = preset.slots[slot];
        const auto value = static_cast<std::int16_t>(2000 * (slot + 1) + 500 * variant);
        record.sample_data = EncodeWav16(std::vector<std::int16_t>(kSampleFrames, value), 48000);
        record.sample_length_smpl = record.sample_end_smpl = kSampleFrames;
        record.output_level = 30 + 10 * ((slot + variant) % 7);
    }
    return BuildDocumentJson(preset, "", nullptr, std::nullopt, false);
}

/// Both channels of a note of each slot in turn, once the voices have ended.
std::vector<float> NoteLevels(host::Player& player) {
    std::vector<float> levels;
    (void)player.Render(kQuietFrames);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        player.NoteOn(slot, 60);
        const host::StereoAudio audio = player.Render(512).front();
        levels.push_back(audio.left[100]);
        levels.push_back(audio.right[100]);
        (void)player.Render(kQuietFrames);
    }
    return levels;
}

class RandomHost {
public:
    explicit RandomHost(unsigned seed) : random_{seed} {
        rig_.instance.LoadDocument(Song(0));
        saved_.push_back(rig_.instance.GetState());
    }

    /// Does something as a host does, and names it; empty when it did nothing.
    std::string Act() {
        switch (Pick(9)) {
            case 0:
            case 1:
                Automate(Pick(2) ? kLongFrames : 512);
                return "automation";
            case 2:
                saved_.push_back(rig_.instance.GetState());
                return "a save";
            case 3:
                Meanwhile([this] { saved_.push_back(rig_.instance.GetState()); });
                return "a save on another thread amid automation";
            case 4:
                if (Pick(2)) {
                    rig_.instance.SetState(AnySaved());
                    return "a restore of a saved state";
                }
                rig_.instance.LoadDocument(Song(1 + Pick(4)));
                return "a restore of another song";
            case 5:
                Meanwhile([this, chosen = AnySaved()] { rig_.instance.SetState(chosen); });
                return "a restore on another thread amid automation";
            case 6:
                player_.reset();
                if (Pick(2)) {
                    return "a deactivation";
                }
                Active();
                return "a deactivation and an activation";
            default:
                return OpenOrClose();
        }
    }

    /// What a new instance restored from the saved state plays differs from what this one plays
    /// by this much at most.
    double Difference() {
        if (window_) {
            window_->Run(70ms);
        }
        const std::string state = rig_.instance.GetState();
        const std::vector<float> mine = NoteLevels(Active());
        host::PluginInstance copy{BuiltBundle()};
        copy.SetState(state);
        host::Player copyPlayer{copy};
        const std::vector<float> theirs = NoteLevels(copyPlayer);
        double most = 0.0;
        for (std::size_t k = 0; k < mine.size(); ++k) {
            most = std::max(most, std::abs(static_cast<double>(mine[k]) - theirs[k]));
        }
        return most;
    }

    void CloseWindow() {
        if (window_) {
            window_->Close();
        }
    }

private:
    int Pick(std::size_t count) { return static_cast<int>(random_() % count); }
    const std::string& AnySaved() { return saved_[Pick(saved_.size())]; }

    host::Player& Active() {
        if (!player_) {
            player_.emplace(rig_.instance);
        }
        return *player_;
    }

    void Automate(int frames) {
        const SlotTarget target = Pick(2) ? SlotTarget::Level : SlotTarget::Pan;
        Active().SetParameter(SlotParamId(Pick(kSlotCount), target), Pick(101) / 100.0);
        (void)Active().Render(frames);
    }

    /// The call runs on a thread of its own while this one automates and plays.
    void Meanwhile(const std::function<void()>& call) {
        host::Player& player = Active();
        std::thread other{call};
        player.SetParameter(SlotParamId(Pick(kSlotCount), SlotTarget::Level), Pick(101) / 100.0);
        (void)player.Render(2048);
        other.join();
    }

    std::string OpenOrClose() {
        if (!std::getenv("DISPLAY")) {
            return "";
        }
        if (!window_) {
            window_.emplace(rig_.instance.Controller());
            window_->Open();
            window_->Run(100ms);
            return "the window's opening";
        }
        std::string meanwhile;
        std::thread other{[&] { meanwhile = rig_.instance.GetState(); }};
        window_->Close();
        other.join();
        window_.reset();
        saved_.push_back(meanwhile);
        return "the window's closing with a save on another thread";
    }

    PluginRig rig_;
    std::mt19937 random_;
    std::vector<std::string> saved_;
    std::optional<host::Player> player_;
    std::optional<host::EditorWindow> window_;
};

TEST(HostOrdersThreads, ARestoredCopyPlaysWhatTheInstancePlaysAfterEachCall) {
#if defined(__SANITIZE_THREAD__)
    constexpr int kSteps = 40;
#else
    constexpr int kSteps = 150;
#endif
    const int steps = Setting("KUV_ORDERS_STEPS", kSteps);
    // Seeds that once found faults, and one more; KUV_ORDERS_SEED runs one seed of its own.
    std::vector<unsigned> seeds{2, 7, 9};
    if (std::getenv("KUV_ORDERS_SEED")) {
        seeds = {static_cast<unsigned>(Setting("KUV_ORDERS_SEED", 7))};
    }
    for (const unsigned seed : seeds) {
        RandomHost host{seed};
        std::string calls;
        for (int step = 0; step < steps; ++step) {
            const std::string call = host.Act();
            if (call.empty()) {
                continue;
            }
            calls += std::to_string(step) + ": " + call + "\n";
            const double difference = host.Difference();
            ASSERT_LT(difference, 1e-5) << "seed " << seed << ", after these calls:\n" << calls;
        }
        host.CloseWindow();
    }
}

}  // namespace
}  // namespace kuv::test

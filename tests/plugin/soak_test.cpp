// A seeded soak through the built bundle: audio runs on a thread of its own while this one plays
// random notes, automation, controllers and transport jumps, saves and restores the state, and
// where it can opens the editor and clicks, drags, turns the wheel and types in it. Each phase has
// another sample rate and block size.
// KUV_SOAK_PHASES and KUV_SOAK_SEED in the environment lengthen the run or change it.

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <thread>

#include <gtest/gtest.h>

#include "document/combined_document.h"
#include "document/wav.h"
#include "support/host/editor_play.h"
#include "support/host/plugin_rig.h"

namespace kuv::test {
namespace {

using namespace Steinberg;

constexpr double kSampleRatesHz[] = {22050, 44100, 48000, 88200, 96000, 192000};
constexpr int kLargestBlocksFrames[] = {1, 17, 64, 256, 512, 1024, 4096};
constexpr int kActionsPerPhase = 80;
constexpr int kSampleFrames = 2000;

int Setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

/// Every slot holds a sample, and every track plays.
std::string Song() {
    PresetDocument preset = MakeInitialPreset();
    std::vector<std::int16_t> sine(kSampleFrames);
    for (int frame = 0; frame < kSampleFrames; ++frame) {
        sine[frame] = static_cast<std::int16_t>(20000 * std::sin(frame * 0.05));
    }
    for (SlotPreset& slot : preset.slots) {
        slot.sample_data = EncodeWav16(sine, 48000);
        slot.sample_length_smpl = slot.sample_end_smpl = kSampleFrames;
    }
    SequencerDocument sequencer = MakeDefaultSequencerDocument();
    for (TrackDoc& track : sequencer.tracks) {
        std::ranges::fill(track.patterns[0][Lane::Gate].stepValues, 1);
    }
    return BuildDocumentJson(preset, "", &sequencer, std::nullopt, true);
}

bool Finite(const host::BusAudio& audio) {
    return std::ranges::all_of(audio, [](const host::StereoAudio& bus) {
        const auto finite = [](float sample) { return std::isfinite(sample); };
        return std::ranges::all_of(bus.left, finite) && std::ranges::all_of(bus.right, finite);
    });
}

bool Silent(const host::BusAudio& audio) {
    return std::ranges::all_of(audio, [](const host::StereoAudio& bus) {
        return std::ranges::count(bus.left, 0.0f) + std::ranges::count(bus.right, 0.0f) ==
               static_cast<std::ptrdiff_t>(bus.left.size() + bus.right.size());
    });
}

/// Renders blocks of random length until told to stop, and counts them.
class AudioThread {
public:
    AudioThread(host::Player& player, unsigned seed)
        : thread_{[this, &player, seed] { Run(player, seed); }} {}
    ~AudioThread() {
        stop_ = true;
        thread_.join();
    }

    /// Whether any block so far had a sample that was not 0.
    [[nodiscard]] bool Heard() const { return heard_; }
    [[nodiscard]] int Blocks() const { return blocks_; }

    /// Waits for the audio thread to render `count` more blocks. False when it has given up.
    bool Await(int count) const {
        const int until = blocks_ + count;
        while (blocks_ < until && !failed_) {
            std::this_thread::yield();
        }
        return !failed_;
    }

private:
    void Run(host::Player& player, unsigned seed) {
        std::mt19937 random{seed};
        std::uniform_int_distribution<int> frames{1, player.BlockFrames()};
        try {
            while (!stop_ && !failed_) {
                const host::BusAudio audio = player.Render(frames(random));
                failed_ = !Finite(audio);
                heard_ = heard_ || !Silent(audio);
                ++blocks_;
            }
        } catch (const std::exception& error) {
            std::cerr << "audio thread: " << error.what() << '\n';
            failed_ = true;
        }
    }

    std::atomic<bool> stop_ = false;
    std::atomic<bool> failed_ = false;
    std::atomic<bool> heard_ = false;
    std::atomic<int> blocks_ = 0;
    std::thread thread_;  // Last, so that it starts after the flags.
};

/// Picks actions as a host and a player would, and the parameters that the controller lists.
class RandomHost {
public:
    RandomHost(host::PluginInstance& instance, unsigned seed) : instance_{instance}, random_{seed} {
        Vst::IEditController& controller = instance.Controller();
        for (int32 index = 0; index < controller.getParameterCount(); ++index) {
            Vst::ParameterInfo info{};
            if (controller.getParameterInfo(index, info) == kResultOk) {
                parameters_.push_back(info.id);
            }
        }
        saved_ = instance.GetState();
    }

    [[nodiscard]] std::mt19937& Random() { return random_; }

    void Act(host::Player& player) {
        switch (Pick(7)) {
            case 0:
            case 1:
                player.NoteOn(Pick(16), Pick(128), Uniform());
                break;
            case 2:
                player.NoteOff(Pick(16), Pick(128));
                break;
            case 3:
                player.SetParameter(parameters_[Pick(parameters_.size())], Uniform());
                break;
            case 4:
                player.SetTransport({.playing = Pick(4) > 0,
                                     .tempoBpm = 20.0 + Pick(280),
                                     .positionQuarters = Uniform() * 64.0 - 8.0});
                break;
            case 5:
                saved_ = instance_.GetState();
                break;
            default:
                instance_.SetState(Pick(8) > 0 ? saved_ : saved_.substr(0, Pick(saved_.size())));
        }
    }

    /// 0 to `count` - 1.
    int Pick(std::size_t count) { return static_cast<int>(random_() % count); }
    float Uniform() { return std::uniform_real_distribution<float>{0.0f, 1.0f}(random_); }

private:
    host::PluginInstance& instance_;
    std::mt19937 random_;
    std::vector<Vst::ParamID> parameters_;
    std::string saved_;
};

/// Stopping the transport silences every voice at once, and nothing else sounds without input.
void ExpectSilenceAfterAStop(host::Player& player, int phase) {
    player.SetTransport({.playing = true});
    player.Render(player.BlockFrames());
    player.SetTransport({.playing = false});
    player.Render(player.BlockFrames());
    EXPECT_TRUE(Silent(player.Render(4096))) << "phase " << phase;
}

/// Opens the editor and plays with it, as a user might, where there is a window for it. False
/// when there is none.
bool OfferEditor(host::PluginInstance& instance, std::mt19937& random) {
    std::optional<host::EditorWindow> window;
    try {
        window.emplace(instance.Controller());
    } catch (const std::runtime_error&) {
        return false;  // No display, or a platform on which the test host makes no windows.
    }
    window->Open();
    PlayWithEditor(*window, random);
    window->Close();
    return true;
}

TEST(SoakThreads, StaysFiniteAndFallsSilentAfterAStop) {
    const int phases = Setting("KUV_SOAK_PHASES", 4);
    const auto seed = static_cast<unsigned>(Setting("KUV_SOAK_SEED", 1229));
    std::cout << "soak: " << phases << " phases from seed " << seed << '\n';

    PluginRig rig;
    const UnattendedEditor unattended;
    rig.instance.LoadDocument(Song());
    RandomHost randomHost{rig.instance, seed};
    bool heardAnything = false;
    long blocks = 0;
    int editorVisits = 0;
    for (int phase = 0; phase < phases; ++phase) {
        host::Player player{rig.instance,
                            kSampleRatesHz[randomHost.Pick(std::size(kSampleRatesHz))],
                            kLargestBlocksFrames[randomHost.Pick(std::size(kLargestBlocksFrames))]};
        {
            const AudioThread audio{player, seed + phase};
            for (int action = 0; action < kActionsPerPhase; ++action) {
                randomHost.Act(player);
                ASSERT_TRUE(audio.Await(1 + randomHost.Pick(4))) << "phase " << phase;
            }
            editorVisits += OfferEditor(rig.instance, randomHost.Random()) ? 1 : 0;
            heardAnything = heardAnything || audio.Heard();
            blocks += audio.Blocks();
        }
        ExpectSilenceAfterAStop(player, phase);
    }
    EXPECT_TRUE(heardAnything);
    std::cout << "soak: " << blocks << " blocks rendered, the editor played with in "
              << editorVisits << " phases\n";
}

}  // namespace
}  // namespace kuv::test

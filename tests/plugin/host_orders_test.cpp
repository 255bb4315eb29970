// The host's calls in a seeded random order, some of them on a second thread while the audio
// runs, and, where there is a display, what a user does in the editor's window: a knob turned, a
// step clicked, takes recorded on the record pads, a preset loaded from the library, a second
// view opened and closed, and the window's timer running late. After each call a new instance
// restored from the saved state plays what this one plays, as do copies of the saves made on the
// window's thread between its ticks; and every take that ended is in the song or in Recordings.
// KUV_ORDERS_STEPS and KUV_ORDERS_SEED in the environment lengthen the run or change its seed.

#include <algorithm>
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
#include "document/files.h"
#include "document/wav.h"
#include "engine/parameter_ids.h"
#include "host/editor_window.h"
#include "storage/folder_listing.h"
#include "storage/storage_paths.h"
#include "support/host/editor_play.h"
#include "support/host/plugin_rig.h"
#include "support/host/songs.h"
#include "support/onsets.h"

namespace kuv::test {
namespace {

using namespace std::chrono_literals;

constexpr int kSampleFrames = 2000;
constexpr int kQuietFrames = 4096;  // longer than any note of these songs with its release
/// Longer than the engine spares a value that automation set a moment before a parameter block.
constexpr int kLongFrames = 3 * 48000;
/// The library's preset holds samples this long, so that loading it keeps the window busy a while.
constexpr int kPresetSampleFrames = 2 * 48000;
/// A take records this much of a constant. The input goes on long after it, so that a take whose
/// end the window passes on late still holds the constant in its middle.
constexpr int kTakeFrames = 4800;
constexpr int kTakeInputFrames = 2 * 48000;
/// A take's samples are 12-bit steps, and a resampled constant may land a step beside its own.
constexpr int kTakeWordTolerance = 16;

/// A little more than one of the editor's 33 ms ticks.
constexpr auto kTick = 40ms;
/// Long enough for the window's thread to handle a press or a release, without a tick.
constexpr auto kEvents = 10ms;
/// The window's height at its first zoom with the sequencer shown, and its design width.
constexpr int kShownHeightWithSequencer = 829;
constexpr double kDesignWidth = 1024.0;

/// Places in design units, with the sequencer shown.
struct DesignPoint {
    double x;
    double y;
};
constexpr DesignPoint kLevelKnob{978.91, 286.6};
constexpr DesignPoint kPresetsChip{842.0, 25.0};
/// The preset browser, which is centred in the window: its first file and its close chip.
constexpr DesignPoint kFirstPresetFile{545.0, 204.2};
constexpr DesignPoint kCloseBrowserChip{862.0, 120.2};
constexpr double kPadColumnPitch = 39.985;
constexpr DesignPoint kFirstSlotPad{200.5, 94.4};
constexpr DesignPoint kFirstRecordPad{200.5, 147.8};
constexpr DesignPoint kFirstGate{125.2 + 54.95 / 2, 414.2};
constexpr double kGateColumnWidth = 54.95;
constexpr int kGateColumns = 16;

DesignPoint InPadColumn(DesignPoint first, int slot) {
    return {first.x + kPadColumnPitch * slot, first.y};
}

/// Under Wine a window is slow to draw, and a click that comes before what it is meant for can
/// reach a button beneath that opens a file selector, which waits for a person: there the window
/// only opens and closes.
#if defined(_WIN32)
constexpr bool kUsesTheWindow = false;
#else
constexpr bool kUsesTheWindow = true;
#endif

int Setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

/// Each slot holds `frames` of a constant of its own, at a level of its own. Track 1 plays a step
/// of its own; takes record the sampling input at unity gain.
std::string SongOf(int variant, int frames) {
    PresetDocument preset = MakeInitialPreset();
    preset.rec_input_mode = 1;
    preset.rec_input_gain = 50;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        SlotPreset& record = preset.slots[slot];
        const auto value = static_cast<std::int16_t>(2000 * (slot + 1) + 500 * variant);
        record.sample_data = EncodeWav16(std::vector<std::int16_t>(frames, value), 48000);
        record.sample_length_smpl = record.sample_end_smpl = frames;
        record.output_level = 30 + 10 * ((slot + variant) % 7);
    }
    SequencerDocument sequencer = MakeDefaultSequencerDocument();
    sequencer.tracks[0].patterns[0][Lane::Gate].stepValues[variant % kGateColumns] = 1;
    return BuildDocumentJson(preset, "", &sequencer, std::nullopt, true);
}

std::string Song(int variant) {
    return SongOf(variant, kSampleFrames);
}

/// What an instance plays: both channels of a note of each slot in turn, once the voices have
/// ended, and the steps of a bar of the sequencer from the song's start.
struct Playing {
    std::vector<float> levels;
    std::vector<int> steps;
};

Playing Play(host::Player& player) {
    Playing playing;
    (void)player.Render(kQuietFrames);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        player.NoteOn(slot, 60);
        const host::StereoAudio audio = player.Render(512).front();
        playing.levels.push_back(audio.left[100]);
        playing.levels.push_back(audio.right[100]);
        (void)player.Render(kQuietFrames);
    }
    player.SetTransport({.playing = true});
    playing.steps = StepsIn(player.Render(16 * kStepFrames).front().left, 0, 16);
    player.SetTransport({.playing = false});
    (void)player.Render(kQuietFrames);
    return playing;
}

/// How far apart two instances play, in full scale; 1 where their sequencers differ.
double Apart(const Playing& mine, const Playing& theirs) {
    if (mine.steps != theirs.steps) {
        return 1.0;
    }
    double most = 0.0;
    for (std::size_t k = 0; k < mine.levels.size(); ++k) {
        most = std::max(most, std::abs(static_cast<double>(mine.levels[k]) - theirs.levels[k]));
    }
    return most;
}

Playing PlayedByACopy(const std::string& state) {
    host::PluginInstance copy{BuiltBundle()};
    copy.SetState(state);
    host::Player player{copy};
    return Play(player);
}

/// The sample in the middle of a 16-bit file, where a take holds its constant.
std::optional<int> MiddleWord(ByteSpan file) {
    const auto decoded = DecodeEmbeddedWav(file);
    if (!decoded) {
        return std::nullopt;
    }
    return decoded->samples[decoded->samples.size() / 2];
}

/// The middles of the files in Recordings and of the slots' samples in the saved song.
std::vector<int> KeptWords(const std::string& state) {
    std::vector<int> words;
    for (const auto& file : ListFolder(RecordingsDirectory()).files) {
        std::string bytes;
        if (ReadFileBytes(file, bytes)) {
            if (const auto word = MiddleWord(AsBytes(bytes))) {
                words.push_back(*word);
            }
        }
    }
    PresetDocument preset;
    if (CombinedDocument{DocumentTextOf(state)}.ReadSamplerSection(preset) == ReadResult::Ok) {
        for (const SlotPreset& slot : preset.slots) {
            if (const auto word = MiddleWord(slot.sample_data)) {
                words.push_back(*word);
            }
        }
    }
    return words;
}

/// A save that a copy must play as the instance does after the window's next ticks, or, where
/// the save raced an edit, as it did before the edit.
struct CheckedSave {
    std::string call;
    std::string state;
    std::optional<Playing> before;
};

class RandomHost {
public:
    explicit RandomHost(unsigned seed) : random_{seed} {
        rig_.instance.LoadDocument(Song(0));
        rig_.storage.Write("PresetStorage/Presets/Kit.json", SongOf(5, kPresetSampleFrames));
        saved_.push_back(rig_.instance.GetState());
    }

    /// Does something as a host or a user does, and names it; empty when it did nothing.
    std::string Act() {
        switch (Pick(16)) {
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
            case 7:
            case 8:
                return OpenOrClose();
            default:
                return window_ && kUsesTheWindow ? UseTheWindow() : OpenOrClose();
        }
    }

    /// Empty when a new instance restored from the state saved now plays what this one plays, as
    /// do copies of the saves to be checked, and when every take that ended is in the song or in
    /// Recordings; otherwise what differs.
    std::string Mismatch() {
        if (!trouble_.empty()) {
            return trouble_;
        }
        if (window_) {
            window_->Run(70ms);
        }
        const std::string state = rig_.instance.GetState();
        const Playing mine = Play(Active());
        std::string found;
        if (Apart(mine, PlayedByACopy(state)) >= 1e-5) {
            found += "a copy of the save now plays otherwise\n";
        }
        for (const CheckedSave& save : checked_) {
            const Playing theirs = PlayedByACopy(save.state);
            if (Apart(mine, theirs) >= 1e-5 &&
                !(save.before && Apart(*save.before, theirs) < 1e-5)) {
                found += "a copy of " + save.call + " plays otherwise\n";
            }
        }
        checked_.clear();
        const std::vector<int> kept = KeptWords(state);
        for (const int take : takes_) {
            if (std::ranges::none_of(kept, [take](int word) {
                    return std::abs(word - take) <= kTakeWordTolerance;
                })) {
                found += "the take of " + std::to_string(take) +
                         " is neither in the song nor in Recordings\n";
            }
        }
        return found;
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

    /// A save on this thread, the window's, as a host's save command runs between two calls of its
    /// timer; a copy of it is checked after the next call.
    void SaveBetweenTicks(const std::string& call) {
        std::string state = rig_.instance.GetState();
        saved_.push_back(state);
        checked_.push_back({call, std::move(state), std::nullopt});
    }

    std::string OpenOrClose() {
        if (!std::getenv("DISPLAY")) {
            return "";
        }
        if (!window_) {
            window_.emplace(rig_.instance.Controller());
            window_->Open();
            RunUntilShown(*window_, kShownHeightWithSequencer);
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

    std::string UseTheWindow() {
        switch (Pick(9)) {
            case 0:
            case 1:
                return TurnALevelKnob();
            case 2:
                return ClickAStep();
            case 3:
            case 4:
                return RecordATake();
            case 5:
                return RunTheTimerLate();
            case 6:
                return LoadAPreset();
            case 7:
                return OpenAndCloseASecondView();
            default:
                Automate(512);
                SaveBetweenTicks("the save between ticks after automation");
                return "automation and a save on the window's thread before its next tick";
        }
    }

    /// A point of the window, which may have another zoom than the first.
    std::pair<int, int> Pixel(DesignPoint point) const {
        const double scale = window_->Size().getWidth() / kDesignWidth;
        return {static_cast<int>(point.x * scale), static_cast<int>(point.y * scale)};
    }
    void Click(DesignPoint point) {
        const auto [x, y] = Pixel(point);
        window_->Click(x, y);
    }

    std::string TurnALevelKnob() {
        const int slot = Pick(kSlotCount);
        const int notches = (1 + Pick(3)) * (Pick(2) ? 1 : -1);
        Click(InPadColumn(kFirstSlotPad, slot));
        window_->Run(kTick);
        const auto [x, y] = Pixel(kLevelKnob);
        window_->Wheel(x, y, notches);
        window_->Run(kTick);
        return "a turn of slot " + std::to_string(slot + 1) + "'s level knob by " +
               std::to_string(notches) + " notches";
    }

    std::string ClickAStep() {
        const int column = Pick(kGateColumns);
        Click({kFirstGate.x + kGateColumnWidth * column, kFirstGate.y});
        window_->Run(kTick);
        return "a click on step " + std::to_string(column + 1) + " of track 1";
    }

    /// Each take records a constant of its own, on the 16-bit scale: a multiple of 64 that is no
    /// song's constant.
    int NextTakeWord() {
        do {
            nextTakeWord_ += 64;
        } while (nextTakeWord_ % 500 == 0);
        return nextTakeWord_;
    }

    /// The record pad of the slot goes down, and the take records a while; the pad stays held.
    std::pair<int, int> BeginATake(int slot) {
        const auto pad = Pixel(InPadColumn(kFirstRecordPad, slot));
        const int word = NextTakeWord();
        window_->Press(pad.first, pad.second);
        window_->Run(kEvents);
        Active().FeedInput(std::vector<float>(kTakeInputFrames, static_cast<float>(word) / 32768));
        (void)Active().Render(kTakeFrames);
        takes_.push_back(word);
        return pad;
    }

    /// The pad is let go, and the next block ends the take.
    void EndATake(std::pair<int, int> pad) {
        window_->Release(pad.first, pad.second);
        window_->Run(kEvents);
        (void)Active().Render(Active().BlockFrames());
    }

    std::string RecordATake() {
        const int slot = Pick(kSlotCount);
        const std::string take = "a take on slot " + std::to_string(slot + 1) + "'s record pad";
        const auto pad = BeginATake(slot);
        switch (Pick(4)) {
            case 0:
                EndATake(pad);
                return take;
            case 1:
                window_->HoldTimers(true);
                EndATake(pad);
                SaveBetweenTicks("the save between ticks after the take");
                window_->HoldTimers(false);
                return take + " and a save on the window's thread before its next tick";
            case 2: {
                player_.reset();
                window_->Release(pad.first, pad.second);
                window_->Run(kEvents);
                if (Pick(2)) {
                    return take + " that a deactivation ends";
                }
                Active();
                return take + " that a deactivation and an activation end";
            }
            default:
                window_->Close();
                window_->Release(pad.first, pad.second);
                window_.reset();
                (void)Active().Render(Active().BlockFrames());
                return take + " that the window's closing ends";
        }
    }

    /// Two takes on two slots, and automation, end while the window handles the mouse but its
    /// timer does not fire; a save on its thread comes before the late tick.
    std::string RunTheTimerLate() {
        const int first = Pick(kSlotCount);
        const int second = (first + 1 + Pick(kSlotCount - 1)) % kSlotCount;
        window_->HoldTimers(true);
        EndATake(BeginATake(first));
        EndATake(BeginATake(second));
        Automate(512);
        SaveBetweenTicks("the save while the timer was late");
        window_->HoldTimers(false);
        window_->Run(kTick);
        return "takes on slots " + std::to_string(first + 1) + " and " +
               std::to_string(second + 1) +
               " and automation while the window's timer runs late, with a save on its thread";
    }

    /// The library's preset is clicked in the browser, and a host saves on another thread while
    /// the window loads it: the save holds the song before the load or the preset.
    std::string LoadAPreset() {
        if (!ClickToOpen(*window_, {Pixel(kPresetsChip).first, Pixel(kPresetsChip).second})) {
            trouble_ = "the preset browser did not open\n";
            return "a click on Presets";
        }
        CheckedSave save{"the save on another thread while the window loads a preset", "",
                         Play(Active())};
        std::thread host{[&] {
            std::this_thread::sleep_for(20ms);
            save.state = rig_.instance.GetState();
        }};
        Click(kFirstPresetFile);
        window_->Run(500ms);
        host.join();
        Click(kCloseBrowserChip);
        window_->Run(kTick);
        saved_.push_back(save.state);
        checked_.push_back(std::move(save));
        return "a preset loaded from the library with a save on another thread";
    }

    std::string OpenAndCloseASecondView() {
        host::EditorWindow second{rig_.instance.Controller()};
        second.Open();
        second.Run(100ms);
        second.Close();
        window_->Run(kTick);
        return "a second view's opening and closing";
    }

    PluginRig rig_;
    UnattendedEditor unattended_;
    std::mt19937 random_;
    std::vector<std::string> saved_;
    std::vector<CheckedSave> checked_;
    std::vector<int> takes_;
    int nextTakeWord_ = 1024;
    std::string trouble_;
    std::optional<host::Player> player_;
    std::optional<host::EditorWindow> window_;
};

TEST(HostOrdersThreads, ARestoredCopyPlaysWhatTheInstancePlaysAfterEachCall) {
#if defined(__SANITIZE_THREAD__)
    constexpr int kSteps = 25;
#else
    constexpr int kSteps = 80;
#endif
    const int steps = Setting("KUV_ORDERS_STEPS", kSteps);
    // Seeds that once found faults, and more; KUV_ORDERS_SEED runs one seed of its own.
    std::vector<unsigned> seeds{2, 7, 9, 11};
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
            const std::string mismatch = host.Mismatch();
            if (!mismatch.empty()) {
                ADD_FAILURE() << "seed " << seed << ", after these calls:\n"
                              << calls << "then " << mismatch;
                break;
            }
        }
        host.CloseWindow();
    }
}

}  // namespace
}  // namespace kuv::test

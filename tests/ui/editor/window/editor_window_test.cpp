// The editor as a host shows it: in a window of the built bundle, with audio on another thread.

#include "host/editor_window.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "document/wav.h"
#include "engine/parameter_ids.h"
#include "storage/midi_mappings.h"
#include "support/host/plugin_rig.h"
#include "support/host/songs.h"
#include "support/onsets.h"

namespace kuv::test {
namespace {

using namespace std::chrono_literals;
using Steinberg::ViewRect;

/// A few of the editor's 33 ms ticks.
constexpr auto kFewTicks = 120ms;
/// The window's height at zoom 1.1 with the sequencer shown.
constexpr int kShownHeightWithSequencer = 829;

/// Where the second scene's launch comes from.
enum class LaunchSource { HostParameter, ScenePad, PatternPad };

/// Once the window shows the sequencer, starts the transport and launches the second scene, or
/// the selected first track's second pattern; the editor shows the launch, which waits for its
/// point.
void LaunchTheSecondScene(host::EditorWindow& window, host::Player& player, LaunchSource source) {
    // At zoom 1.1: the second scene pad, and the second pattern pad of the selected first track.
    constexpr int kSecondScenePad[] = {293, 391};
    constexpr int kSecondPatternPad[] = {228, 797};
    RunUntilShown(window, kShownHeightWithSequencer);
    player.SetTransport({.playing = true});
    player.Render(player.BlockFrames());
    window.Run(kFewTicks);
    if (source == LaunchSource::HostParameter) {
        player.SetParameter(kSceneParamId, 1.0 / 7);  // the second of eight
        player.Render(player.BlockFrames());
    } else {
        const int* pad = source == LaunchSource::ScenePad ? kSecondScenePad : kSecondPatternPad;
        window.Click(pad[0], pad[1]);
    }
    window.Run(kFewTicks);
}

/// Track 1 plays `firstStep` in the first scene and `secondStep` in the second, whose pattern is
/// its second; a scene launches at the bar's end.
std::string SongWithTwoScenes(int firstStep, int secondStep) {
    SequencerDocument sequencer = MakeDefaultSequencerDocument();
    sequencer.tracks[0].patterns[0][Lane::Gate].stepValues[firstStep] = 1;
    sequencer.tracks[0].patterns[1][Lane::Gate].stepValues[secondStep] = 1;
    sequencer.chordPresets[0].patterns[0] = 1;
    sequencer.chordPresets[1].patterns[0] = 2;
    sequencer.sceneLaunchResolution = 1;
    return PresetWithASample(sequencer, true);
}

std::string PresetNamed(const std::string& name) {
    return R"({"preset_name": ")" + name + R"(", "slots": []})";
}

bool StateHasKick(const host::PluginInstance& instance) {
    return instance.GetState().find(R"("Kick")") != std::string::npos;
}

bool StateNames(const host::PluginInstance& instance, const std::string& name) {
    return instance.GetState().find(R"("preset_name": ")" + name + '"') != std::string::npos;
}

/// At the first zoom, 1.1, with the sequencer shown (1126 x 829 pixels): the main menu's
/// "Initialize", which asks first.
void PickInitializeFromTheMainMenu(host::EditorWindow& window) {
    constexpr int kMainMenu[] = {1097, 27};
    constexpr int kInitializeRow[] = {970, 63};
    window.Click(kMainMenu[0], kMainMenu[1]);
    window.Run(kFewTicks);
    window.Click(kInitializeRow[0], kInitializeRow[1]);
    window.Run(kFewTicks);
}

class EditorWindowTest : public testing::Test {
protected:
    void SetUp() override {
#if !defined(_WIN32)
        if (!std::getenv("DISPLAY")) {
            GTEST_SKIP() << "no display";
        }
#endif
    }

    PluginRig rig;
};

/// Renders blocks and saves the state from threads of their own until it goes.
class BusyHost {
public:
    explicit BusyHost(host::PluginInstance& instance)
        : player_{instance},
          audio_{[this] {
              while (!stop_) {
                  player_.Render(player_.BlockFrames());
              }
          }},
          saver_{[this, &instance] {
              while (!stop_) {
                  static_cast<void>(instance.GetState());
                  std::this_thread::sleep_for(5ms);
              }
          }} {}
    ~BusyHost() {
        stop_ = true;
        audio_.join();
        saver_.join();
    }

private:
    host::Player player_;
    std::atomic<bool> stop_{false};
    std::thread audio_;
    std::thread saver_;
};

TEST_F(EditorWindowTest, OpensTicksAndClosesAgainAndAgainWhileTheAudioRuns) {
    constexpr int kOpenings = 50;
    BusyHost host{rig.instance};
    host::EditorWindow window{rig.instance.Controller()};
    for (int opening = 0; opening < kOpenings; ++opening) {
        window.Open();
        window.Run(kFewTicks);
        window.Close();
    }
}

TEST_F(EditorWindowTest, ClosesWithADialogUpWhileASecondEditorStaysOpen) {
    // At the first zoom, 1.1: the slot's "CLEAR" asks a question, whose "Clear" answers it, and
    // its "EDIT" opens the waveform editor.
    constexpr std::array kClear{596, 209};
    constexpr std::array kAnswerClear{704, 221};
    constexpr std::array kEdit{719, 160};
    constexpr int kOpenings = 20;
    rig.instance.LoadDocument(PresetWithASample());
    BusyHost host{rig.instance};
    host::EditorWindow second{rig.instance.Controller()};
    second.Open();
    host::EditorWindow window{rig.instance.Controller()};
    for (int opening = 0; opening < kOpenings; ++opening) {
        window.Open();
        window.Run(kFewTicks);
        const auto& button = opening % 2 == 0 ? kClear : kEdit;
        window.Click(button[0], button[1]);
        window.Run(kFewTicks);
        window.Close();
        second.Run(kFewTicks);
    }
    EXPECT_TRUE(StateHasKick(rig.instance))
        << "a closing answered the question: the slot was cleared";

    // The question does come up in the editor that opened second, and its answer is kept.
    window.Open();
    RunUntilShown(window, 368);
    ASSERT_TRUE(ClickToOpen(window, kClear)) << "the question comes up";
    window.Click(kAnswerClear[0], kAnswerClear[1]);
    EXPECT_TRUE(RunUntil(window, [this] { return !StateHasKick(rig.instance); }))
        << "the answer did not clear the slot";
    window.Close();
    second.Close();
    EXPECT_FALSE(StateHasKick(rig.instance)) << "the second editor handed back its older song";
}

/// Under the thread sanitizer too.
using EditorWindowThreads = EditorWindowTest;

TEST_F(EditorWindowThreads, TheStateIsSavedOnAnotherThreadWhileTheUserClearsASlot) {
#if defined(_WIN32)
    GTEST_SKIP() << "the test host sends keys on Linux only";
#endif
    constexpr std::array kClear{596, 209};
    constexpr std::array kAnswerClear{704, 221};
    constexpr int kRounds = 4;
    // Return reaches the editor itself. Beside an editor that opened first, the question's
    // "Clear" is clicked: the click reaches the editor through that editor's run loop.
    for (const bool besideAnother : {false, true}) {
        rig.instance.LoadDocument(PresetWithASample());
        BusyHost host{rig.instance};
        std::optional<host::EditorWindow> first;
        if (besideAnother) {
            first.emplace(rig.instance.Controller()).Open();
        }
        host::EditorWindow window{rig.instance.Controller()};
        window.Open();
        RunUntilShown(window, 368);
        for (int round = 0; round < kRounds; ++round) {
            window.Run(kFewTicks);
            if (round == 0) {
                // The answer's place is the sample's "SAVE" until the question is up.
                ASSERT_TRUE(ClickToOpen(window, kClear)) << "the question comes up";
            } else {
                window.Click(kClear[0], kClear[1]);
                window.Run(kFewTicks);
            }
            if (besideAnother) {
                window.Click(kAnswerClear[0], kAnswerClear[1]);
            } else {
                window.Key("Return");
            }
            window.Run(kFewTicks);
        }
        (void)RunUntil(window, [this] { return !StateHasKick(rig.instance); });
        window.Close();
        if (first) {
            first->Close();
        }
        EXPECT_FALSE(StateHasKick(rig.instance))
            << "the slot was not cleared" << (besideAnother ? " beside another editor" : "");
    }
}

TEST_F(EditorWindowTest, InitializingFromTheMainMenuEmptiesTheDocumentAndShrinksTheWindow) {
#if defined(_WIN32)
    GTEST_SKIP() << "the test host sends keys on Linux only";
#endif
    // Also before the first tick: the views that opening built are the ones that it shows.
    for (const bool beforeTheFirstTick : {false, true}) {
        rig.instance.LoadDocument(PresetWithASample(true));
        host::EditorWindow window{rig.instance.Controller()};
        window.Open();
        if (!beforeTheFirstTick) {
            window.Run(kFewTicks);
            RunUntilShown(window, 829);
            ASSERT_EQ(window.Size().getHeight(), 829);
        }

        PickInitializeFromTheMainMenu(window);
        EXPECT_NE(rig.instance.GetState().find(R"("Kick")"), std::string::npos) << "asked first";
        window.Key("Return");
        (void)RunUntil(window, [&] {
            return window.Size().getHeight() == 368 && !StateHasKick(rig.instance);
        });

        EXPECT_EQ(window.Size().getHeight(), 368) << "the sequencer is off";
        EXPECT_EQ(rig.instance.GetState().find(R"("Kick")"), std::string::npos)
            << (beforeTheFirstTick ? "before the first tick" : "later");
        window.Close();
    }
}

TEST_F(EditorWindowTest, TheSavedSongNamesTheListedThemeThatLooksAsTheWindowDoes) {
    rig.storage.Write("Themes/Red.json", R"({"name": "Red", "bg": "#ff0000"})");
    struct Case {
        const char* activeTheme;  ///< As another instance, or a person, left the file.
        const char* savedThemeId;
    };
    // In this order: a song that names a theme shows it when the window opens again.
    const Case cases[] = {
        // Named after a theme that has gone from the list.
        {R"({"name": "Green", "bg": "#00ff00", "library_id": "Green"})", nullptr},
        {R"({"name": "Red", "bg": "#ff0000"})", R"("theme_id": "Red")"},
    };
    for (const Case& c : cases) {
        rig.storage.Write("PresetStorage/theme.json", c.activeTheme);
        host::EditorWindow window{rig.instance.Controller()};
        window.Open();
        // Where the song should name no theme, a few ticks show that it names none.
        (void)RunUntil(
            window,
            [this] { return rig.instance.GetState().find("\"theme_id\"") != std::string::npos; },
            c.savedThemeId ? kLongestWindowWait : kFewTicks);
        const std::string saved = rig.instance.GetState();
        window.Close();
        if (c.savedThemeId) {
            EXPECT_NE(saved.find(c.savedThemeId), std::string::npos) << c.activeTheme;
        } else {
            EXPECT_EQ(saved.find("\"theme_id\""), std::string::npos) << c.activeTheme;
        }
    }
}

TEST_F(EditorWindowTest, TakesAClickBetweenItsTicks) {
    host::EditorWindow window{rig.instance.Controller()};
    window.Open();
    window.Run(kFewTicks);
    // The first slot pad.
    window.Click(120, 300);
    window.Run(kFewTicks);
    window.Close();
}

TEST_F(EditorWindowTest, TakesClicksAndKeysThoughAnotherWindowWasOpenedOverIt) {
#if defined(_WIN32)
    GTEST_SKIP() << "the test host sends keys on Linux only";
#endif
    constexpr int kClear[] = {596, 209};
    rig.instance.LoadDocument(PresetWithASample());
    PluginRig other;
    other.instance.LoadDocument(PresetWithASample());
    host::EditorWindow window{rig.instance.Controller()};
    window.Open();
    // Opened later at the same place, so that it lies over the first.
    host::EditorWindow over{other.instance.Controller()};
    over.Open();
    over.Run(kFewTicks);
    window.Run(kFewTicks);
    window.Click(kClear[0], kClear[1]);
    window.Run(kFewTicks);
    window.Key("Return");
    (void)RunUntil(window, [this] { return !StateHasKick(rig.instance); });
    over.Run(kFewTicks);
    over.Close();
    window.Close();
    EXPECT_EQ(rig.instance.GetState().find(R"("Kick")"), std::string::npos)
        << "the slot under the click was not cleared";
    EXPECT_NE(other.instance.GetState().find(R"("Kick")"), std::string::npos)
        << "the window on top took the click";
}

TEST_F(EditorWindowTest, ASecondEditorMayOpenBeforeTheFirstCloses) {
    BusyHost host{rig.instance};
    host::EditorWindow first{rig.instance.Controller()};
    host::EditorWindow second{rig.instance.Controller()};
    first.Open();
    second.Open();
    first.Run(kFewTicks);
    first.Close();
    rig.instance.LoadDocument(PresetNamed("Second"));
    second.Run(kFewTicks);
    EXPECT_TRUE(StateNames(rig.instance, "Second"));
    second.Close();
    EXPECT_TRUE(StateNames(rig.instance, "Second"));
}

TEST_F(EditorWindowTest, AViewReleasedWithoutBeingRemovedLeavesTheRunLoopAndHandsBackItsSong) {
    struct Order {
        bool clearsFrameFirst;
        bool anotherStaysOpen;
    };
    for (const auto [clearsFrameFirst, anotherStaysOpen] :
         {Order{false, false}, {true, false}, {false, true}}) {
        SCOPED_TRACE(testing::Message() << "frame cleared first " << clearsFrameFirst
                                        << ", another editor open " << anotherStaysOpen);
        host::PluginInstance project{BuiltBundle()};
        project.LoadDocument(PresetWithASample());
        host::Player player{project};
        host::EditorWindow window{project.Controller()};
        std::optional<host::EditorWindow> other;
        window.Open();
        if (anotherStaysOpen) {
            other.emplace(project.Controller());
            other->Open();
        }
        window.Run(kFewTicks);
        player.SetParameter(SlotParamId(0, SlotTarget::Level), 0.2);  // 0..100
        player.Render(player.BlockFrames());

        window.ReleaseViewWithoutRemoving(clearsFrameFirst);
        // The run loop's next turns would call what the view left behind.
        window.Run(kFewTicks);
        EXPECT_NE(project.GetState().find(R"("output_level": 20,)"), std::string::npos)
            << "the released view did not hand back what automation changed";
        if (other) {
            other->Close();
        }

        // The next editor opens on the same run loop, and its song is what the host saves.
        host::EditorWindow next{project.Controller()};
        next.Open();
        next.Run(kFewTicks);
        project.LoadDocument(PresetNamed("Next"));
        next.Run(kFewTicks);
        next.Close();
        EXPECT_TRUE(StateNames(project, "Next"));
    }
}

TEST_F(EditorWindowTest, ARestoredStateIsNotOverwrittenBeforeTheEditorHasReadIt) {
    host::EditorWindow window{rig.instance.Controller()};
    window.Open();
    window.Run(kFewTicks);

    // Saved before the next tick, then closed before it.
    rig.instance.LoadDocument(PresetNamed("Restored"));
    EXPECT_TRUE(StateNames(rig.instance, "Restored"));
    window.Close();
    EXPECT_TRUE(StateNames(rig.instance, "Restored"));

    // Once read, the editor's own document is what the host saves, and what it hands back.
    window.Open();
    window.Run(kFewTicks);
    EXPECT_TRUE(StateNames(rig.instance, "Restored"));
    window.Close();
    EXPECT_TRUE(StateNames(rig.instance, "Restored"));
}

TEST_F(EditorWindowTest, OpensWithWhatAutomationChangedWhileItWasClosed) {
    rig.instance.LoadDocument(PresetWithASample());
    {
        host::Player player{rig.instance};
        player.SetParameter(SlotParamId(0, SlotTarget::Level), 0.2);  // 0..100
        player.Render(player.BlockFrames());
    }
    // Active again, as after a change of the block size.
    host::Player player{rig.instance};
    host::EditorWindow window{rig.instance.Controller()};
    window.Open();
    window.Run(kFewTicks);
    // With the editor open, the state is its document.
    EXPECT_NE(rig.instance.GetState().find(R"("output_level": 20,)"), std::string::npos);
    window.Close();
}

TEST_F(EditorWindowTest, HandsBackWhatAutomationChangedSinceItsLastTick) {
    rig.instance.LoadDocument(PresetWithASample());
    host::Player player{rig.instance};
    host::EditorWindow window{rig.instance.Controller()};
    window.Open();
    window.Run(kFewTicks);
    player.SetParameter(SlotParamId(0, SlotTarget::Level), 0.2);  // 0..100
    player.Render(player.BlockFrames());
    window.Close();
    EXPECT_NE(rig.instance.GetState().find(R"("output_level": 20,)"), std::string::npos);
}

TEST_F(EditorWindowThreads, ASaveOnAnotherThreadWhileTheWindowClosesLosesNothing) {
#if defined(__SANITIZE_THREAD__)
    // Everything takes some ten times longer, the close's text too, and a window so slow may drop
    // a click: here the sanitizer watches the threads, and the other builds check the edits.
    constexpr int kLongFrames = 2 * 48000;
    constexpr bool kEditsInTheWindow = false;
#else
    constexpr int kLongFrames = 10 * 48000;
    constexpr bool kEditsInTheWindow = true;
#endif
    constexpr int kMostClicks = 5;
    /// The gate lane's cells at zoom 1.1, for a step from 0.
    const auto gateCell = [](int step) {
        return std::pair{static_cast<int>((125.2 + 54.95 * (step + 0.5)) * 1.1),
                         static_cast<int>(414.2 * 1.1)};
    };
    PresetDocument preset = MakeInitialPreset();
    for (SlotPreset& slot : preset.slots) {
        slot.sample_data = EncodeWav16(std::vector<std::int16_t>(kLongFrames, 8000), 48000);
        slot.sample_length_smpl = slot.sample_end_smpl = kLongFrames;
    }
    const SequencerDocument sequencer = MakeDefaultSequencerDocument();
    rig.instance.LoadDocument(BuildDocumentJson(preset, "", &sequencer, std::nullopt, true));
    // An edit that no host parameter carries: only the window's text holds it.
    const auto gateIsOn = [](const std::string& chunk, int step) {
        constexpr std::size_t kTextAt = 12;  // after the magic, the version and the text's length
        if (chunk.size() < kTextAt) {
            return false;
        }
        const auto length = ReadLittleEndian<std::uint32_t>(AsBytes(chunk), kTextAt - 4);
        SequencerDocument saved;
        return CombinedDocument{std::string_view{chunk}.substr(kTextAt, length)}
                       .ReadSequencerSection(saved) == ReadResult::Ok &&
               saved.tracks[0].patterns[0][Lane::Gate].stepValues[step] == 1;
    };
    const auto click = [&](host::EditorWindow& window, int step) {
        const auto [x, y] = gateCell(step);
        window.Click(x, y);
    };
    host::Player player{rig.instance};
    host::EditorWindow window{rig.instance.Controller()};
    // The closing window builds its text of some 8 MB meanwhile, from what it has read so far.
    // Each a level that the one before did not leave, and a step of the gate lane switched on and
    // off in turn through the window.
    bool gateOn = false;
    for (const auto& [delay, level] : {std::pair{0ms, 0.1}, {5ms, 0.3}, {20ms, 0.5}, {60ms, 0.7}}) {
        window.Open();
        RunUntilShown(window, kShownHeightWithSequencer);
        if (kEditsInTheWindow) {
            // Until the window takes clicks, which a slow build does late; this one is saved at
            // once.
            const bool firstWasOn = gateIsOn(rig.instance.GetState(), 0);
            bool taken = false;
            for (int clicks = 0; clicks < kMostClicks && !taken; ++clicks) {
                click(window, 0);
                window.Run(kFewTicks);
                taken = gateIsOn(rig.instance.GetState(), 0) != firstWasOn;
            }
            ASSERT_TRUE(taken) << "the window took no click";
            // Long enough after that click not to make a double click of the next.
            window.Run(4 * kFewTicks);
            click(window, 2);
            gateOn = !gateOn;
            ASSERT_TRUE(RunUntil(window, [&] {
                return gateIsOn(rig.instance.GetState(), 2) == gateOn;
            })) << "the window did not take the second click";
        }

        std::string savedMeanwhile;
        std::thread host{[&] {
            std::this_thread::sleep_for(delay);
            player.SetParameter(SlotParamId(2, SlotTarget::Level), level);
            player.Render(player.BlockFrames());
            savedMeanwhile = rig.instance.GetState();
        }};
        window.Close();
        host.join();
        const std::string saved = rig.instance.GetState();
        if (kEditsInTheWindow) {
            EXPECT_EQ(gateIsOn(savedMeanwhile, 2), gateOn)
                << "the save on another thread, " << delay.count() << " ms on";
            EXPECT_EQ(gateIsOn(saved, 2), gateOn);
        }
        host::PluginInstance copy{BuiltBundle()};
        copy.SetState(saved);
        EXPECT_DOUBLE_EQ(copy.Controller().getParamNormalized(SlotParamId(2, SlotTarget::Level)),
                         level)
            << "a save " << delay.count() << " ms after the automation";
    }
}

TEST_F(EditorWindowThreads, ARestoreOnAnotherThreadWhileTheWindowClosesLeavesOneSong) {
    constexpr int kBarFrames = 96000;  // four quarters at 120 BPM and 48 kHz
    // The open song's six slots are long, so that the closing window takes a while over its text.
    const std::string open = [] {
#if defined(__SANITIZE_THREAD__)
        // Everything takes some ten times longer, the close's text too.
        constexpr int kLongFrames = 48000 / 2;
#else
        constexpr int kLongFrames = 4 * 48000;
#endif
        SequencerDocument sequencer = MakeDefaultSequencerDocument();
        sequencer.tracks[0].patterns[0][Lane::Gate].stepValues[0] = 1;
        PresetDocument preset = MakeInitialPreset();
        preset.preset_name = "Open";
        for (SlotPreset& slot : preset.slots) {
            slot.sample_data = EncodeWav16(std::vector<std::int16_t>(kLongFrames, 8000), 48000);
            slot.sample_length_smpl = slot.sample_end_smpl = kLongFrames;
        }
        return BuildDocumentJson(preset, "", &sequencer, std::nullopt, true);
    }();
    // The restored one plays its short kick on another step, and has a window size of its own.
    const std::string restoredChunk = [] {
        SequencerDocument sequencer = MakeDefaultSequencerDocument();
        sequencer.tracks[0].patterns[0][Lane::Gate].stepValues[3] = 1;
        PluginRig song;
        song.instance.LoadDocument(PresetWithASample(sequencer, true));
        std::string chunk = song.instance.GetState();
        // The chunk ends with the window's width and height.
        Bytes size;
        AppendLittleEndian<std::uint32_t>(size, 1408);
        AppendLittleEndian<std::uint32_t>(size, 1036);
        return chunk.replace(chunk.size() - size.size(), size.size(), AsText(size));
    }();
    const auto firstBar = [](host::PluginInstance& instance) {
        host::Player player{instance};
        player.SetTransport({.playing = true});
        return player.Render(kBarFrames).front().left;
    };
    PluginRig expected;
    expected.instance.SetState(restoredChunk);
    const auto restoredBar = firstBar(expected.instance);
    ASSERT_EQ(StepsIn(restoredBar, 0, 16), std::vector{3});

    host::EditorWindow window{rig.instance.Controller()};
    for (auto delay = 0ms; delay <= 48ms; delay += 4ms) {
        rig.instance.LoadDocument(open);
        window.Open();
        // And a host that saves until the restore ends, which may find the closing window's text.
        std::atomic<bool> restored{false};
        std::thread host{[&] {
            std::this_thread::sleep_for(delay);
            rig.instance.SetState(restoredChunk);
            restored = true;
        }};
        std::thread saver{[&] {
            while (!restored) {
                static_cast<void>(rig.instance.GetState());
            }
        }};
        window.Close();
        host.join();
        saver.join();

        const std::string saved = rig.instance.GetState();
        EXPECT_TRUE(DocumentTextOf(saved) == DocumentTextOf(restoredChunk))
            << "the save's text, the restore " << delay.count() << " ms into the close";
        EXPECT_TRUE(saved == restoredChunk) << "the save, " << delay.count() << " ms";
        EXPECT_TRUE(firstBar(rig.instance) == restoredBar)
            << "the sound, " << delay.count() << " ms";
        PluginRig copy;
        copy.instance.SetState(saved);
        EXPECT_TRUE(firstBar(copy.instance) == restoredBar)
            << "a copy's sound, " << delay.count() << " ms";
    }
}

TEST_F(EditorWindowTest, SavesAutomationWhileAnEditorThatNoLongerSuppliesTheDocumentIsOpen) {
    rig.instance.LoadDocument(PresetWithASample());
    host::Player player{rig.instance};
    host::EditorWindow first{rig.instance.Controller()};
    host::EditorWindow second{rig.instance.Controller()};
    first.Open();
    second.Open();
    second.Run(kFewTicks);
    second.Close();
    player.SetParameter(SlotParamId(0, SlotTarget::Level), 0.2);  // 0..100
    player.Render(player.BlockFrames());
    first.Run(kFewTicks);
    EXPECT_NE(rig.instance.GetState().find(R"("output_level": 20,)"), std::string::npos);
    first.Close();
    EXPECT_NE(rig.instance.GetState().find(R"("output_level": 20,)"), std::string::npos);
}

TEST_F(EditorWindowTest, HandsBackALaunchThatWaitsSoThatTheSaveHoldsWhatPlays) {
    constexpr int kBarFrames = 96000;  // four quarters at 120 BPM and 48 kHz
    constexpr int kLaterStep = 5;
    SequencerDocument sequencer = MakeDefaultSequencerDocument();
    sequencer.tracks[0].patterns[0][Lane::Gate].stepValues[0] = 1;
    sequencer.tracks[0].patterns[1][Lane::Gate].stepValues[kLaterStep] = 1;
    sequencer.chordPresets[0].patterns[0] = 1;
    sequencer.chordPresets[1].patterns[0] = 2;
    sequencer.sceneLaunchResolution = 1;  // on the next bar
    enum class Then {
        PlaysOn,
        Stops,    // before the bar's end, which cancels the launch
        Reopens,  // The window opens again before the bar's end, and is open at the launch.
    };
    struct Case {
        const char* launch;
        LaunchSource source;
        Then then;
        std::vector<int> steps;
    };
    const Case cases[] = {
        {"the host's scene parameter, then plays on",
         LaunchSource::HostParameter,
         Then::PlaysOn,
         {kLaterStep}},
        {"the host's scene parameter, then stops", LaunchSource::HostParameter, Then::Stops, {0}},
        {"the host's scene parameter, then reopens",
         LaunchSource::HostParameter,
         Then::Reopens,
         {kLaterStep}},
        {"the window's scene pad, then plays on",
         LaunchSource::ScenePad,
         Then::PlaysOn,
         {kLaterStep}},
        {"the window's scene pad, then stops", LaunchSource::ScenePad, Then::Stops, {0}},
        {"the window's scene pad, then reopens",
         LaunchSource::ScenePad,
         Then::Reopens,
         {kLaterStep}},
        // A pattern launches on the next sixteenth.
        {"the window's pattern pad, then plays on",
         LaunchSource::PatternPad,
         Then::PlaysOn,
         {kLaterStep}},
        {"the window's pattern pad, then stops", LaunchSource::PatternPad, Then::Stops, {0}},
    };
    for (const Case& c : cases) {
        const std::string label = c.launch;
        const bool stopsFirst = c.then == Then::Stops;
        const bool launchesTheScene = c.source != LaunchSource::PatternPad && !stopsFirst;
        PluginRig song;
        song.instance.LoadDocument(PresetWithASample(sequencer, true));
        host::Player player{song.instance};
        host::EditorWindow window{song.instance.Controller()};
        window.Open();
        LaunchTheSecondScene(window, player, c.source);
        window.Close();
        if (c.then == Then::Reopens) {
            window.Open();
            window.Run(kFewTicks);
        }
        if (stopsFirst) {
            player.SetTransport({.playing = false});
            player.Render(kBarFrames);
            player.SetTransport({.playing = true, .positionQuarters = 4.0});
        } else {
            player.Render(kBarFrames - 2 * player.BlockFrames());
        }
        EXPECT_EQ(StepsIn(player.Render(kBarFrames).front().left, 0, 16), c.steps) << label;
        const auto namesTheLaunch = [&song] {
            return song.instance.GetState().find(R"("current_scene_index": 1)") !=
                   std::string::npos;
        };
        if (c.then == Then::Reopens) {
            EXPECT_TRUE(RunUntil(window, namesTheLaunch)) << label << ": the open window's save";
            window.Close();
        }

        const std::string saved = song.instance.GetState();
        EXPECT_EQ(namesTheLaunch(), launchesTheScene) << label;
        host::PluginInstance copy{BuiltBundle()};
        copy.SetState(saved);
        EXPECT_DOUBLE_EQ(copy.Controller().getParamNormalized(kSceneParamId),
                         launchesTheScene ? 1.0 / 7 : 0.0)
            << label;
        host::Player copyPlayer{copy};
        copyPlayer.SetTransport({.playing = true});
        EXPECT_EQ(StepsIn(copyPlayer.Render(kBarFrames).front().left, 0, 16), c.steps) << label;
    }
}

TEST_F(EditorWindowTest, ASaveBeforeTheNextTickHoldsWhatTheEngineDidSinceTheLast) {
    constexpr int kBarFrames = 96000;  // four quarters at 120 BPM and 48 kHz
    constexpr int kLaterStep = 5;      // of the second scene
    constexpr int kLevelController = 21;
    constexpr int kSceneController = 22;
    constexpr auto kLevel = SlotParamId(0, SlotTarget::Level);
    enum class Change { LearnedLevel, ScenePad, LearnedScene };
    const std::pair<const char*, Change> cases[] = {
        {"slot 1's level, learned, moves", Change::LearnedLevel},
        {"the second scene's pad, then the bar line", Change::ScenePad},
        {"the second scene's controller, learned, then the bar line", Change::LearnedScene},
    };
    for (const auto& [what, change] : cases) {
        for (const bool onAnotherThread : {false, true}) {
            SCOPED_TRACE(onAnotherThread ? "saved on another thread" : "saved on the window's");
            PluginRig song;
            MidiMappingTable table{};
            table[ToIndex(SlotTarget::Level)] = kLevelController;
            table[ToIndex(SceneTarget(1))] = kSceneController;
            ASSERT_TRUE(SaveMidiMappings(table));
            song.instance.LoadDocument(SongWithTwoScenes(0, kLaterStep));
            host::Player player{song.instance};
            host::EditorWindow window{song.instance.Controller()};
            window.Open();
            // The window reads the bindings as it opens, and hands them to the engine as it ticks.
            RunUntilShown(window, kShownHeightWithSequencer);
            switch (change) {
                case Change::LearnedLevel:
                    (void)player.Render(player.BlockFrames());
                    window.Run(kFewTicks);
                    // 38 of 0..127 is level 30: (100 x 38 + 63) / 127, rounded down.
                    player.SendController(0, kLevelController, 38);
                    (void)player.Render(player.BlockFrames());
                    break;
                case Change::ScenePad:
                    LaunchTheSecondScene(window, player, LaunchSource::ScenePad);
                    (void)player.Render(kBarFrames);
                    break;
                case Change::LearnedScene:
                    player.SetTransport({.playing = true});
                    (void)player.Render(player.BlockFrames());
                    window.Run(kFewTicks);
                    player.SendController(0, kSceneController, 127);
                    (void)player.Render(kBarFrames);
                    break;
            }
            // A host's save command between two calls of the window's timer, or a save on a thread
            // of the host's own meanwhile.
            std::string saved;
            if (onAnotherThread) {
                std::thread{[&] { saved = song.instance.GetState(); }}.join();
            } else {
                saved = song.instance.GetState();
            }
            host::PluginInstance copy{BuiltBundle()};
            copy.SetState(saved);
            if (change == Change::LearnedLevel) {
                EXPECT_NE(saved.find(R"("output_level": 30,)"), std::string::npos) << what;
                EXPECT_DOUBLE_EQ(copy.Controller().getParamNormalized(kLevel), 0.3) << what;
            } else {
                EXPECT_NE(saved.find(R"("current_scene_index": 1)"), std::string::npos) << what;
                EXPECT_DOUBLE_EQ(copy.Controller().getParamNormalized(kSceneParamId), 1.0 / 7)
                    << what;
                host::Player copyPlayer{copy};
                copyPlayer.SetTransport({.playing = true});
                EXPECT_EQ(StepsIn(copyPlayer.Render(kBarFrames).front().left, 0, 16),
                          std::vector{kLaterStep})
                    << what << ": the copy plays the second scene";
            }
            // And once the window has read it all, the save says the same.
            window.Run(kFewTicks);
            EXPECT_TRUE(DocumentTextOf(song.instance.GetState()) == DocumentTextOf(saved)) << what;
            window.Close();
        }
    }
}

TEST_F(EditorWindowTest, ARestoreDropsTheLaunchThatWaitsForTheSongBeforeIt) {
    constexpr int kBarFrames = 96000;  // four quarters at 120 BPM and 48 kHz
    constexpr int kOwnStep = 3;        // of the restored song, which is in its first scene
    const std::string restoredText = SongWithTwoScenes(kOwnStep, 9);
    struct Case {
        const char* launch;
        LaunchSource source;
        bool staysOpen;  // The window is open through the restore; else it closes before.
    };
    const Case cases[] = {
        {"the host's scene parameter, the window closed", LaunchSource::HostParameter, false},
        {"the host's scene parameter, the window open", LaunchSource::HostParameter, true},
        {"the window's scene pad, the window closed", LaunchSource::ScenePad, false},
        {"the window's scene pad, the window open", LaunchSource::ScenePad, true},
        // A pattern launches on the next sixteenth.
        {"the window's pattern pad, the window closed", LaunchSource::PatternPad, false},
        {"the window's pattern pad, the window open", LaunchSource::PatternPad, true},
    };
    for (const Case& c : cases) {
        const std::string label = c.launch;
        PluginRig host;
        host.instance.LoadDocument(SongWithTwoScenes(0, 5));
        host::Player player{host.instance};
        host::EditorWindow window{host.instance.Controller()};
        window.Open();
        LaunchTheSecondScene(window, player, c.source);
        if (!c.staysOpen) {
            window.Close();
        }
        host.instance.LoadDocument(restoredText);
        // An open editor saves the restored song as it writes it, naming its theme; a closed one
        // changes nothing, which a few ticks show.
        (void)RunUntil(
            window, [&] { return DocumentTextOf(host.instance.GetState()) != restoredText; },
            c.staysOpen ? kLongestWindowWait : kFewTicks);
        const std::string restored = DocumentTextOf(host.instance.GetState());
        EXPECT_TRUE(c.staysOpen || restored == restoredText) << label;
        player.Render(kBarFrames - 2 * player.BlockFrames());
        // Had it followed the launch, the editor would now play the restored song's second scene.
        window.Run(kFewTicks);

        EXPECT_EQ(StepsIn(player.Render(kBarFrames).front().left, 0, 16), std::vector{kOwnStep})
            << label;
        window.Run(kFewTicks);
        EXPECT_TRUE(DocumentTextOf(host.instance.GetState()) == restored) << label;
        if (c.staysOpen) {
            window.Close();
            EXPECT_TRUE(DocumentTextOf(host.instance.GetState()) == restored)
                << label << ": what the closing editor handed back";
        }
    }
}

TEST_F(EditorWindowThreads, APadClickedWhileARestoreRunsLaunchesNothingOfTheSongBeforeIt) {
    constexpr int kQuarterFrames = 24000;  // at 120 BPM and 48 kHz
    // Which lets the window read the song, and keeps the next click from counting as a second one
    // on the same scene pad, which would open the scene's editor.
    constexpr auto kApartFromTheLastClick = 400ms;
    const std::string open = SongWithTwoScenes(0, 5);
    const std::string restored = SongWithTwoScenes(3, 9);
    rig.instance.LoadDocument(open);
    host::Player player{rig.instance};
    host::EditorWindow window{rig.instance.Controller()};
    window.Open();
    RunUntilShown(window, kShownHeightWithSequencer);
    // The click comes before the restore begins, while it runs, or once it has replaced the song
    // and before the window has read the new one: `clickMs` after the restore began, or once it
    // has ended. The window ticks only after the click.
    struct Case {
        const char* pad;
        std::array<int, 2> point;  // at zoom 1.1
        std::optional<int> clickMs;
    };
    constexpr std::array<int, 2> kSecondScenePad{293, 391};
    constexpr std::array<int, 2> kSecondPatternPad{228, 797};  // of the selected first track
    const Case cases[] = {
        {"the second scene pad", kSecondScenePad, -4},
        {"the second scene pad", kSecondScenePad, 0},
        {"the second scene pad", kSecondScenePad, 3},
        {"the second scene pad", kSecondScenePad, {}},
        // Which launches on the next sixteenth.
        {"the second pattern pad", kSecondPatternPad, 0},
        {"the second pattern pad", kSecondPatternPad, {}},
    };
    for (const auto& [pad, point, clickMs] : cases) {
        const std::string label =
            std::string{pad} + (clickMs ? ", " + std::to_string(*clickMs) + " ms into the restore"
                                        : std::string{", after the restore"});
        player.SetTransport({.playing = false});
        player.Render(player.BlockFrames());
        rig.instance.LoadDocument(open);
        window.Run(kApartFromTheLastClick);
        // Half a quarter before the second bar, where the launch would be.
        player.SetTransport({.playing = true, .positionQuarters = 3.5});
        player.Render(player.BlockFrames());
        std::thread host{[&] {
            std::this_thread::sleep_for(
                std::chrono::milliseconds{-std::min(clickMs.value_or(0), 0)});
            rig.instance.LoadDocument(restored);
        }};
        if (clickMs) {
            std::this_thread::sleep_for(std::chrono::milliseconds{std::max(*clickMs, 0)});
        } else {
            host.join();
        }
        window.Click(point[0], point[1]);
        window.Run(kFewTicks);
        if (host.joinable()) {
            host.join();
        }

        // The restored song's first scene plays on, or its own second scene or pattern, which the
        // window launched once it had read it.
        player.Render(kQuarterFrames / 2 - player.BlockFrames());
        EXPECT_THAT(StepsIn(player.Render(4 * kQuarterFrames).front().left, 0, 16),
                    testing::AnyOf(testing::ElementsAre(3), testing::ElementsAre(9)))
            << label;
    }
    window.Close();
}

TEST_F(EditorWindowThreads, AStepClickedRightAfterARestoreChangesNothingOfTheRestoredSong) {
    constexpr int kBarFrames = 96000;  // four quarters at 120 BPM and 48 kHz
    constexpr int kClickedStep = 7;
    // The gate lane's cell for that step, at zoom 1.1.
    constexpr int kGateCell[] = {static_cast<int>((125.2 + 54.95 * (kClickedStep + 0.5)) * 1.1),
                                 static_cast<int>(414.2 * 1.1)};
    const auto song = [](int step) {
        SequencerDocument sequencer = MakeDefaultSequencerDocument();
        sequencer.tracks[0].patterns[0][Lane::Gate].stepValues[step] = 1;
        return PresetWithASample(sequencer, true);
    };
    const auto firstBar = [](host::PluginInstance& instance) {
        host::Player player{instance};
        player.SetTransport({.playing = true});
        return StepsIn(player.Render(kBarFrames).front().left, 0, 16);
    };
    rig.instance.LoadDocument(song(0));
    host::EditorWindow window{rig.instance.Controller()};
    window.Open();
    RunUntilShown(window, kShownHeightWithSequencer);
    window.Run(kFewTicks);
    // The host restores on its own thread; the click comes before the window's next tick.
    std::thread{[&] { rig.instance.LoadDocument(song(3)); }}.join();
    window.Click(kGateCell[0], kGateCell[1]);
    window.Run(kFewTicks);

    EXPECT_EQ(firstBar(rig.instance), std::vector{3});
    window.Close();
    PluginRig copy;
    copy.instance.SetState(rig.instance.GetState());
    EXPECT_EQ(firstBar(copy.instance), std::vector{3}) << "a copy of the save";
}

TEST_F(EditorWindowThreads, ASlotEditedRightAfterARestorePlaysNothingOfTheSongBeforeIt) {
    // Slot 2's mute button, at zoom 1.1.
    constexpr int kSecondMute[] = {264, 214};
    const auto song = [](int level) {
        PresetDocument preset = MakeInitialPreset();
        SlotPreset& slot = preset.slots[0];
        slot.sample_data = EncodeWav16(std::vector<std::int16_t>(480, 8192), 48000);
        slot.sample_length_smpl = slot.sample_end_smpl = 480;
        slot.output_level = level;
        return BuildDocumentJson(preset, "", nullptr, std::nullopt, false);
    };
    const auto noteLevel = [](host::PluginInstance& instance) {
        host::Player player{instance};
        player.NoteOn(0, 60);
        return player.Render(512).front().left[100];
    };
    // Slot 1's quarter of full scale at level 20, centred.
    constexpr double kExpected = 0.25 * 0.20 * 0.70710678;

    rig.instance.LoadDocument(song(80));
    host::EditorWindow window{rig.instance.Controller()};
    window.Open();
    RunUntilShown(window, 368);
    window.Run(kFewTicks);
    // The host restores on its own thread; the click comes before the window's next tick.
    std::thread{[&] { rig.instance.LoadDocument(song(20)); }}.join();
    window.Click(kSecondMute[0], kSecondMute[1]);
    window.Run(kFewTicks);

    EXPECT_NEAR(noteLevel(rig.instance), kExpected, 1e-6);
    window.Close();
    PluginRig copy;
    copy.instance.SetState(rig.instance.GetState());
    EXPECT_NEAR(noteLevel(copy.instance), kExpected, 1e-6) << "a copy of the save";
}

TEST_F(EditorWindowTest, TheTopBarsScaleMenuResizesTheWindow) {
    host::EditorWindow window{rig.instance.Controller()};
    window.Open();
    RunUntilShown(window, 368);
    // At zoom 1.1: the logo, then the row "150%" of the menu that opens below it.
    ASSERT_TRUE(ClickToOpen(window, {60, 28})) << "the menu opens";
    window.Click(47, 122);
    (void)RunUntil(window, [&window] {
        return window.Size().getWidth() == 1536 && window.Size().getHeight() == 503;
    });
    EXPECT_EQ(window.Size().getWidth(), 1536);  // 1024 x 1.5
    EXPECT_EQ(window.Size().getHeight(), 503);  // 335 x 1.5, rounded
    window.Close();
}

TEST_F(EditorWindowTest, FollowsTheZoomAndTheContentScaleAndKeepsThemWhenReopened) {
    // The design is 1024 x 335 without the sequencer; the window is that times zoom and scale.
    struct Case {
        int dragTo;
        float contentScale;
        int width;
        int height;
    };
    const Case cases[] = {
        {0, 1.0f, 1126, 368},     // zoom 1.1 makes 1126 pixels, whose zoom gives 368.4
        {400, 1.0f, 870, 285},    // the smallest zoom, 0.85
        {2048, 1.0f, 2048, 670},  // zoom 2
        {0, 2.0f, 4096, 1340},    // zoom 2 at twice the pixels
    };
    host::EditorWindow window{rig.instance.Controller()};
    window.Open();
    window.Run(kFewTicks);
    for (const Case& c : cases) {
        if (c.dragTo > 0) {
            window.DragToWidth(c.dragTo);
        }
        window.SetContentScale(c.contentScale);
        (void)RunUntil(window, [&] {
            return window.Size().getWidth() == c.width && window.Size().getHeight() == c.height;
        });
        const ViewRect size = window.Size();
        EXPECT_EQ(size.getWidth(), c.width) << "drag to " << c.dragTo;
        EXPECT_EQ(size.getHeight(), c.height) << "drag to " << c.dragTo;
    }
    window.Close();
    window.Open();
    (void)RunUntil(window, [&window] { return window.Size().getWidth() == 4096; });
    EXPECT_EQ(window.Size().getWidth(), 4096);
    window.Close();
}

}  // namespace
}  // namespace kuv::test

// The sampler's controls as a host sees them: through the editor window of the built bundle.

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "engine/parameter_ids.h"
#include "host/editor_window.h"
#include "storage/folder_listing.h"
#include "storage/midi_mappings.h"
#include "storage/storage_paths.h"
#include "support/host/plugin_rig.h"
#include "support/host/songs.h"

namespace kuv::test {
namespace {

using namespace std::chrono_literals;
using host::HostEdit;
using testing::Contains;
using testing::Field;
using testing::IsEmpty;
using testing::Not;

constexpr auto kFewTicks = 120ms;
/// A new editor's zoom, and the height of its window without the sequencer and with it.
constexpr double kZoom = 1.1;
constexpr int kShownHeight = 368;
constexpr int kShownHeightWithSequencer = 829;

/// Places in design units, with the sequencer shown.
struct DesignPoint {
    double x;
    double y;
};
constexpr DesignPoint kMainMenuChip{998, 25};
constexpr DesignPoint kMidiLearnRow{914, 160};
constexpr DesignPoint kExitMidiLearnChip{432, 25};
/// The logo, which opens the menu of scales and themes.
constexpr DesignPoint kLogo{55, 25};
constexpr DesignPoint kSecondThemeRow{90, 211};
constexpr DesignPoint kMute{120.59, 267.5};
constexpr DesignPoint kClearChip{542.6, 191};
/// The "Clear" that answers the question of the slot's CLEAR.
constexpr DesignPoint kAnswerClear{640.0, 201.0};
/// The ruler under the START slider's track, which is no part of its mark.
constexpr DesignPoint kStartRuler{800, 111};
/// The middles of the knobs of the knob table.
constexpr DesignPoint kPanKnob{925.91, 286.6};
constexpr DesignPoint kLevelKnob{978.91, 286.6};
constexpr DesignPoint kThirdScenePad{340.75, 355.8};
/// The selected slot's title, which plays it while pressed, and the first slot's activity bar.
constexpr DesignPoint kSlotTitle{571.3, 92.0};
constexpr DesignPoint kFirstActivityBar{200.53, 114.78};
/// While the sequencer is off: undo, the preset browser, its first file and its close chip.
constexpr DesignPoint kUndo{632.0, 25.0};
constexpr DesignPoint kPresetsChip{841.0, 25.0};
constexpr DesignPoint kFirstPresetFile{545.0, 126.0};
constexpr DesignPoint kCloseBrowserChip{862.0, 42.0};
/// While the sequencer is off: the alert's OK, a point of that button beside its label for a
/// message of one line or two, and the line of a message of one line, which runs from the panel's
/// left to its right.
constexpr DesignPoint kAlertOk{651.0, 201.0};
constexpr DesignPoint kAlertOkFace{634.0, 201.0};
constexpr DesignPoint kAlertMessageLeft{350.0, 159.0};
constexpr double kAlertMessageRight = 672.0;

/// A preset whose six slots hold 16-bit samples of `frames` each, so that its WAV data weigh
/// 6 x (44 + 2 x `frames`) bytes.
std::string PresetWithSixSamples(int frames) {
    PresetDocument preset = MakeInitialPreset();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        SlotPreset& record = preset.slots[slot];
        record.sample_data =
            EncodeWav16(std::vector<std::int16_t>(frames, static_cast<std::int16_t>(slot)), 48000);
        record.sample_length_smpl = record.sample_end_smpl = frames;
    }
    return BuildDocumentJson(preset, "", nullptr, std::nullopt, false);
}

/// The loudest sample of the main output's left side over the next frames.
float PeakOfTheNext(host::Player& player, int frames) {
    const host::BusAudio audio = player.Render(frames);
    float peak = 0.0f;
    for (const float sample : audio.front().left) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

/// The loudest sample of the main output while a note of the channel, counted from 0, is held
/// for a while; and then until its release has ended, for at most a second.
float PeakOfANoteOn(host::Player& player, int channel) {
    player.NoteOn(channel, 60);
    const float peak = PeakOfTheNext(player, 2048);
    player.NoteOff(channel, 60);
    for (int frames = 0; frames < 48000 && PeakOfTheNext(player, player.BlockFrames()) > 0;) {
        frames += player.BlockFrames();
    }
    return peak;
}

/// Slot k, counted from 0, holds a constant of the k-th level, on the 16-bit scale; 0 for none.
[[maybe_unused]] std::string SongOfLevels(const std::vector<std::int16_t>& levels,
                                          bool useSequencer = false) {
    constexpr int kFrames = 4800;
    PresetDocument preset = MakeInitialPreset();
    for (std::size_t slot = 0; slot < levels.size(); ++slot) {
        if (levels[slot] != 0) {
            SlotPreset& record = preset.slots[slot];
            record.sample_data =
                EncodeWav16(std::vector<std::int16_t>(kFrames, levels[slot]), 48000);
            record.sample_length_smpl = record.sample_end_smpl = kFrames;
        }
    }
    return BuildDocumentJson(preset, "", nullptr, std::nullopt, useSequencer);
}

testing::Matcher<HostEdit> PerformOf(std::uint32_t id) {
    return testing::AllOf(Field(&HostEdit::kind, HostEdit::Kind::Perform),
                          Field(&HostEdit::id, id));
}

class SamplerWindowTest : public testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) {
            GTEST_SKIP() << "no display";
        }
        window.Open();
        // Until the window has taken the editor's size and shows it; a slow build needs longer.
        RunUntilShown(window, kShownHeight);
        window.Run(kFewTicks);
        (void)rig.instance.TakeEdits();
    }
    void TearDown() override {
        if (window.IsOpen()) {
            window.Close();
        }
    }

    /// Clicks a point given in design units.
    void Click(double x, double y) {
        window.Click(static_cast<int>(x * kZoom), static_cast<int>(y * kZoom));
        window.Run(kFewTicks);
    }
    /// Presses a point given in design units, and leaves the button down.
    void Press(double x, double y) {
        window.Press(static_cast<int>(x * kZoom), static_cast<int>(y * kZoom));
        window.Run(kFewTicks);
    }
    void Click(DesignPoint point) { Click(point.x, point.y); }
    void Press(DesignPoint point) { Press(point.x, point.y); }
    void Release(DesignPoint point) {
        window.Release(static_cast<int>(point.x * kZoom), static_cast<int>(point.y * kZoom));
        window.Run(kFewTicks);
    }
    void DoubleClick(DesignPoint point) {
        window.DoubleClick(static_cast<int>(point.x * kZoom), static_cast<int>(point.y * kZoom));
        window.Run(kFewTicks);
    }
    /// Turns the wheel over a knob by notches; positive turns it up.
    void Turn(DesignPoint knob, int notches) {
        window.Wheel(static_cast<int>(knob.x * kZoom), static_cast<int>(knob.y * kZoom), notches);
        window.Run(kFewTicks);
    }

    /// Restores a song, and waits until the window shows it with the sequencer.
    void ShowSongWithSequencer(const std::string& song) {
        rig.instance.LoadDocument(song);
        RunUntilShown(window, kShownHeightWithSequencer);
    }

    /// The main menu's row, while the sequencer is shown.
    void ToggleMidiLearn() {
        ASSERT_TRUE(ClickToOpen(window, {static_cast<int>(kMainMenuChip.x * kZoom),
                                         static_cast<int>(kMainMenuChip.y * kZoom)}))
            << "the menu opens";
        Click(kMidiLearnRow);
    }

    /// A controller of MIDI channel 1 moves, as a host hands it over; the window sees it.
    void MoveController(int controller, int value) {
        player.SendController(0, controller, value);
        (void)player.Render(player.BlockFrames());
        window.Run(kFewTicks);
    }

    /// Waits until the saved bindings bind `target` to `controller`, for at most
    /// `kLongestWindowWait`.
    bool BindingBecomes(SlotTarget target, std::uint32_t controller) {
        return RunUntil(window, [target, controller] {
            return LoadMidiMappings()[static_cast<std::size_t>(ToIndex(target))] == controller;
        });
    }

    /// The loudest sample of the main output over the next frames.
    float PeakOfTheNext(int frames) { return kuv::test::PeakOfTheNext(player, frames); }

    /// The loudest sample of a note of channel 1, held for a while.
    float PeakOfANote() { return PeakOfANoteOn(player, 0); }

    bool StateHas(const std::string& text) const {
        return rig.instance.GetState().find(text) != std::string::npos;
    }

    /// Lets the editor tick until the saved song holds the text, or not, for at most
    /// `kLongestWindowWait`: a slow build ticks late.
    bool StateBecomes(const std::string& text, bool held) {
        return RunUntil(window, [&] { return StateHas(text) == held; });
    }

    /// While the sequencer is off. The OK button is light; the window behind the alert is dark,
    /// and darkened.
    bool AlertIsUp() const {
        const std::uint32_t colour = window.ColourAt(static_cast<int>(kAlertOkFace.x * kZoom),
                                                     static_cast<int>(kAlertOkFace.y * kZoom));
        return std::ranges::all_of(std::array{16, 8, 0},
                                   [colour](int shift) { return (colour >> shift & 0xFF) > 0x80; });
    }
    /// The alert's message of one line or two, as the colours along rows through it.
    std::vector<std::uint32_t> AlertMessageLine() const {
        constexpr double kRows[] = {-12, -9, -6, -3, 0, 3, 6, 9, 12};  // From the one line's.
        std::vector<std::uint32_t> colours;
        for (const double row : kRows) {
            for (double x = kAlertMessageLeft.x; x < kAlertMessageRight; x += 1 / kZoom) {
                colours.push_back(
                    window.ColourAt(static_cast<int>(x * kZoom),
                                    static_cast<int>((kAlertMessageLeft.y + row) * kZoom)));
            }
        }
        return colours;
    }
    /// Lets the editor tick until the alert is up, for at most `kLongestWindowWait`.
    bool AlertComesUp() {
        for (auto waited = 0ms; waited < kLongestWindowWait && !AlertIsUp(); waited += kFewTicks) {
            window.Run(kFewTicks);
        }
        return AlertIsUp();
    }

    PluginRig rig;
    host::Player player{rig.instance};
    host::EditorWindow window{rig.instance.Controller()};
};

TEST_F(SamplerWindowTest, ASwitchIsAHostEditAndPartOfTheSavedSong) {
    Click(120.59, 267.5);  // MUTE of the first slot
    ASSERT_TRUE(StateBecomes("\"mute\": true", true));
    const auto muteId = SlotParamId(0, SlotTarget::Mute);
    EXPECT_THAT(rig.instance.TakeEdits(), Contains(HostEdit{HostEdit::Kind::Perform, muteId, 1.0}));

    Click(632.0, 25.0);  // undo, where it lies while the sequencer is off
    EXPECT_TRUE(StateBecomes("\"mute\": true", false));
}

TEST_F(SamplerWindowTest, AutomationMovesTheSlotWithoutAnEcho) {
    player.SetParameter(SlotParamId(0, SlotTarget::Coarse), 0.75);  // -12..12: +6
    (void)player.Render(player.BlockFrames());
    EXPECT_TRUE(StateBecomes("\"coarse\": 6", true));
    EXPECT_THAT(rig.instance.TakeEdits(), IsEmpty());
}

TEST_F(SamplerWindowTest, ATakeThatEndedWithTheEditorClosedOutlivesARestartOfTheAudio) {
    constexpr double kInputToggle[] = {86.0, 134.75};
    constexpr double kFirstRecordPad[] = {200.5, 147.8};
    constexpr int kTakeFrames = 48000;
    Click(kInputToggle[0], kInputToggle[1]);
    ASSERT_TRUE(StateBecomes("\"rec_input_mode\": 1", true));
    Press(kFirstRecordPad[0], kFirstRecordPad[1]);
    (void)player.Render(kTakeFrames);
    // Closing lets go of the pad, and the next block ends the take.
    window.Close();
    window.Release(0, 0);
    (void)player.Render(player.BlockFrames());
    // As when the host changes its block size.
    auto& component = rig.instance.Component();
    ASSERT_EQ(component.setActive(false), Steinberg::kResultOk);
    ASSERT_EQ(component.setActive(true), Steinberg::kResultOk);

    window.Open();
    EXPECT_TRUE(StateBecomes("\"display_file_name\": \"REC S1 ", true));
    const FolderListing recordings = ListFolder(RecordingsDirectory());
    ASSERT_EQ(recordings.files.size(), 1U);
    // At 32 kHz, two thirds of the frames at 48 kHz, give or take a block: 16-bit words.
    EXPECT_NEAR(static_cast<double>(FileSize(recordings.files[0]).value_or(0)),
                44.0 + 2.0 * kTakeFrames * 2 / 3, 2.0 * player.BlockFrames());
}

TEST_F(SamplerWindowTest, SaysOnceWhichSlotOfARestoredSongHasASampleThatCannotBeRead) {
#if defined(_WIN32)
    GTEST_SKIP() << "pictures of the window are taken on Linux";
#else
    const auto alertIsUp = [this] { return AlertIsUp(); };
    const auto messageLine = [this] { return AlertMessageLine(); };
    const std::string song = PresetWithSixSamples(480);
    rig.instance.LoadDocument(song);
    window.Run(kFewTicks);
    ASSERT_FALSE(alertIsUp());

    rig.instance.LoadDocument(WithSampleText(song, 1, "UklGR!!!"));
    ASSERT_TRUE(RunUntil(window, alertIsUp)) << "for a window that is open";
    const auto namingSlot2 = messageLine();
    Click(kAlertOk);
    EXPECT_TRUE(RunUntil(window, [&] { return !alertIsUp(); }));

    window.Close();
    rig.instance.LoadDocument(WithSampleText(song, 4, "UklGRg=="));
    window.Open();
    ASSERT_TRUE(RunUntil(window, alertIsUp)) << "for a window that opens after the restore";
    EXPECT_NE(messageLine(), namingSlot2) << "it names the slot";
    Click(kAlertOk);
    ASSERT_TRUE(RunUntil(window, [&] { return !alertIsUp(); }));
    window.Close();
    window.Open();
    window.Run(kFewTicks);
    EXPECT_FALSE(alertIsUp()) << "it says so once";

    rig.instance.LoadDocument(WithSampleText(song, 1, "UklGR!!!"));
    ASSERT_TRUE(RunUntil(window, alertIsUp));
    EXPECT_EQ(messageLine(), namingSlot2) << "the same words for the same slot";
    Click(kAlertOk);
#endif
}

TEST_F(SamplerWindowTest, SaysOnceWhyARestoredSongCouldNotBeReadAndPlaysWhatItSaves) {
#if defined(_WIN32)
    GTEST_SKIP() << "pictures of the window are taken on Linux";
#else
    std::vector<std::vector<std::uint32_t>> messages;
    for (const std::string_view text : {R"({"use_sequencer": false})", "not JSON",
                                        R"({"kuv_steps": {}, "use_sequencer": false})"}) {
        SCOPED_TRACE(text);
        rig.instance.LoadDocument(PresetWithASample());
        ASSERT_TRUE(StateBecomes("\"Kick\"", true));
        ASSERT_NEAR(PeakOfANote(), 8000 / 32768.0 * 0.70710678, 1e-5);  // Centred.
        rig.instance.LoadDocument(text);
        ASSERT_TRUE(AlertComesUp());
        messages.push_back(AlertMessageLine());
        Click(kAlertOk);
        window.Run(kFewTicks);
        EXPECT_FALSE(AlertIsUp()) << "it says so once";
        EXPECT_EQ(PeakOfANote(), 0.0f);
        host::PluginInstance copy{BuiltBundle()};
        copy.SetState(rig.instance.GetState());
        host::Player copyPlayer{copy};
        copyPlayer.NoteOn(0, 60);
        const auto audio = copyPlayer.Render(2048).front().left;
        EXPECT_TRUE(std::ranges::all_of(audio, [](float x) { return x == 0; })) << "the copy";
    }
    EXPECT_EQ(messages[0], messages[1]) << "neither is a song";
    EXPECT_NE(messages[1], messages[2]) << "it says why";

    rig.instance.LoadDocument("");  // What a new instance saves, which is no fault.
    window.Run(4 * kFewTicks);
    EXPECT_FALSE(AlertIsUp());
#endif
}

TEST_F(SamplerWindowTest, APresetWithASampleThatCannotBeReadLeavesThatSlotSilentAndSaysWhich) {
#if defined(_WIN32)
    GTEST_SKIP() << "pictures of the window are taken on Linux";
#else
    constexpr double kCentre = 0.70710678;  // cos 45 degrees
    // Slot 1's sample is not base64; slot 2 has its own, quieter than the song's.
    rig.storage.Write("PresetStorage/Presets/Kit.json",
                      WithSampleText(SongOfLevels({8000, 4000}), 0, "UklGR!!!"));
    const std::string song = SongOfLevels({16000, 16000, 16000});
    rig.instance.LoadDocument(song);
    ASSERT_TRUE(StateBecomes("\"sample_length_smpl\": 4800", true));
    ASSERT_NEAR(PeakOfANoteOn(player, 2), 16000 / 32768.0 * kCentre, 1e-5);

    Click(kPresetsChip);
    Click(kFirstPresetFile);
    ASSERT_TRUE(AlertComesUp());
    const auto namingSlot1 = AlertMessageLine();
    Click(kAlertOk);
    ASSERT_TRUE(StateBecomes("\"preset_name\": \"Kit\"", true));
    host::PluginInstance copy{BuiltBundle()};
    copy.SetState(rig.instance.GetState());
    host::Player copyPlayer{copy};
    for (const auto& [slot, level] : {std::pair{0, 0.0}, {1, 4000 / 32768.0 * kCentre}, {2, 0.0}}) {
        EXPECT_NEAR(PeakOfANoteOn(player, slot), level, 1e-5) << "slot " << slot + 1;
        EXPECT_NEAR(PeakOfANoteOn(copyPlayer, slot), level, 1e-5) << "the copy, slot " << slot + 1;
    }
    Click(kCloseBrowserChip);

    rig.instance.LoadDocument(WithSampleText(song, 0, "UklGR!!!"));
    ASSERT_TRUE(AlertComesUp());
    EXPECT_EQ(AlertMessageLine(), namingSlot1) << "the words of a restored song";
    Click(kAlertOk);
#endif
}

TEST_F(SamplerWindowTest, AnEmptySlotLightsItsActivityWhileAPadOrANoteHoldsIt) {
#if defined(_WIN32)
    GTEST_SKIP() << "pictures of the window are taken on Linux";
#endif
    // Each look renders a block, so that the engine reports what sounds now.
    const auto shownActivity = [this] {
        (void)player.Render(player.BlockFrames());
        return window.ColourAt(static_cast<int>(kFirstActivityBar.x * kZoom),
                               static_cast<int>(kFirstActivityBar.y * kZoom));
    };
    (void)player.Render(player.BlockFrames());
    window.Run(kFewTicks);
    const std::uint32_t unlit = shownActivity();
    struct Case {
        const char* holder;
        std::function<void()> hold;
        std::function<void()> release;
    };
    const Case cases[] = {
        {"a note of channel 1", [&] { player.NoteOn(0, 60); }, [&] { player.NoteOff(0, 60); }},
        {"the slot's title", [&] { Press(kSlotTitle); }, [&] { Release(kSlotTitle); }},
    };
    for (const Case& c : cases) {
        c.hold();
        EXPECT_TRUE(RunUntil(window, [&] { return shownActivity() != unlit; })) << c.holder;
        c.release();
        EXPECT_TRUE(RunUntil(window, [&] { return shownActivity() == unlit; })) << c.holder;
    }
}

TEST_F(SamplerWindowTest, LoadingOnePresetAgainAndAgainKeepsTheEditsBeforeItUndoable) {
    // 9 MB of samples: had each load its own copy, the fifth would push the history past the
    // 32 MB that it keeps besides what the editor shows, and the oldest steps would go.
    constexpr int kLoads = 5;
    rig.storage.Write("PresetStorage/Presets/Kit.json", PresetWithSixSamples(750'000));
    Click(kMute);
    ASSERT_TRUE(StateBecomes("\"mute\": true", true));
    Click(kPresetsChip);
    for (int load = 0; load < kLoads; ++load) {
        Click(kFirstPresetFile);
        // Far enough apart that neither the browser nor the system takes two for a double click.
        window.Run(600ms);
    }
    Click(kCloseBrowserChip);
    ASSERT_TRUE(StateBecomes("\"mute\": true", false));

    for (int step = 0; step < kLoads; ++step) {
        Click(kUndo);
    }
    EXPECT_TRUE(StateBecomes("\"mute\": true", true));
}

TEST_F(SamplerWindowTest, MidiLearnBindsAPickedControlToTheControllerThatMovesNext) {
    ShowSongWithSequencer(PresetWithASample(true));
    ToggleMidiLearn();
    // Between the marks the overlay takes the press, and nothing is picked.
    Click(kStartRuler);
    Click(kClearChip);
    MoveController(30, 64);
    EXPECT_EQ(LoadMidiMappings(), MidiMappingTable{});

    Click(kLevelKnob);
    MoveController(20, 64);
    ASSERT_TRUE(BindingBecomes(SlotTarget::Level, 20));
    MoveController(20, 0);
    EXPECT_TRUE(StateBecomes("\"output_level\": 0", true));
    EXPECT_LT(PeakOfANote(), 1e-4f);
    MoveController(20, 127);
    EXPECT_TRUE(StateBecomes("\"output_level\": 0", false));
    EXPECT_GT(PeakOfANote(), 0.05f);

    Click(kThirdScenePad);
    MoveController(22, 64);
    EXPECT_TRUE(BindingBecomes(SlotTarget::Scene3, 22));

    DoubleClick(kLevelKnob);
    EXPECT_TRUE(BindingBecomes(SlotTarget::Level, kNoController));
    EXPECT_EQ(LoadMidiMappings()[ToIndex(SlotTarget::Scene3)], 22u);
}

TEST_F(SamplerWindowTest, TheExitChipAndEscapeLeaveMidiLearn) {
    ShowSongWithSequencer(PresetWithASample(true));
    ToggleMidiLearn();
    Click(kMute);  // Picks MUTE, and mutes nothing.
    MoveController(23, 64);
    ASSERT_TRUE(BindingBecomes(SlotTarget::Mute, 23));
    EXPECT_FALSE(StateHas("\"mute\": true"));

    Click(kExitMidiLearnChip);
    Click(kMute);
    EXPECT_TRUE(StateBecomes("\"mute\": true", true));
    if (!window.SendsKeys()) {
        return;
    }

    ToggleMidiLearn();
    Click(kMute);
    MoveController(24, 64);
    ASSERT_TRUE(BindingBecomes(SlotTarget::Mute, 24));
    window.Key("Escape");
    window.Run(kFewTicks);
    Click(kMute);
    EXPECT_TRUE(StateBecomes("\"mute\": true", false));
}

TEST_F(SamplerWindowTest, MidiLearnAndItsPickOutlastEveryNewBuildOfTheViews) {
    ShowSongWithSequencer(PresetWithASample(true));
    ToggleMidiLearn();
    Click(kLevelKnob);

    // A theme picked from the menu behind the logo builds every view anew.
    Click(kLogo);
    Click(kSecondThemeRow);
    MoveController(20, 64);
    EXPECT_TRUE(BindingBecomes(SlotTarget::Level, 20));

    // So does a theme that another instance makes current; the file is looked at once a second.
    rig.storage.Write("PresetStorage/theme.json", R"({"name": "Red", "bg": "#ff0000"})");
    window.Run(1500ms);
    MoveController(21, 64);
    EXPECT_TRUE(BindingBecomes(SlotTarget::Level, 21));

    // The new views are marked again: a press on MUTE picks it.
    Click(kMute);
    MoveController(23, 64);
    EXPECT_TRUE(BindingBecomes(SlotTarget::Mute, 23));
    EXPECT_FALSE(StateHas("\"mute\": true"));
}

TEST_F(SamplerWindowTest, ANewBuildOfTheViewsLetsGoOfTheNoteThatTheSlotTitleHolds) {
    constexpr DesignPoint kLoopModeChip{977.41, 142.69};
    constexpr int kSecond = 48000;
    ShowSongWithSequencer(PresetWithASample(true));
    Click(kLoopModeChip);  // The short sample sounds for as long as its note is held.
    ASSERT_TRUE(StateBecomes("\"loop_mode\": 0", false));
    Press(kSlotTitle);
    ASSERT_GT(PeakOfTheNext(kSecond), 0.05f) << "held";

    // Another instance makes a theme current, and the views are built anew under the pointer.
    rig.storage.Write("PresetStorage/theme.json", R"({"name": "Red", "bg": "#ff0000"})");
    window.Run(1500ms);
    (void)player.Render(kSecond);  // The release.
    EXPECT_LT(PeakOfTheNext(kSecond), 1e-4f);
    Release(kSlotTitle);
}

TEST_F(SamplerWindowTest, AUserTurnRightAfterValuesFromElsewhereReachesTheHostAlone) {
    ShowSongWithSequencer(PresetWithASample(true));
    const auto coarse = SlotParamId(0, SlotTarget::Coarse);
    const auto fine = SlotParamId(0, SlotTarget::Fine);
    const auto pan = SlotParamId(0, SlotTarget::Pan);
    struct Case {
        const char* elsewhere;
        std::function<void()> move;
        std::vector<std::uint32_t> moved;
    };
    const Case cases[] = {
        {"a restored song",
         [&] {
             rig.instance.LoadDocument(R"({"slots": [{"coarse": 3, "fine": 10}]})");
             EXPECT_TRUE(StateBecomes("\"coarse\": 3", true));
         },
         {coarse, fine}},
        {"automation",
         [&] {
             player.SetParameter(coarse, 0.75);  // -12..12: +6
             player.SetParameter(fine, 0.7);     // -50..50: +20
             (void)player.Render(player.BlockFrames());
             EXPECT_TRUE(StateBecomes("\"coarse\": 6", true));
             // The save holds them at once; the window hears of them at its next tick.
             window.Run(kFewTicks);
         },
         {coarse, fine}},
        {"a learned controller",
         [&] {
             ToggleMidiLearn();
             Click(kPanKnob);
             MoveController(20, 64);
             EXPECT_TRUE(BindingBecomes(SlotTarget::Pan, 20));
             Click(kExitMidiLearnChip);
             MoveController(20, 0);
             EXPECT_TRUE(StateBecomes("\"output_pan\": 0", true));
         },
         {pan}},
    };
    for (const Case& c : cases) {
        c.move();
        (void)rig.instance.TakeEdits();
        Turn(kLevelKnob, -1);
        const auto edits = rig.instance.TakeEdits();
        EXPECT_THAT(edits, Contains(PerformOf(SlotParamId(0, SlotTarget::Level)))) << c.elsewhere;
        for (const auto id : c.moved) {
            EXPECT_THAT(edits, Not(Contains(PerformOf(id)))) << c.elsewhere << ": no echo";
        }
    }
}

/// Under the thread sanitizer too.
using SamplerWindowThreads = SamplerWindowTest;

TEST_F(SamplerWindowThreads, ASaveOnAnotherThreadWhileTheWindowLoadsAPresetHoldsTheEditBeforeIt) {
    // Six samples of a minute, which keep the window's thread busy for a while as they load; with
    // the thread sanitizer, which makes everything some ten times slower, shorter ones do.
#if defined(__SANITIZE_THREAD__)
    constexpr int kLongFrames = 6 * 48000;
#else
    constexpr int kLongFrames = 60 * 48000;
#endif
    constexpr auto kIntoTheLoad = 20ms;
    rig.storage.Write("PresetStorage/Presets/Kit.json", PresetWithSixSamples(kLongFrames));
    PresetDocument song = MakeInitialPreset();
    SlotPreset& slot = song.slots[0];
    slot.sample_data = EncodeWav16(std::vector<std::int16_t>(4800, 8000), 48000);
    slot.sample_length_smpl = slot.sample_end_smpl = 4800;
    slot.display_file_name = "Kick";
    (void)SetSlotParam(slot, SlotTarget::Level, 50);
    const std::string songText = BuildDocumentJson(song, "", nullptr, std::nullopt, false);
    const auto namesTheKit = [](const std::string& saved) {
        return saved.find("\"preset_name\": \"Kit\"") != std::string::npos;
    };
    struct Case {
        const char* edit;
        std::function<void()> make;
        std::string heldBy;  // in the saved song once the edit is
        bool held;
    };
    const Case cases[] = {
        // 48 notches cover the range of 0..100: three take 50 to 56.
        {"three notches of slot 1's level", [&] { Turn(kLevelKnob, 3); }, "\"output_level\": 56,",
         true},
        {"slot 1's sample cleared",
         [&] {
             ASSERT_TRUE(ClickToOpen(window, {static_cast<int>(kClearChip.x * kZoom),
                                              static_cast<int>(kClearChip.y * kZoom)}))
                 << "the question comes up";
             Click(kAnswerClear);
         },
         "\"Kick\"", false},
    };
    for (const Case& c : cases) {
        // No save takes the window's text between the edit and the load, so that the stored text
        // is older than the edit.
        rig.instance.LoadDocument(songText);
        window.Run(4 * kFewTicks);
        c.make();
        Click(kPresetsChip);
        std::atomic<bool> clicked{false};
        std::atomic<bool> saved{false};
        std::string savedMeanwhile;
        std::thread host{[&] {
            while (!clicked) {
                std::this_thread::sleep_for(1ms);
            }
            std::this_thread::sleep_for(kIntoTheLoad);
            savedMeanwhile = rig.instance.GetState();
            saved = true;
        }};
        window.Click(static_cast<int>(kFirstPresetFile.x * kZoom),
                     static_cast<int>(kFirstPresetFile.y * kZoom));
        clicked = true;
        (void)RunUntil(window, [&] { return saved.load(); });
        host.join();
        EXPECT_TRUE(namesTheKit(savedMeanwhile) ||
                    (savedMeanwhile.find(c.heldBy) != std::string::npos) == c.held)
            << c.edit << ": the save held neither the edit nor the preset";
        EXPECT_TRUE(RunUntil(window, [&] { return namesTheKit(rig.instance.GetState()); }))
            << c.edit << ": the preset was loaded";
        Click(kCloseBrowserChip);
    }
}

}  // namespace
}  // namespace kuv::test

// Two views of one instance, opened and closed in the orders that hosts use: what the user did in
// either window is in every save, and in what a restored copy plays.

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "document/combined_document.h"
#include "document/wav.h"
#include "host/editor_window.h"
#include "support/host/plugin_rig.h"

namespace kuv::test {
namespace {

using namespace std::chrono_literals;

constexpr auto kFewTicks = 120ms;
constexpr double kZoom = 1.1;
constexpr int kShownHeight = 368;
/// The middle of the LEVEL knob, in design units.
constexpr double kLevelKnobX = 978.91;
constexpr double kLevelKnobY = 286.6;
/// A notch of the wheel moves the level by this much.
constexpr int kLevelPerNotch = 2;
constexpr int kFirstLevel = 50;
constexpr std::int16_t kSampleValue = 8000;

/// Slot 1 holds a constant sample and plays it at `kFirstLevel`.
std::string SongAtHalfLevel() {
    constexpr int kFrames = 4800;
    PresetDocument preset = MakeInitialPreset();
    SlotPreset& slot = preset.slots[0];
    slot.sample_data = EncodeWav16(std::vector<std::int16_t>(kFrames, kSampleValue), 48000);
    slot.sample_length_smpl = slot.sample_end_smpl = kFrames;
    slot.output_level = kFirstLevel;
    return BuildDocumentJson(preset, "", nullptr, std::nullopt, false);
}

/// The loudest sample of the main output's left side while a note of channel 1 is held: the
/// constant, centred at cos 45 degrees, at the level's share.
float PeakOfANote(host::PluginInstance& instance) {
    host::Player player{instance};
    player.NoteOn(0, 60);
    const auto left = player.Render(2048).front().left;
    float peak = 0.0f;
    for (const float sample : left) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

float ExpectedPeak(int level) {
    return static_cast<float>(kSampleValue / 32768.0 * 0.70710678 * level / 100.0);
}

std::string LevelText(int level) {
    return "\"output_level\": " + std::to_string(level);
}

class TwoViewsTest : public testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) {
            GTEST_SKIP() << "no display";
        }
        rig.instance.LoadDocument(SongAtHalfLevel());
    }
    void TearDown() override { CloseAll(); }

    void CloseAll() {
        for (auto& window : windows) {
            if (window && window->IsOpen()) {
                window->Close();
            }
        }
    }

    /// Opens view `view` (0 is A, 1 is B) of the instance's controller, as a second host window
    /// does, and waits until it shows.
    void OpenView(int view) {
        auto& window = windows[static_cast<std::size_t>(view)];
        window = std::make_unique<host::EditorWindow>(rig.instance.Controller());
        window->Open();
        RunUntilShown(*window, kShownHeight);
        window->Run(kFewTicks);
    }
    void CloseView(int view) {
        windows[static_cast<std::size_t>(view)]->Close();
        if (host::EditorWindow* other = AnyOpenWindow()) {
            other->Run(kFewTicks);
        }
    }
    /// Turns slot 1's LEVEL knob in view `view` by notches.
    void TurnLevel(int view, int notches) {
        host::EditorWindow& window = *windows[static_cast<std::size_t>(view)];
        window.Wheel(static_cast<int>(kLevelKnobX * kZoom), static_cast<int>(kLevelKnobY * kZoom),
                     notches);
        window.Run(kFewTicks);
    }

    host::EditorWindow* AnyOpenWindow() {
        for (auto& window : windows) {
            if (window && window->IsOpen()) {
                return window.get();
            }
        }
        return nullptr;
    }
    bool StateHas(const std::string& text) const {
        return rig.instance.GetState().find(text) != std::string::npos;
    }
    /// While a window is open, lets the windows tick until the save holds the text, for at most
    /// `kLongestWindowWait`: a slow build ticks late.
    bool StateBecomesHeld(const std::string& text) {
        host::EditorWindow* window = AnyOpenWindow();
        return window ? RunUntil(*window, [&] { return StateHas(text); }) : StateHas(text);
    }

    PluginRig rig;
    std::array<std::unique_ptr<host::EditorWindow>, 2> windows;
};

constexpr int kA = 0;
constexpr int kB = 1;

/// What the host or the user does next: open or close a view, or turn the knob in one by notches;
/// and whether the host saves then, which stores the text that a view opened later reads.
struct Step {
    enum class Kind { Open, Close, Turn } kind;
    int view;
    int notches = 0;
    bool saved = true;
};
using enum Step::Kind;

TEST_F(TwoViewsTest, EverySaveHoldsWhatEitherWindowDidInEveryOrder) {
    struct Case {
        const char* order;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"B opened and closed, then A edited",
         {{Open, kA}, {Open, kB}, {Close, kB}, {Turn, kA, 5}, {Close, kA}}},
        {"B edited while A is open, B closed first, then A edited",
         {{Open, kA}, {Open, kB}, {Turn, kB, 5}, {Close, kB}, {Turn, kA, 2}, {Close, kA}}},
        {"B edited while A is open, A closed first, then B edited",
         {{Open, kA}, {Open, kB}, {Turn, kB, 5}, {Close, kA}, {Turn, kB, 2}, {Close, kB}}},
        {"A edited while B is open, A closed first, then B edited",
         {{Open, kA}, {Open, kB}, {Turn, kA, 5}, {Close, kA}, {Turn, kB, 2}, {Close, kB}}},
        {"each edited in turn while both are open, B closed first",
         {{Open, kA},
          {Open, kB},
          {Turn, kB, 5},
          {Turn, kA, 2},
          {Turn, kB, 1},
          {Close, kB},
          {Close, kA}}},
        {"A edited, then B opened before a save and edited, A closed first",
         {{Open, kA}, {Turn, kA, 3, false}, {Open, kB}, {Turn, kB, 2}, {Close, kA}, {Close, kB}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        rig.instance.LoadDocument(SongAtHalfLevel());
        int level = kFirstLevel;
        bool held = true;
        for (const Step& step : c.steps) {
            switch (step.kind) {
                case Open:
                    OpenView(step.view);
                    break;
                case Close:
                    CloseView(step.view);
                    break;
                case Turn:
                    TurnLevel(step.view, step.notches);
                    level += kLevelPerNotch * step.notches;
                    break;
            }
            held = !step.saved || StateBecomesHeld(LevelText(level));
            if (!held) {
                ADD_FAILURE() << "no save holds level " << level << " after a step in view "
                              << step.view;
                break;
            }
        }
        CloseAll();
        if (held) {
            host::PluginInstance copy{BuiltBundle()};
            copy.SetState(rig.instance.GetState());
            EXPECT_NEAR(PeakOfANote(copy), ExpectedPeak(level), 1e-5) << "a restored copy";
        }
    }
}

}  // namespace
}  // namespace kuv::test

#include <array>

#include <gmock/gmock.h>

#include "ui/controls/colors.h"
#include "ui/editor/panels/panel_rig.h"

namespace kuv::test {
namespace {

using vst3::winui::PaletteColor;
using vst3::winui::ThemeColor;

/// By control target code: start, end, loop, HPF, LPF, attack, release, pan, level, loop mode,
/// fine.
using Lanes = std::array<int, 12>;

TEST(LiveModulation, TheLanesMoveTheKnobsTheSlidersAndTheLoopMode) {
    PanelRig rig;
    vst3::SamplerPanelViews views;
    vst3::BuildTarget target{rig.frame.Frame(), rig};
    vst3::BuildSamplerPanelViews(target, views, [](int, bool) {});
    SlotPreset slot;

    vst3::RefreshLiveModulation(views, slot, Lanes{0, 5, 0, 0, 0, 0, 0, 0, 0, -20, 0, 7});
    EXPECT_EQ(views.startSlider->Modulation(), 50);     // Per mille for percent.
    EXPECT_EQ(views.slotKnobs[13]->Modulation(), -20);  // LEVEL
    EXPECT_EQ(views.slotKnobs[2]->Modulation(), 7);     // FINE
    EXPECT_EQ(views.slotKnobs[0]->Modulation(), 0);     // OCTAVE has no lane.

    struct Case {
        LoopMode own;
        int lane;
        const char* shown;
        bool moved;
    };
    // One mode for every 25 of the lane, from 13 on, and no further than the modes go.
    for (const auto [own, lane, shown, moved] : {Case{LoopMode::Off, 12, "OFF", false},
                                                 {LoopMode::Off, 13, "FWD", true},
                                                 {LoopMode::Off, 38, "ALT", true},
                                                 {LoopMode::Forward, 100, "ALT", true},
                                                 {LoopMode::Alternate, -38, "OFF", true},
                                                 {LoopMode::Alternate, -37, "FWD", true}}) {
        slot.loop_mode = own;
        Lanes lanes{};
        lanes[10] = lane;
        vst3::RefreshLiveModulation(views, slot, lanes);
        EXPECT_EQ(views.loopModeChip->Text(), shown) << "lane " << lane;
        EXPECT_EQ(views.loopModeChip->Style().text,
                  PaletteColor(moved ? ThemeColor::KnobModulation : ThemeColor::LoopChipText));
    }
}

}  // namespace
}  // namespace kuv::test

/*
 * Produces the built-in themes as values, ready to be written out. The second theme starts as a
 * full copy of the default one and then overrides single entries, so whatever the tables here
 * leave out keeps the default's value, also when the default changes.
 */
#include "factory/themes.h"

#include <utility>

namespace kuv::factory {
namespace {

using vst3::winui::Theme;
using vst3::winui::ThemeColor;
using enum ThemeColor;

/// Embers: warm browns behind amber and brass, with the layout's contrasts kept.
constexpr std::pair<ThemeColor, std::uint32_t> kEmberColors[] = {
    {Bg, 0x15110eff},
    {PanelBg, 0x1b1612ff},
    {TopbarTextAccent, 0xc08a4aff},
    {TopbarButtonBg, 0x221c17ff},
    {KnobRing, 0x17120fff},
    {MiniKnobBody, 0x1a1511ff},
    {MiniKnobDial, 0xe0a15eff},
    {ChipBg, 0x1d1814ff},
    {ChipLit, 0xd8924aff},
    {LoopChipActiveBorder, 0xe0a15eb8},
    {ButtonBg, 0x1d1814ff},
    {MeterBg, 0x0d0a08ff},
    {ActionCopyBg, 0xc9874aff},
    {ActionCopyBorder, 0x8a5a2eff},
    {ActionCopyText, 0x20140aff},
    {SliderLabel, 0xe0a15e99},
    {SliderLed, 0xe8b070ff},
    {SliderRuler, 0xe8b070ff},
    {SegText, 0xffb347ff},
    {StepsStep, 0x221c17ff},
    {SequencerActiveBg, 0x8a5a2eff},
    {SequencerEvents, 0xc9874aff},
    {SceneActiveBg, 0x8a5a2eff},
};

// Six digits, without the alpha byte that the table above carries. MakeEmberTheme reads one entry
// for each element of `theme.color`, so this array must be at least as long as that one.
constexpr std::uint32_t kEmberRings[] = {0xe0a15e, 0xd8c49a, 0xc07a5a, 0x8a7f72, 0xd8924a,
                                         0xb8a05a, 0xe8b070, 0xc96b6b, 0xd4c26a, 0xefe6d8};
constexpr std::uint32_t kEmberDial = 0x17120f;

Theme MakeEmberTheme() {
    Theme theme = vst3::winui::MakeDefaultTheme();
    theme.name = "Ember";
    for (const auto& [key, value] : kEmberColors) {
        // The enumerator's value is the index into the theme's colours, so the order of the table
        // above does not matter.
        theme.colors[static_cast<std::size_t>(key)] = value;
    }
    for (std::size_t pair = 0; pair < theme.color.size(); ++pair) {
        theme.color[pair] = kEmberRings[pair];
        // Every ring shares one dial colour, while the ring colours differ by index.
        theme.dial[pair] = kEmberDial;
    }
    theme.topbarButtonRadius = 4.0;
    return theme;
}

}  // namespace

// Each call builds the themes anew. The stems are literals, so the views to them stay valid.
std::vector<BuiltInTheme> BuiltInThemeFiles() {
    return {{"01.Default", vst3::winui::MakeDefaultTheme()}, {"02.Ember", MakeEmberTheme()}};
}

}  // namespace kuv::factory

/*
 * Drives the editor's menus without a window. Opening a menu leaves a request that TakeRequest
 * hands over, the test compares its rows as one line of text, and Choose then acts on a row index
 * as a click would. What a row did is read back from the document, the themes, the sequencer
 * editor or the fake feedback.
 */
#include "ui/editor/actions/menus.h"

#include <gmock/gmock.h>

#include "ui/editor/actions/library_rig.h"
#include "ui/theme/theme_files.h"

namespace kuv::vst3 {
namespace {

using test::LibraryRig;

// Joins the rows with "|", a separator as "-" and a disabled row with " (off)". Separators take up
// an index as well, so counting the parts of the expected text from 0 gives the number to pass to
// Choose.
std::string Texts(const MenuRequest& request) {
    std::string texts;
    for (const MenuRow& row : request.rows) {
        texts += (texts.empty() ? "" : "|") +
                 (row.separator ? std::string{"-"} : row.text + (row.enabled ? "" : " (off)"));
    }
    return texts;
}

TEST(Menus, TheMainMenuOffersWhatTheEditorHasAndItsRowsDoWhatTheySay) {
    LibraryRig rig;
    Menus& menus = rig.library.menus;
    rig.document.useSequencer = false;
    // Slot indices start at 0 and the rows show them from 1, so slot 2 reads "Copy slot 3".
    // Nothing has been copied yet, which leaves the paste row off.
    rig.document.selectedSlot = 2;
    menus.OpenMain();
    auto request = menus.TakeRequest();
    ASSERT_TRUE(request);
    EXPECT_EQ(Texts(*request),
              "Initialize|-|Copy slot 3|Paste into slot 3 (off)|-|MIDI Learn|-|Export/Import  >|-|"
              "Settings|About");

    // Row 5 is "MIDI Learn": Initialize is 0, the separators are 1 and 4, copy and paste are 2 and
    // 3.
    menus.Choose(5);
    EXPECT_TRUE(rig.library.midiLearn.Active());
    rig.document.useSequencer = true;
    // The menu is built from the state at the time it opens, so it has to be opened again to show
    // the sequencer row, the bypass row and the new wording of the MIDI Learn row.
    rig.document.preset.slots[4].output = OutputBus::Out2;
    menus.OpenMain();
    request = menus.TakeRequest();
    EXPECT_EQ(Texts(*request),
              "Initialize|Initialize sequencer|-|Copy slot 3|Paste into slot 3 (off)|-|"
              "Exit MIDI Learn|-|Bypass individual outputs|-|Export/Import  >|-|Settings|About");
    EXPECT_TRUE(request->rows[6].selected);

    // The added rows have moved "Export/Import" from 7 to 10. Choosing it opens no dialog but
    // leaves a second request, tied to its parent row by submenuOf and answered through
    // ChooseSubmenu with indices of its own.
    menus.Choose(10);
    const auto submenu = menus.TakeRequest();
    ASSERT_TRUE(submenu);
    EXPECT_EQ(submenu->submenuOf, 10);
    EXPECT_EQ(Texts(*submenu),
              "Export current preset|Export all presets|-|Import one preset|Import all presets");
    menus.ChooseSubmenu(4);
    EXPECT_EQ(rig.feedback.question.first, "Import all presets");

    menus.OpenMain();
    menus.Choose(13);
    EXPECT_TRUE(rig.feedback.IsOpen(DialogId::About));
    menus.OpenMain();
    menus.Choose(0);
    EXPECT_TRUE(rig.feedback.confirm) << "initializing asks first";
}

TEST(Menus, TheThemeMenuEndsWithAnUnpickableCustomRowForAThemeThatIsNotListed) {
    LibraryRig rig;
    rig.storage.Write("Themes/Red.json", R"({"name": "Red", "bg": "#ff0000"})");
    Menus& menus = rig.library.menus;
    menus.OpenThemeMenu({});
    EXPECT_EQ(Texts(*menus.TakeRequest()), "Default|Red");
    menus.Choose(1);
    EXPECT_EQ(rig.library.themes.Current().name, "Red");

    winui::Theme custom = rig.library.themes.Current();
    // One changed colour is enough for the applied theme to match no listed row, although it still
    // carries the name "Red".
    ++custom.colors[0];
    rig.library.themes.Apply(custom);
    menus.OpenThemeMenu({});
    const auto request = menus.TakeRequest();
    EXPECT_EQ(Texts(*request), "Default|Red|Custom (off)");
    EXPECT_TRUE(request->rows[2].selected);
    // Choosing the disabled row must leave the custom colours applied.
    menus.Choose(2);
    EXPECT_EQ(rig.library.themes.Current().colors, custom.colors);
}

TEST(Menus, TheTopBarMenuMarksTheNearestScaleAndPicksAThemeFromItsOwnList) {
    // 1.375 lies exactly between 125% and 150% and goes to the lower one. 3.0 is beyond the list
    // and marks its last scale, 200%.
    for (const auto& [zoom, marked] : {std::pair{1.3, 1}, {1.375, 1}, {1.1, 0}, {3.0, 4}}) {
        LibraryRig rig;
        rig.library.menus.OpenTopBar(zoom);
        const auto request = rig.library.menus.TakeRequest();
        ASSERT_TRUE(request);
        EXPECT_TRUE(request->rows[static_cast<std::size_t>(marked)].selected) << zoom;
    }
    LibraryRig rig;
    Menus& menus = rig.library.menus;
    rig.storage.Write("Themes/Red.json", R"({"name": "Red", "bg": "#ff0000"})");
    menus.OpenTopBar(1.0);
    EXPECT_EQ(Texts(*menus.TakeRequest()), "100%|125%|150%|175%|200%|-|Default|Red");
    // The new file arrives while the menu is open. Row 7 was "Red" when shown, and a fresh listing
    // at the time of the choice could put "Blue" there.
    rig.storage.Write("Themes/Blue.json", R"({"name": "Blue", "bg": "#0000ff"})");
    menus.Choose(7);
    EXPECT_EQ(rig.library.themes.Current().name, "Red") << "the row picks what was shown";
    menus.OpenTopBar(1.0);
    menus.Choose(4);
    EXPECT_EQ(menus.TakeZoomRequest(), 2.0);
}

TEST(Menus, TheSequencerMenusMarkTheStoredValueAndStoreTheChosenOne) {
    LibraryRig rig;
    Menus& menus = rig.library.menus;
    rig.document.ResetSequencerDocument();
    // 2 stands for none of the four offered lengths, so the menu falls back to marking row 0.
    rig.document.sequencer.sceneLaunchResolution = 2;
    menus.OpenLaunchQuantize({});
    const auto launch = menus.TakeRequest();
    ASSERT_TRUE(launch);
    EXPECT_EQ(Texts(*launch), "1/16|1/8|1/4|1 bar");
    EXPECT_TRUE(launch->rows[0].selected) << "a value that is not offered shows as 1/16";
    menus.Choose(3);
    EXPECT_EQ(rig.document.sequencer.sceneLaunchResolution, 1);

    menus.OpenStepLength({});
    const auto lengths = menus.TakeRequest();
    ASSERT_TRUE(lengths);
    EXPECT_EQ(lengths->rows.size(), 18U);
    EXPECT_EQ(lengths->rows[14].text, "1/8T");
    menus.Choose(14);
    EXPECT_EQ(rig.actions.sequencer.editor.CurrentPattern()->resolution, 208);

    menus.OpenDirection({});
    EXPECT_EQ(menus.TakeRequest()->rows[5].text, "⚂   Smart random");
    menus.Choose(5);
    EXPECT_EQ(rig.actions.sequencer.editor.CurrentPattern()->direction, Direction::SmartRandom);

    menus.OpenLaneTarget(Lane::CcB, {});
    // The choice works without the request having been taken first. It also uses up the open menu,
    // so the second Choose below has nothing to act on.
    menus.Choose(4);
    EXPECT_EQ(rig.actions.sequencer.editor.SelectedTrack()->controlBTarget,
              ControlTarget::LoopMode);
    menus.Choose(1);
    EXPECT_EQ(rig.actions.sequencer.editor.SelectedTrack()->controlBTarget, ControlTarget::LoopMode)
        << "a choice is taken once";
}

}  // namespace
}  // namespace kuv::vst3

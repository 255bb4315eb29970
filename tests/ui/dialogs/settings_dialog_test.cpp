/*
 * Checks the settings dialog at a scale of 0.8, first its layout and then its buttons.
 */
#include "ui/dialogs/settings_dialog.h"

#include "ui/dialogs/dialog_rig.h"

namespace kuv::vst3::winui {
namespace {

TEST(SettingsDialog, IsScaledAndGrowsByTheMessageLine) {
    DialogRig<SettingsDialog> rig(0.8);
    ExpectRect(rig.dialog.Layout().panel, {176, 302.9, 848, 451.1});
    ExpectRect(rig.dialog.Layout().closeButton, {817.6, 317.3, 833.6, 333.3});

    rig.dialog.SetThemeInfo("Mine", true, "Not valid JSON.");
    // The message line adds 18 * 0.8 = 14.4, half above and half below, as the panel stays
    // centred.
    ExpectRect(rig.dialog.Layout().panel, {176, 295.7, 848, 458.3});
    ExpectRect(rig.dialog.Layout().messageLine, {313.6, 429.5, 833.6, 443.9});
}

TEST(SettingsDialog, ReportsItsButtonsAndDeletesOnlyAUserTheme) {
    DialogRig<SettingsDialog> rig(0.8);
    CRect anchor;
    rig.dialog.onThemeMenu = [&](const CRect& box) { anchor = box; };
    rig.Watch(rig.dialog.onAddTheme, "add");
    rig.Watch(rig.dialog.onDeleteTheme, "delete");
    rig.Watch(rig.dialog.onClosed, "closed");
    rig.dialog.Open();

    // The first click reports no text because its handler stores the box instead, for the menu to
    // open at. Delete stays silent until a user theme is set.
    rig.ExpectClicks({{{400, 390}, ""}, {{512, 390}, "add"}, {{580, 390}, ""}});
    ExpectRect(anchor, {313.6, 377.5, 473.6, 403.1});
    // With an empty message the panel keeps its height, so the button is still at y = 390.
    rig.dialog.SetThemeInfo("Mine", true, "");
    rig.ExpectClicks({{{580, 390}, "delete"}, {{825, 325}, "closed"}});
}

}  // namespace
}  // namespace kuv::vst3::winui

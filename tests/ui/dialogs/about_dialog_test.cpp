/*
 * Clicks fixed points in the opened dialog: two rows report a link and a third reports nothing,
 * all without closing it, and a last point closes it without a report.
 */
#include "ui/dialogs/about_dialog.h"

#include "ui/dialogs/dialog_rig.h"

namespace kuv::vst3::winui {
namespace {

TEST(AboutDialog, TwoRowsAreLinksThatLeaveItOpen) {
    DialogRig<AboutDialog> rig;
    rig.Watch(rig.dialog.onOpenWebsite, "website");
    rig.Watch(rig.dialog.onOpenManual, "manual");
    rig.dialog.Open("Version 1");

    rig.ExpectClicks({{{512, 359}, "website"}, {{512, 409}, "manual"}, {{512, 459}, ""}});
    EXPECT_TRUE(rig.dialog.IsOpen());
    rig.ExpectClicks({{{642, 264}, ""}});
    EXPECT_FALSE(rig.dialog.IsOpen());
}

}  // namespace
}  // namespace kuv::vst3::winui

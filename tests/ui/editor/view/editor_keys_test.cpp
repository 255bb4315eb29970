/*
 * Sends keys through the frame of a ViewRig and checks which open dialog takes them and whether
 * the frame reports them as handled. The callbacks given to the rig as KeyTargets record what a
 * key set off, and the rig's feedback tells which dialogs are still open. A false result from Key
 * means that the key passes on, which a host could then use itself. One press acts on one dialog
 * at most, so the tests press again for the next.
 */
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ui/editor/view/view_rig.h"

namespace kuv::test {
namespace {

using vst3::DialogId;
using vst3::winui::PresetBrowserMode;
using VSTGUI::ModifierKey;
using VSTGUI::VirtualKey;

// SetSaveLists both fills the browser and opens it, and on an open browser it changes the mode.
// The lists stay empty, as the keys need no presets here.
void OpenPresetBrowser(ViewRig& rig, PresetBrowserMode mode) {
    rig.dialogs.presetBrowser->SetSaveLists(mode, {}, {}, -1, "");
}

TEST(EditorKeys, EscapeClosesTheTopmostPanelFirstThenLeavesMidiLearn) {
    bool midiLearn = true;
    // std::exchange returns true on the first call and false after it. A call during the first
    // five presses would use up the true, and the sixth Escape would then pass on.
    ViewRig rig{{.leaveMidiLearn = [&] { return std::exchange(midiLearn, false); }}};
    rig.dialogs.settings->Open();
    rig.dialogs.presetBrowser->SetSaveLists(PresetBrowserMode::Load, {}, {}, -1, "");
    rig.dialogs.waveform->Open();
    rig.dialogs.loadSample->Open(0);
    rig.dialogs.about->Open(vst3::kAboutVersionText);

    // The reverse of the order in which the dialogs were opened above.
    for (const DialogId closed : {DialogId::About, DialogId::LoadSample, DialogId::Waveform,
                                  DialogId::PresetBrowser, DialogId::Settings}) {
        ASSERT_TRUE(rig.feedback.IsOpen(closed));
        EXPECT_TRUE(rig.frame.Key(VirtualKey::Escape));
        EXPECT_FALSE(rig.feedback.IsOpen(closed));
    }
    EXPECT_TRUE(rig.frame.Key(VirtualKey::Escape)) << "leaves MIDI learn";
    EXPECT_FALSE(midiLearn);
    EXPECT_FALSE(rig.frame.Key(VirtualKey::Escape)) << "nothing left: the key passes on";
}

TEST(EditorKeys, ReturnActsOnThePresetBrowserBeforeTheWaveformEditor) {
    int saves = 0;
    ViewRig rig{{.saveCurrentPreset = [&] { ++saves; }}};
    // The rig adds the waveform dialog after the browser, and still Return goes to the browser
    // while both are open.
    rig.dialogs.waveform->Open();
    OpenPresetBrowser(rig, PresetBrowserMode::Save);

    EXPECT_TRUE(rig.frame.Key(VirtualKey::Return));
    EXPECT_EQ(saves, 1) << "save mode saves";
    EXPECT_TRUE(rig.feedback.IsOpen(DialogId::Waveform));

    OpenPresetBrowser(rig, PresetBrowserMode::Load);
    EXPECT_TRUE(rig.frame.Key(VirtualKey::Enter));
    EXPECT_FALSE(rig.feedback.IsOpen(DialogId::PresetBrowser)) << "load mode closes";
    EXPECT_TRUE(rig.feedback.IsOpen(DialogId::Waveform));

    // With the browser closed, the same key now reaches the waveform editor, and the press after
    // it finds nothing to act on.
    EXPECT_TRUE(rig.frame.Key(VirtualKey::Return));
    EXPECT_FALSE(rig.feedback.IsOpen(DialogId::Waveform));
    EXPECT_FALSE(rig.frame.Key(VirtualKey::Return));
}

TEST(EditorKeys, ArrowsMoveTheOpenBrowserUnlessSomethingAboveItTakesTheKeys) {
    std::vector<int> moves;
    ViewRig rig{{.moveInPresetBrowser = [&](int direction) {
        moves.push_back(direction);
        return true;
    }}};
    // This press must not reach the callback either: moves holds just the two later ones, +1 for
    // Down and -1 for Up.
    EXPECT_FALSE(rig.frame.Key(VirtualKey::Down)) << "no browser is open";
    OpenPresetBrowser(rig, PresetBrowserMode::Load);
    EXPECT_TRUE(rig.frame.Key(VirtualKey::Down));
    EXPECT_TRUE(rig.frame.Key(VirtualKey::Up));
    EXPECT_EQ(moves, (std::vector<int>{+1, -1}));

    rig.questions.AskPrompt("Rename", "Name", "OK", "Kit", nullptr, false);
    rig.frame.Key(VirtualKey::Down);  // The focused field moves its cursor.
    // The prompt has to go first, so that the next press tests the about dialog alone, with the
    // browser still open below it.
    rig.dialogs.modal->Cancel();
    rig.dialogs.about->Open(vst3::kAboutVersionText);
    EXPECT_FALSE(rig.frame.Key(VirtualKey::Down)) << "the about dialog lies above";
    EXPECT_EQ(moves.size(), 2u);
}

TEST(EditorKeys, KeysWithModifiersPassOn) {
    ViewRig rig;
    rig.dialogs.settings->Open();
    for (const ModifierKey modifier : {ModifierKey::Shift, ModifierKey::Control}) {
        VSTGUI::Modifiers held;
        held.add(modifier);
        // Without a modifier this Escape would close the settings.
        EXPECT_FALSE(rig.frame.Key(VirtualKey::Escape, held));
        EXPECT_FALSE(rig.frame.Key(VirtualKey::Return, held));
    }
    EXPECT_TRUE(rig.feedback.IsOpen(DialogId::Settings));
}

}  // namespace
}  // namespace kuv::test

/*
 * Drives the preset browser, its name field, the main menu and the MIDI learn overlay through the
 * panel that wires them. A press or an edit goes to the panel's HandleControl, the actions behind
 * it note in the fake window what should be open, and Forward then carries that to the views.
 * Tests therefore have to go through the rig's helpers, or call Forward themselves, before they
 * look at a view.
 */
#include "ui/editor/panels/library_panel.h"

#include <memory>

#include <gmock/gmock.h>
#include <vstgui/lib/controls/cbuttons.h>
#include <vstgui/lib/controls/ctextedit.h>

#include "support/editor/editor_context_rig.h"
#include "support/engine_rig.h"
#include "support/private_storage.h"
#include "support/ui/test_frame.h"

namespace kuv::vst3 {
namespace {

using VSTGUI::CRect;

constexpr CRect kWindow{0, 0, 1024, 754};

/// The library's dialogs in a headless frame, wired by the panel, on a real engine. The fake
/// window reports what the actions ask of it straight to the panel, as the editor does.
class LibraryPanelRig : public test::EditorContextRig<>, public VSTGUI::IControlListener {
public:
    // The views go into the frame first and Wire comes last, since the panel connects itself to
    // the pointers stored in `dialogs`.
    LibraryPanelRig() {
        document.ResetDocument();
        document.preset = MakeInitialPreset();
        dialogs.slotLearnOverlay = &frame.Add<winui::MidiLearnOverlay>(kWindow);
        dialogs.dropdown = &frame.Add<winui::DropdownList>(kWindow, 1.0, VSTGUI::kWhiteCColor);
        dialogs.presetBrowser = &frame.Add<winui::PresetBrowser>(kWindow);
        dialogs.presetNameField =
            &frame.Add<VSTGUI::CTextEdit>(CRect{0, 0, 1, 1}, this, TagNumber(Tag::PresetNameField));
        // Starts hidden, so that a field seen later was shown by the panel.
        dialogs.presetNameField->setVisible(false);
        panel.Wire(dialogs);
    }

    /// A press and release of one of the window's buttons.
    void Press(Tag tag) {
        // The button exists for this one call. It carries the tag and a value of 1, which stands
        // for pressed, and is released when the function ends.
        auto button = VSTGUI::owned(new VSTGUI::COnOffButton(CRect{}, this, TagNumber(tag)));
        button->setValue(1.0F);
        (void)panel.HandleControl(*button);
        Forward();
    }
    /// What the actions asked the window to open, close or bring in line, and what the browser
    /// closed by itself, as the window keeps them in step.
    void Forward() {
        // The order matters. A browser that the window no longer lists as open is closed before
        // the refreshes. One that closed itself is struck from the list after them, or the window
        // would go on reporting it as open.
        auto& browser = *dialogs.presetBrowser;
        if (!feedback.IsOpen(DialogId::PresetBrowser) && browser.IsOpen()) {
            browser.Close();
        }
        for (const DialogId dialog : {DialogId::PresetBrowser, DialogId::Menu}) {
            panel.Refresh(dialog);
        }
        panel.Refresh(PanelId::MidiLearn);
        if (!browser.IsOpen()) {
            feedback.open.erase(DialogId::PresetBrowser);
        }
    }
    void Type(const std::string& text) {
        // Setting the text is followed by the same call that a control makes to its listener, so
        // typing takes the path of a real edit, Forward included.
        dialogs.presetNameField->setText(text.c_str());
        valueChanged(dialogs.presetNameField);
    }
    void ClickIn(const CRect& box) {
        frame.Click(box.getCenter());
        Forward();
    }
    // Being visible is not enough: a field that is transparent or ignores the mouse does not count
    // as shown.
    [[nodiscard]] bool FieldShown() const {
        const auto& field = *dialogs.presetNameField;
        return field.isVisible() && field.getMouseEnabled() && field.getAlphaValue() > 0.0F;
    }

    void valueChanged(VSTGUI::CControl* control) override {
        (void)panel.HandleControl(*control);
        Forward();
    }

    // Comes before the actions and the panel, so the private folder is in place when they are
    // constructed and outlives them.
    test::PrivateStorage storage;
    EditorActions actions{context};
    test::TestFrame frame;
    DialogStack dialogs;
    LibraryPanel panel{context, actions};
};

TEST(LibraryPanel, TheNameFieldShowsOnlyOverTheOpenSaveBrowserAndNeverComesBackByItself) {
    LibraryPanelRig rig;
    rig.document.preset.preset_name = "A name that is longer than thirty bytes";
    rig.Press(Tag::SavePreset);
    auto& browser = *rig.dialogs.presetBrowser;
    ASSERT_TRUE(browser.IsOpen());
    EXPECT_EQ(browser.Mode(), winui::PresetBrowserMode::Save);
    EXPECT_TRUE(rig.FieldShown());
    EXPECT_EQ(rig.dialogs.presetNameField->getViewSize(), browser.Layout().nameBox);
    // The name is cut after 30 bytes, in the middle of "thirty".
    EXPECT_EQ(rig.dialogs.presetNameField->getText().getString(), "A name that is longer than thi");

    // Here the browser closes by itself, without an action asking for it, and the name field on
    // top of it has to disappear as well.
    rig.ClickIn(browser.Layout().closeButton);
    EXPECT_FALSE(browser.IsOpen());
    EXPECT_FALSE(rig.dialogs.presetNameField->isVisible());

    rig.Press(Tag::Presets);
    EXPECT_EQ(browser.Mode(), winui::PresetBrowserMode::Load);
    // Load mode needs no name, so opening the browser again must not bring the field back.
    EXPECT_FALSE(rig.dialogs.presetNameField->isVisible());
    rig.Press(Tag::Presets);
    EXPECT_FALSE(browser.IsOpen()) << "the same button closes it again";
}

TEST(LibraryPanel, OverwriteIsAskedOnTheSaveButtonAndWithdrawnByTypingOrAnotherClick) {
    LibraryPanelRig rig;
    rig.storage.Write("PresetStorage/Presets/Kit.json", R"({"slots": []})");
    rig.Press(Tag::SavePreset);
    auto& browser = *rig.dialogs.presetBrowser;
    // Differs from the stored "Kit" in case alone and still counts as the same preset, so saving
    // asks before it overwrites.
    rig.Type("kit");
    rig.ClickIn(browser.Layout().saveButton);
    EXPECT_TRUE(browser.IsOverwriteArmed());

    rig.Type("kit2");
    EXPECT_FALSE(browser.IsOverwriteArmed());
    rig.Type("kit");
    rig.ClickIn(browser.Layout().saveButton);
    // Clicking elsewhere in the browser withdraws the question. Typing the same name again does
    // not restore it, so the next click on Save asks anew.
    rig.ClickIn(browser.Layout().defaultButton);
    rig.Type("kit");
    EXPECT_FALSE(browser.IsOverwriteArmed());
    rig.ClickIn(browser.Layout().saveButton);
    EXPECT_TRUE(browser.IsOverwriteArmed()) << "asked again, nothing written";
    EXPECT_EQ(rig.storage.Read("PresetStorage/Presets/Kit.json"), R"({"slots": []})");

    // The second click in a row on Save confirms: the file is written and the browser closes. The
    // preset is then found under the new spelling with other content.
    rig.ClickIn(browser.Layout().saveButton);
    EXPECT_FALSE(browser.IsOpen());
    EXPECT_NE(rig.storage.Read("PresetStorage/Presets/kit.json"), R"({"slots": []})");
}

TEST(LibraryPanel, TheMainMenuOpensAtItsChipAndMidiLearnOpensTheSlotOverlay) {
    LibraryPanelRig rig;
    rig.Press(Tag::MainMenu);
    auto& dropdown = *rig.dialogs.dropdown;
    ASSERT_TRUE(dropdown.IsOpen());
    const auto& items = dropdown.Menu().items;
    // Looked up by its text, so the test does not depend on the order of the menu's rows.
    const auto learnRow = std::ranges::find_if(
        items, [](const winui::DropdownItem& item) { return item.text == "MIDI Learn"; });
    ASSERT_NE(learnRow, items.end());
    // Calls the menu's handler with the row's index in place of a click. The overlay follows in
    // Forward, which refreshes the MIDI learn panel.
    dropdown.onChoose(static_cast<int>(learnRow - items.begin()));
    rig.Forward();
    EXPECT_TRUE(rig.dialogs.slotLearnOverlay->IsOpen());
    // Leaving the mode does not touch the view, so the overlay closes at the next refresh.
    rig.actions.library.midiLearn.Exit();
    rig.Forward();
    EXPECT_FALSE(rig.dialogs.slotLearnOverlay->IsOpen());
}

}  // namespace
}  // namespace kuv::vst3

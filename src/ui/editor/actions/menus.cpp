/*
 * Builds the rows of the editor's menus and carries out what is chosen from them. Each opening
 * method hands its rows to Show, which stores them with the menu's kind and refreshes the menu
 * dialog. A choice comes back as a bare row index, so each menu keeps a list from its opening, of
 * codes or of themes, that gives the index its meaning. The Export/Import rows open beside the
 * main menu and are answered by ChooseSubmenu, not by Choose.
 */
#include "ui/editor/actions/menus.h"

#include <algorithm>
#include <cmath>

#include "ui/theme/theme_files.h"

namespace kuv::vst3 {
namespace {

using winui::Rgba;
using winui::Theme;

constexpr Rgba kAccent{0xBC, 0xB6, 0xA3, 0xFF};
constexpr Rgba kInk{0x11, 0x11, 0x11, 0xFF};
constexpr DesignRect kMenuChip{982, 11, 1014, 39};
constexpr DesignRect kTitleHotspot{17, 5, 112, 45};
constexpr double kMainMenuWidth = 200.0;
// The chip's width less the menu's, 32 - 200. Counted from the chip's left edge, the menu runs
// from 982 - 168 = 814 to 1014 and ends flush with the chip.
constexpr double kMainMenuOffset = -168.0;
constexpr double kExportImportWidth = 220.0;
constexpr double kTopBarMenuWidth = 160.0;
constexpr double kThemeMenuWidth = 200.0;
constexpr int kScaleRowCount = static_cast<int>(Menus::kScalePercents.size());
/// The scale rows, then a separator, then the themes.
constexpr int kFirstTopBarThemeRow = kScaleRowCount + 1;

MenuRow Separator() {
    return {.enabled = false, .separator = true};
}

/// The scale whose zoom lies nearest; a later one wins only when strictly nearer.
int NearestScaleRow(double zoom) {
    int best = 0;
    for (int row = 1; row < kScaleRowCount; ++row) {
        if (std::abs(zoom - Menus::kScalePercents[row] / 100.0) <
            std::abs(zoom - Menus::kScalePercents[best] / 100.0)) {
            best = row;
        }
    }
    return best;
}

bool AnySlotRoutedApart(const PresetDocument& preset) {
    return std::ranges::any_of(
        preset.slots, [](const SlotPreset& slot) { return slot.output != OutputBus::Master; });
}

}  // namespace

void Menus::Show(MenuKind kind, MenuRequest request) {
    kind_ = kind;
    request_ = std::move(request);
    context_.feedback.Refresh(DialogId::Menu);
}

// Gives exactly one row per theme, in the given order, so that a row index is also an index into
// the list. The current theme is recognised by its library id, since names may be empty.
std::vector<MenuRow> Menus::ThemeRows(const std::vector<Theme>& themes) const {
    const auto match = winui::FindMatchingTheme(themes_.Current());
    std::vector<MenuRow> rows;
    rows.reserve(themes.size());
    for (const Theme& theme : themes) {
        rows.push_back({.text = theme.name.empty() ? "untitled" : theme.name,
                        .selected = match && match->libraryId == theme.libraryId});
    }
    return rows;
}

void Menus::OpenMain() {
    context_.modes.CancelCopySlotMode();
    const EditorDocument& document = context_.document;
    const std::string slot = std::to_string(document.SelectedSlot() + 1);
    std::vector<MenuRow> rows;
    menuCodes_.clear();
    // Adds a row and its code together, so both lists stay the same length. Separators get a code
    // too; without it every later row would run the wrong command.
    const auto add = [&](MainCode code, MenuRow row) {
        menuCodes_.push_back(code);
        rows.push_back(std::move(row));
    };
    add(MainCode::Initialize, {.text = "Initialize"});
    // An optional row shifts those below it: "Copy slot" is row 2 without it and row 3 with it.
    // That is why Choose goes by the codes and not by fixed numbers.
    if (document.useSequencer) {
        add(MainCode::InitializeSequencer, {.text = "Initialize sequencer"});
    }
    add(MainCode::Separator, Separator());
    add(MainCode::CopySlot, {.text = "Copy slot " + slot});
    add(MainCode::PasteSlot,
        {.text = "Paste into slot " + slot, .enabled = sampler_.clipboard.ClipboardHasSlot()});
    add(MainCode::Separator, Separator());
    add(MainCode::MidiLearn, {.text = midiLearn_.Active() ? "Exit MIDI Learn" : "MIDI Learn",
                              .selected = midiLearn_.Active()});
    // An active bypass keeps the row even when every slot goes to the master, so that it can still
    // be switched off.
    if (sampler_.BypassOutputs() || AnySlotRoutedApart(document.preset)) {
        add(MainCode::Separator, Separator());
        add(MainCode::BypassOutputs,
            {.text = "Bypass individual outputs", .selected = sampler_.BypassOutputs()});
    }
    add(MainCode::Separator, Separator());
    // Taken before the row is added, when the count equals the index it will get. With neither
    // optional entry present that is 7. OpenExportImport ties the submenu to this row.
    exportImportRow_ = static_cast<int>(rows.size());
    add(MainCode::ExportImport, {.text = "Export/Import  >", .keepOpen = true});
    add(MainCode::Separator, Separator());
    add(MainCode::Settings, {.text = "Settings"});
    add(MainCode::About, {.text = "About"});
    Show(MenuKind::Main, {.rows = std::move(rows),
                          .anchor = kMenuChip,
                          .width = kMainMenuWidth,
                          .dx = kMainMenuOffset,
                          .highlight = kAccent,
                          .highlightText = kInk});
}

void Menus::OpenExportImport() {
    // Must match the rows below one for one, separator included. It is a list apart from
    // `menuCodes_`, which still has to serve the main menu beside it.
    exportImportCodes_ = {TransferCode::ExportOne, TransferCode::ExportAll, TransferCode::Separator,
                          TransferCode::ImportOne, TransferCode::ImportAll};
    std::vector<MenuRow> rows{{.text = "Export current preset"},
                              {.text = "Export all presets"},
                              Separator(),
                              {.text = "Import one preset"},
                              {.text = "Import all presets"}};
    // The main menu stays open, and these rows open beside its row.
    Show(MenuKind::Main, {.rows = std::move(rows),
                          .width = kExportImportWidth,
                          .highlight = kAccent,
                          .highlightText = kInk,
                          .submenuOf = exportImportRow_});
}

void Menus::OpenTopBar(double zoom) {
    context_.modes.CancelCopySlotMode();
    std::vector<MenuRow> rows;
    rows.reserve(kScaleRowCount);
    const int nearest = NearestScaleRow(zoom);
    for (int row = 0; row < kScaleRowCount; ++row) {
        rows.push_back(
            {.text = std::to_string(kScalePercents[row]) + "%", .selected = row == nearest});
    }
    rows.push_back(Separator());
    // Kept until the choice, so that the index is looked up in the same list that was shown, even
    // if the library changes in between.
    topBarThemes_ = winui::ListThemes();
    std::ranges::move(ThemeRows(topBarThemes_), std::back_inserter(rows));
    Show(MenuKind::TopBar, {.rows = std::move(rows),
                            .anchor = kTitleHotspot,
                            .width = kTopBarMenuWidth,
                            .highlight = kAccent,
                            .highlightText = kInk});
}

void Menus::OpenThemeMenu(const DesignRect& anchor) {
    menuThemes_ = winui::ListThemes();
    std::vector<MenuRow> rows = ThemeRows(menuThemes_);
    // This row lies one past the end of `menuThemes_`, so Choose would ignore its index as well.
    if (!winui::FindMatchingTheme(themes_.Current())) {
        // The current theme is none of the listed ones, and cannot be chosen.
        rows.push_back({.text = "Custom", .selected = true, .enabled = false});
    }
    Show(MenuKind::SettingsTheme, {.rows = std::move(rows),
                                   .anchor = anchor,
                                   .width = kThemeMenuWidth,
                                   .highlight = kAccent,
                                   .highlightText = kInk});
}

void Menus::Choose(int row) {
    // Cleared before the choice is carried out, so that a handler can set a kind again without
    // having it wiped afterwards. A second choice without a new menu no longer finds the old kind.
    const MenuKind kind = std::exchange(kind_, MenuKind::None);
    switch (kind) {
        case MenuKind::Main:
            // An index outside the list does nothing, though the menu's kind is cleared by then.
            if (row >= 0 && row < std::ssize(menuCodes_)) {
                ChooseMain(menuCodes_[row]);
            }
            break;
        case MenuKind::SettingsTheme:
            if (row >= 0 && row < std::ssize(menuThemes_)) {
                themes_.Apply(menuThemes_[row]);
            }
            break;
        case MenuKind::TopBar:
            if (row >= 0 && row < kScaleRowCount) {
                // Set before FitWindow, which is not passed the scale. 100 percent is stored as
                // 1.0.
                zoom_ = kScalePercents[row] / 100.0;
                // The separator's index, equal to the number of scales, falls between the two
                // conditions and has no effect. The first theme follows at that number plus one.
                context_.feedback.FitWindow();
            } else if (row >= kFirstTopBarThemeRow &&
                       row - kFirstTopBarThemeRow < std::ssize(topBarThemes_)) {
                themes_.Apply(topBarThemes_[row - kFirstTopBarThemeRow]);
            }
            break;
        default:
            // Other kinds are passed on with the row unchecked, so the range has to be tested
            // there.
            ChooseSequencerRow(kind, row);
            break;
    }
}

void Menus::ChooseSubmenu(int row) {
    // Leaves `kind_` alone, unlike Choose, as the choice belongs to the submenu and not to the
    // menu beside it.
    if (row < 0 || row >= std::ssize(exportImportCodes_)) {
        return;
    }
    switch (exportImportCodes_[row]) {
        case TransferCode::ExportOne:
            return transfer_.ExportCurrentPreset();
        case TransferCode::ExportAll:
            return transfer_.ExportAllPresets();
        case TransferCode::ImportOne:
            return transfer_.ImportOnePreset();
        case TransferCode::ImportAll:
            return transfer_.ImportAllPresets();
        case TransferCode::Separator:
            return;
    }
}

void Menus::ChooseMain(MainCode code) {
    switch (code) {
        case MainCode::CopySlot:
            return sampler_.clipboard.CopySlotToClipboard();
        case MainCode::PasteSlot:
            return sampler_.clipboard.PasteSlotFromClipboard();
        case MainCode::BypassOutputs:
            return sampler_.ToggleBypassOutputs();
        case MainCode::MidiLearn:
            return midiLearn_.Toggle();
        case MainCode::ExportImport:
            // Choose has just cleared the kind, but this row leaves the main menu open, and a
            // later choice in it must be taken as Main again.
            kind_ = MenuKind::Main;
            return OpenExportImport();
        case MainCode::Settings:
            return OpenSettings();
        case MainCode::About:
            return context_.feedback.Open(DialogId::About);
        case MainCode::Initialize:
            return resets_.InitializeDocument();
        case MainCode::InitializeSequencer:
            return resets_.InitializeSequencerDocument();
        case MainCode::Separator:
            return;
    }
}

void Menus::OpenSettings() {
    // Done before either branch, so that the dialog is opened or redrawn with the prepared state.
    // An open dialog is refreshed and not opened a second time.
    themes_.PrepareSettings();
    if (!context_.feedback.IsOpen(DialogId::Settings)) {
        context_.feedback.Open(DialogId::Settings);
    } else {
        context_.feedback.Refresh(DialogId::Settings);
    }
}

}  // namespace kuv::vst3

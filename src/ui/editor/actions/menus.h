#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/sequencer/lane.h"
#include "ui/editor/actions/action_context.h"
#include "ui/editor/actions/document_resets.h"
#include "ui/editor/actions/midi_learn.h"
#include "ui/editor/actions/preset_transfer.h"
#include "ui/editor/actions/sampler_actions.h"
#include "ui/editor/actions/sequencer_actions.h"
#include "ui/editor/actions/theme_actions.h"
#include "ui/theme/palette.h"

namespace kuv::vst3 {

/// Which menu the drop-down list shows.
enum class MenuKind {
    None = 0,
    LaunchQuantize = 1,
    StepLength = 2,
    Direction = 3,
    LaneTarget = 4,
    Main = 5,
    SettingsTheme = 7,
    TopBar = 8,
};

/// One row of a menu. Unless said otherwise it can be picked and closes the list.
struct MenuRow {
    std::string text;
    bool selected = false;
    bool enabled = true;
    bool separator = false;
    bool keepOpen = false;  ///< Opens a submenu.
};

/// A rectangle in design units.
struct DesignRect {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
};

/// A menu that is to be shown: its rows, where and how. `submenuOf` attaches the rows as the
/// submenu of that row of the open list instead.
struct MenuRequest {
    std::vector<MenuRow> rows;
    DesignRect anchor;
    int columns = 1;
    bool above = false;
    bool centered = false;
    double width = 0.0;  ///< 0 takes the anchor's.
    double dx = 0.0;
    double dy = 0.0;
    winui::Rgba highlight;
    winui::Rgba highlightText;
    std::optional<int> submenuOf;
};

/// The drop-down menus: each opener lays out its rows and remembers which menu is open, and a
/// choice is applied by that menu. User-interface thread only.
class Menus {
public:
    /// The UI scales that the top-bar menu offers, in percent.
    static constexpr std::array<int, 5> kScalePercents{100, 125, 150, 175, 200};

    Menus(const ActionContext& context, SamplerActions& sampler, SequencerActions& sequencer,
          ThemeActions& themes, MidiLearn& midiLearn, PresetTransfer& transfer)
        : context_{context},
          sampler_{sampler},
          sequencer_{sequencer},
          themes_{themes},
          midiLearn_{midiLearn},
          transfer_{transfer},
          resets_{context, sampler} {}

    void OpenMain();
    void OpenTopBar(double zoom);
    /// The settings dialog's theme box, at `anchor`.
    void OpenThemeMenu(const DesignRect& anchor);
    // The sequencer's menus, each at the button that opens it. Each needs a sequencer document,
    // the step length and the direction also a current pattern.
    void OpenLaunchQuantize(const DesignRect& anchor);
    void OpenStepLength(const DesignRect& anchor);
    void OpenDirection(const DesignRect& anchor);
    /// For `Lane::CcA` or `Lane::CcB`.
    void OpenLaneTarget(Lane lane, const DesignRect& anchor);

    /// A row of the open menu, or of its submenu, was picked.
    void Choose(int row);
    void ChooseSubmenu(int row);

    [[nodiscard]] MenuKind Kind() const { return kind_; }
    /// What an opener laid out, once.
    [[nodiscard]] std::optional<MenuRequest> TakeRequest() { return std::exchange(request_, {}); }
    /// A scale that the top-bar menu chose, once.
    [[nodiscard]] std::optional<double> TakeZoomRequest() { return std::exchange(zoom_, {}); }

private:
    enum class MainCode {
        Separator = 0,
        Initialize = 1,
        InitializeSequencer = 2,
        CopySlot = 3,
        PasteSlot = 4,
        BypassOutputs = 5,
        MidiLearn = 6,
        ExportImport = 7,
        Settings = 8,
        About = 9,
    };
    enum class TransferCode {
        Separator = 0,
        ExportOne = 1,
        ExportAll = 2,
        ImportOne = 3,
        ImportAll = 4
    };

    void Show(MenuKind kind, MenuRequest request);
    void OpenExportImport();
    void ChooseMain(MainCode code);
    void OpenSettings();
    void ChooseSequencerRow(MenuKind kind, int row);
    /// The selected track's colour, or the neutral accent.
    [[nodiscard]] winui::Rgba TrackAccent();
    [[nodiscard]] std::vector<MenuRow> ThemeRows(const std::vector<winui::Theme>& themes) const;

    ActionContext context_;
    SamplerActions& sampler_;
    SequencerActions& sequencer_;
    ThemeActions& themes_;
    MidiLearn& midiLearn_;
    PresetTransfer& transfer_;
    DocumentResets resets_;
    MenuKind kind_ = MenuKind::None;
    std::vector<MainCode> menuCodes_;
    std::vector<TransferCode> exportImportCodes_;
    int exportImportRow_ = -1;
    std::vector<winui::Theme> menuThemes_;  ///< As listed when the theme menu opened.
    std::vector<winui::Theme> topBarThemes_;
    Lane laneTargetMenuLane_ = Lane::CcA;
    std::optional<MenuRequest> request_;
    std::optional<double> zoom_;
};

}  // namespace kuv::vst3

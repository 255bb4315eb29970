#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "document/bytes.h"
#include "ui/editor/actions/action_context.h"
#include "ui/theme/palette.h"
#include "ui/theme/theme.h"

namespace kuv::vst3 {

/// What the settings dialog's theme row shows.
struct SettingsThemeRow {
    std::string name;
    bool deletable = false;  ///< The current theme is one of the user's own.
    std::string message;     ///< Why the last add or delete failed; empty when nothing is wrong.
    bool operator==(const SettingsThemeRow&) const = default;
};

/// The editor's current theme, and the active theme file through which all instances share one.
/// An instance follows that file until a preset chooses a theme of its own. User-interface thread
/// only.
class ThemeActions {
public:
    static constexpr double kCheckIntervalMs = 1000.0;
    /// Larger theme files are refused unread.
    static constexpr std::uint64_t kMaxThemeFileBytes = 20ULL << 20;

    explicit ThemeActions(const ActionContext& context);

    /// Makes a theme current and publishes it to the other instances.
    void Apply(const winui::Theme& theme);
    /// Takes over the active theme file when it changed since it was last seen, or at once.
    void ReloadActiveTheme(bool force);
    /// Once per tick: installs the palette, and looks at the theme file once a second. The first
    /// tick after the window opened takes the active theme when its file changed since it was
    /// last seen, as the window was built with it.
    void Tick();
    /// The window closes: the next one starts from the active theme file again.
    void OnClose() { opened_ = false; }
    /// A preset names a theme of the library: it becomes current, and the file is not followed.
    /// False when no listed theme has that identity.
    bool FollowPresetTheme(const std::string& libraryId);

    /// Asks for a theme file, files it among the user's themes and applies it.
    void AddTheme();
    /// Asks, then deletes the current theme's file when it is one of the user's.
    void RequestDelete();
    /// Before the settings dialog opens.
    void PrepareSettings();

    [[nodiscard]] const winui::Theme& Current() const { return theme_; }
    [[nodiscard]] const winui::ThemePalette& Palette() const { return palette_; }
    [[nodiscard]] SettingsThemeRow SettingsRow() const;
    /// The theme's picture, unless it declares too many pixels to be decoded safely.
    [[nodiscard]] std::optional<ByteSpan> PictureToDecode() const;

private:
    /// The palette, the picture and every view follow the theme.
    void ShowTheme();
    void TakeFile(const std::filesystem::path& file);

    ActionContext context_;
    winui::Theme theme_;
    winui::ThemePalette palette_;
    bool followThemeFile_ = true;
    std::optional<std::filesystem::file_time_type> themeFileTime_;
    double lastThemeCheckMs_ = 0.0;
    bool opened_ = false;
    std::string themeMessage_;
};

}  // namespace kuv::vst3
